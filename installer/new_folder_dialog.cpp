// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "installer/new_folder_dialog.h"

#include "installer/resources/installer_resources.h"
#include "installer/resources/resource_ids.h"
#include "platform/data_exchange.h"
#include "platform/translation.h"

namespace installer {

NewFolderDialog::NewFolderDialog() : Dialog(NewFolderDialogTemplate()) {}

bool NewFolderDialog::OnInitDialog() {
  Dialog::OnInitDialog();
  SetControlAccessibleName(IDC_FOLDER_NAME, platform::Tr("NewFolder", "Name of the new directory"));
  // The player types the name at once.
  SetFocus(IDC_FOLDER_NAME);
  return false;
}

// One binding serves both ways: folderName fills the field at opening and takes the typed text on
// OK.
void NewFolderDialog::DoDataExchange(platform::DataExchange& dx) { dx.Text(IDC_FOLDER_NAME, folderName); }

void NewFolderDialog::OnCancel() {
  // Overwrites whatever name was held, so a caller has to compare folderName with kCancelMarker
  // before making a folder of it.
  folderName = kCancelMarker;
  Dialog::OnCancel();
}

}  // namespace installer
