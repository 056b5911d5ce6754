// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "installer/installer_dialog.h"

#include <string>
#include <vector>

#include "common/install/install_layout.h"
#include "common/listed_lines.h"
#include "installer/installation.h"
#include "installer/resources/installer_resources.h"
#include "installer/resources/resource_ids.h"
#include "platform/data_exchange.h"
#include "platform/services.h"
#include "platform/translation.h"

namespace installer {

using platform::Arg;
using platform::IsolatedPath;
using platform::Tr;

namespace {

// Runs the installer's window: the player picks a folder in the tree, or makes a new one below it,
// and an Installation does the work. OK and Create Directory both set installPath and end in
// Install(), which also reads m_newFolder, the folder made for this attempt if there is one. A
// failure is told and leaves the window open for another choice; success sets the completed flag
// and closes it.
void TellNotInstalled(platform::Dialog* owner, const std::string& failure) {
  platform::MessageBox(owner, Arg(Tr("Installer", "'Brindle 2' could not be installed.\n\n%1"), {failure}),
                       platform::ProgramTitle(), platform::MB_OK | platform::MB_ICONERROR);
}

void TellNothingSelected(platform::Dialog* owner) {
  platform::MessageBox(owner, Tr("Installer", "Nothing selected !"), platform::ProgramTitle(), platform::MB_OK);
}

}  // namespace

InstallerDialog::InstallerDialog(std::string dataFolder)
    : Dialog(InstallerDialogTemplate()), icon(kInstallerIconResource), m_dataFolder(std::move(dataFolder)) {
  SetIconResource(icon);
}

InstallerDialog::~InstallerDialog() = default;

bool InstallerDialog::OnInitDialog() {
  Dialog::OnInitDialog();
  statusText = Tr("Installer", kInstructionText);
  UpdateData(false);
  // The control comes first: InitTree() returns at once while the tree has none.
  tree.Attach(GetTreeControl(IDC_TREE));
  tree.InitTree(true);
  SetControlAccessibleName(IDC_TREE, Tr("FolderTree", "Folders", "what a screen reader calls the tree"));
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
  // The root "My Computer" gives an empty path, which Install() answers with the message that
  // nothing is selected.
  installPath = tree.GetItemPath(item);
  Install();
}

void InstallerDialog::OnCancel() {
  if (platform::MessageBox(nullptr, Tr("Installer", "Are you sure you want to exit set-up ?"),
                           Tr("Installer", "Quit", "the title of the question whether to leave"),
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
    TellNothingSelected(this);
    return;
  }
  newFolderDialog.DoModal();
  const std::string name = newFolderDialog.folderName;
  // Leaving the name dialog without a usable name ends here. The name is cleared so that the
  // marker does not remain in it for the next time.
  if (name == kCancelMarker || name.empty()) {
    newFolderDialog.folderName.clear();
    return;
  }
  // A folder's path ends in '/', so the name is simply appended: "/opt/" and "Games" give
  // "/opt/Games".
  installPath += name;
  if (platform::MessageBox(nullptr, Arg(Tr("Installer", "Install to %1?"), {IsolatedPath(installPath)}),
                           Tr("Installer", "Install to", "the title of the question whether to install there"),
                           platform::MB_YESNO | platform::MB_SYSTEMMODAL) != platform::IDYES) {
    return;
  }
  bool created = false;
  const std::string failure = Installation(m_dataFolder).MakeChosenFolder(installPath, created);
  if (!failure.empty()) {
    TellNotInstalled(this, failure);
    return;
  }
  // Only a folder made just now is passed on. One that existed before must not be removed when the
  // installation fails.
  m_newFolder = created ? installPath : std::string();
  Install();
  // Forgotten at once, so a later attempt started with OK does not claim this folder as its own.
  m_newFolder.clear();
}

void InstallerDialog::Install() {
  if (installPath.empty()) {
    TellNothingSelected(this);
    return;
  }
  // installPath is replaced by the installation folder below. The choice is kept so that a failed
  // attempt can restore it.
  const std::string chosen = installPath;
  statusText = Tr("Installer", "Installing...");
  UpdateData(false);
  // Run() does its work before control returns to the window, so the new status is painted now.
  UpdateWindow();
  installPath = install::InstallFolderPath(installPath);

  const auto askToReplace = [this](const std::string& folder, const std::vector<std::string>& paths) {
    // %2 is the list of paths, each on a line of its own.
    const std::string question = Arg(Tr("Installer",
                                        "The folder \"%1\" already holds files of the game's names that it did not "
                                        "install:%2\n\nDo you want to replace them with the game's?"),
                                     {IsolatedPath(folder), common::ListedLines(paths)});
    return platform::MessageBox(this, question, platform::ProgramTitle(),
                                platform::MB_YESNO | platform::MB_ICONQUESTION) == platform::IDYES;
  };
  const std::string failure = Installation(m_dataFolder, askToReplace).Run(installPath, m_newFolder);
  if (!failure.empty()) {
    TellNotInstalled(this, failure);
    // The window stays as it was, so another place can be chosen.
    installPath = chosen;
    statusText = Tr("Installer", kInstructionText);
    UpdateData(false);
    return;
  }
  platform::MessageBox(this, Tr("Installer", kThankYouText), platform::ProgramTitle(), platform::MB_OK);
  // Set before the window closes, because InstallerApp asks for it as soon as DoModal() returns.
  m_installationCompleted = true;
  tree.Attach(nullptr);
  Dialog::OnOK();
}

}  // namespace installer
