// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

#include <QtGlobal>

#include "installer/folder_tree.h"
#include "installer/new_folder_dialog.h"
#include "platform/dialog.h"

namespace installer {

// The game's files, relative to the current directory as on the medium.
inline constexpr const char* kDataFolder = "Data";

// In English; the window shows them in the language in use.
inline constexpr const char* kInstructionText =
    QT_TRANSLATE_NOOP("Installer",
                      "Please select a Drive/folder (above) where you want 'Brindle 2' to be installed.\n"
                      "When you are happy with your selection press 'Install'.");
inline constexpr const char* kThankYouText = QT_TRANSLATE_NOOP(
    "Installer", "Thank you for installing 'Brindle'.\n\nGoto Start menu -> Brindle 2 -> Brindle2 to start playing !");

// The installer's window: the folder tree, INSTALL, Create Directory and Exit.
// It asks, shows and reports; the installation itself is an Installation.
// The drives, folders and files are those of the services in place.
class InstallerDialog : public platform::Dialog {
 public:
  // dataFolder: where the game's files are; tests name a temporary folder.
  explicit InstallerDialog(std::string dataFolder = kDataFolder);
  ~InstallerDialog() override;

  NewFolderDialog newFolderDialog;
  FolderTree tree;
  std::string statusText;
  // The chosen place; once an installation has begun, the installation folder.
  std::string installPath;
  std::string icon;

  // Whether an installation completed and ended the window.
  bool InstallationCompleted() const { return m_installationCompleted; }

 protected:
  bool OnInitDialog() override;
  void DoDataExchange(platform::DataExchange& dx) override;
  void OnOK() override;
  void OnCancel() override;
  bool OnCommand(int id) override;
  void OnTreeItemExpanded(int controlId, platform::TreeItem item, bool expanded) override;

  void OnCreateDirectory();
  // Installs into installPath + "/Brindle 2/". Ends the window when the
  // installation completed; otherwise says what failed and leaves the window as it was.
  void Install();

 private:
  std::string m_dataFolder;
  // The folder Create Directory made for this installation, removed again if the installation fails.
  std::string m_newFolder;
  bool m_installationCompleted = false;
};

}  // namespace installer
