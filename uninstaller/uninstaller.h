// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/install/install_manifest.h"
#include "platform/files/file_services.h"

namespace uninstaller {

// Takes away one installation of the game: exactly the files its manifest
// lists, the folders left empty, the menu entry, and the store's values.
// Talks to the user through message boxes only. Works in four steps: find
// the installation, plan what goes, remove it, report what happened.
class Uninstaller {
 public:
  // programFolder: where this program lies; an installation there comes
  // first. The files are those of the file operations in place when it is
  // made; the settings are common::Settings().
  explicit Uninstaller(std::string programFolder);

  // Asks, removes and reports; returns the process's exit status (0 when
  // everything went, or the user changed their mind; 1 otherwise).
  int Run();

 private:
  // What one uninstall takes away.
  struct Plan {
    std::string folder;  // ending in '/'
    install::InstallManifest manifest;
    // A later installation elsewhere owns the menu entry and the settings now.
    std::string laterInstallation;
    bool keepLeaderBoard = false;
  };
  // What it could not do, and what it left on purpose.
  struct Outcome {
    std::vector<std::string> failures;
    std::vector<std::string> kept;
    std::vector<std::string> changed;
    std::string note;

    void Add(const platform::RemovalReport& report);
  };

  // The installation folder, ending in '/': beside this program, or where the store's "Path" says.
  std::optional<std::string> FindInstallation();
  // What goes, from the manifest and the store; none (the user told why) when the manifest cannot be used.
  std::optional<Plan> MakePlan(const std::string& folder);
  // Whether the user wants it gone, and the leader board with it.
  bool Confirm(Plan& plan);
  Outcome Remove(const Plan& plan);
  void RemoveFiles(const Plan& plan, Outcome& outcome);
  void RemoveMenuEntries(const Plan& plan, Outcome& outcome);
  void RemoveSettings(const Plan& plan, Outcome& outcome);
  // Tells the user; returns the exit status.
  int Report(const Outcome& outcome);

  std::string m_programFolder;
  platform::FileOperations& m_files = platform::CurrentFileOperations();
};

}  // namespace uninstaller
