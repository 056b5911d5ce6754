// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "installer/installer_dialog.h"

#include <string>
#include <vector>

#include "common/install/install_layout.h"
#include "common/listed_lines.h"
#include "common/settings_values.h"
#include "installer/installation.h"
#include "installer/resources/installer_resources.h"
#include "installer/resources/resource_ids.h"
#include "platform/data_exchange.h"
#include "platform/files/file_services.h"
#include "platform/services.h"

namespace installer {

InstallerDialog::InstallerDialog(InstallerServices services)
    : Dialog(InstallerDialogTemplate()),
      tree(services.browser ? *services.browser : platform::SystemFolderBrowser()),
      icon(kInstallerIconResource),
      m_files(services.files ? *services.files : platform::SystemFileOperations()),
      m_settings(services.settings ? *services.settings : common::MachineSettings()),
      m_dataFolder(std::move(services.dataFolder)) {
  SetIconResource(icon);
}

InstallerDialog::~InstallerDialog() = default;

bool InstallerDialog::OnInitDialog() {
  Dialog::OnInitDialog();
  statusText = kInstructionText;
  UpdateData(false);
  tree.Attach(GetTreeControl(IDC_TREE));
  tree.InitTree(true);
  SetControlAccessibleName(IDC_TREE, "Folders");
  SetFocus(platform::IDOK);
  return true;
}

void InstallerDialog::DoDataExchange(platform::DataExchange& dx) {
  dx.Text(IDC_STATUS, statusText);
  dx.Text(IDC_INSTALL_PATH, installPath);
}

void InstallerDialog::OnOK() {
  const platform::TreeItem item = tree.GetSelectedItem();
  if (item == platform::kNoItem) return;
  installPath = tree.GetItemPath(item);
  Install();
}

void InstallerDialog::OnCancel() {
  if (platform::MessageBox(nullptr, "Are you sure you want to exit set-up ?", "Quit",
                           platform::MB_YESNO | platform::MB_SYSTEMMODAL) == platform::IDYES) {
    tree.Attach(nullptr);
    Dialog::OnCancel();
  }
}

bool InstallerDialog::OnCommand(int id) {
  if (id != IDC_CREATE_DIRECTORY) return false;
  OnCreateDirectory();
  return true;
}

void InstallerDialog::OnTreeItemExpanded(int controlId, platform::TreeItem item, bool expanded) {
  if (controlId != IDC_TREE) return;
  tree.OnItemExpanded(item, expanded);
  // A screen reader does not say on its own that a branch opened or closed.
  Announce(tree.ExpansionTold(item, expanded));
}

void InstallerDialog::OnCreateDirectory() {
  const platform::TreeItem item = tree.GetSelectedItem();
  if (item != platform::kNoItem) installPath = tree.GetItemPath(item);
  if (installPath.empty()) {
    platform::MessageBox(this, "Nothing selected !", platform::ProgramTitle(), platform::MB_OK);
    return;
  }
  newFolderDialog.DoModal();
  const std::string name = newFolderDialog.folderName;
  if (name == kCancelMarker || name.empty()) {
    newFolderDialog.folderName.clear();
    return;
  }
  installPath += name;
  if (platform::MessageBox(nullptr, "Install to " + installPath + "?", "Install to",
                           platform::MB_YESNO | platform::MB_SYSTEMMODAL) != platform::IDYES) {
    return;
  }
  bool created = false;
  const std::string failure = Installation(m_files, m_settings, m_dataFolder).MakeChosenFolder(installPath, created);
  if (!failure.empty()) {
    platform::MessageBox(this, "'Brindle 2' could not be installed.\n\n" + failure, platform::ProgramTitle(),
                         platform::MB_OK | platform::MB_ICONERROR);
    return;
  }
  m_newFolder = created ? installPath : std::string();
  Install();
  m_newFolder.clear();
}

void InstallerDialog::Install() {
  if (installPath.empty()) {
    platform::MessageBox(this, "Nothing selected !", platform::ProgramTitle(), platform::MB_OK);
    return;
  }
  const std::string chosen = installPath;
  statusText = "Installing...";
  UpdateData(false);
  UpdateWindow();
  installPath = install::InstallFolderPath(installPath);

  const auto askToReplace = [this](const std::string& folder, const std::vector<std::string>& paths) {
    return platform::MessageBox(
               this,
               "The folder \"" + folder + "\" already holds files of the game's names that it did not install:" +
                   common::ListedLines(paths) + "\n\nDo you want to replace them with the game's?",
               platform::ProgramTitle(), platform::MB_YESNO | platform::MB_ICONQUESTION) == platform::IDYES;
  };
  const std::string failure =
      Installation(m_files, m_settings, m_dataFolder, askToReplace).Run(installPath, m_newFolder);
  if (!failure.empty()) {
    platform::MessageBox(this, "'Brindle 2' could not be installed.\n\n" + failure, platform::ProgramTitle(),
                         platform::MB_OK | platform::MB_ICONERROR);
    // The window stays as it was, so another place can be chosen.
    installPath = chosen;
    statusText = kInstructionText;
    UpdateData(false);
    return;
  }
  platform::MessageBox(this, kThankYouText, platform::ProgramTitle(), platform::MB_OK);
  installationCompleted = true;
  tree.Attach(nullptr);
  Dialog::OnOK();
}

}  // namespace installer
