#pragma once

#include <optional>
#include <string>

namespace uninstaller {

// The folder holding the running program, ending in '/'.
std::string ProgramFolder();

// Takes away one installation of the game: exactly the files its manifest
// lists, the folders left empty, the menu entry, and the store's values.
// Talks to the user through message boxes only.
class Uninstaller {
 public:
  // programFolder: where this program lies; an installation there comes first.
  explicit Uninstaller(std::string programFolder);

  // Asks, removes and reports; returns the process's exit status (0 when
  // everything went, or the user changed their mind; 1 otherwise).
  int Run();

 private:
  // The installation folder, ending in '/': beside this program, or where the store's "Path" says.
  std::optional<std::string> FindInstallation() const;

  std::string m_programFolder;
};

}  // namespace uninstaller
