// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "installer/resources/installer_resources.h"

#include "installer/resources/resource_ids.h"

namespace installer {

using namespace platform;

namespace {

DialogTemplate MakeInstaller() {
  DialogTemplate t{IDD_INSTALLER,
                   {271, 174},
                   "Brindle 2 (by the Brindle authors) - Installer",
                   kCaption | kSystemMenu | kMinimizeBox | kModalFrame,
                   {},
                   {}};
  t.controls.push_back({IDOK, ControlKind::DefPushButton, {48, 153, 175, 14}, "INSTALL", kTabStop});
  t.controls.push_back({IDCANCEL, ControlKind::PushButton, {7, 153, 24, 14}, "Exit", kTabStop});
  t.controls.push_back({IDC_STATUS, ControlKind::Text, {24, 102, 224, 31}, "Static", kNone});
  t.controls.push_back({IDC_TREE,
                        ControlKind::TreeView,
                        {7, 7, 257, 93},
                        "",
                        kHasButtons | kHasLines | kLinesAtRoot | kBorder | kTabStop});
  t.controls.push_back({IDC_INSTALL_PATH,
                        ControlKind::Edit,
                        {258, 155, 6, 12},
                        "",
                        kHidden | kMultiline | kReadOnly | kBorder | kTabStop});
  t.controls.push_back(
      {IDC_CREATE_DIRECTORY, ControlKind::PushButton, {81, 136, 109, 14}, "Create Directory", kTabStop});
  return t;
}

DialogTemplate MakeNewFolder() {
  DialogTemplate t{IDD_NEW_FOLDER, {186, 70}, "Dialog", kCaption | kSystemMenu | kModalFrame, {}, {}};
  t.controls.push_back({IDOK, ControlKind::DefPushButton, {27, 48, 50, 14}, "OK", kTabStop});
  t.controls.push_back({IDCANCEL, ControlKind::PushButton, {109, 48, 50, 14}, "Cancel", kTabStop});
  t.controls.push_back({IDC_FOLDER_NAME, ControlKind::Edit, {19, 28, 148, 15}, "", kBorder | kTabStop | kAutoHScroll});
  t.controls.push_back({IDC_STATIC,
                        ControlKind::Text,
                        {10, 7, 165, 17},
                        "Please enter a name for the directory you would like to create:",
                        kNone});
  return t;
}

}  // namespace

const DialogTemplate& InstallerDialogTemplate() {
  static const DialogTemplate t = MakeInstaller();
  return t;
}

const DialogTemplate& NewFolderDialogTemplate() {
  static const DialogTemplate t = MakeNewFolder();
  return t;
}

}  // namespace installer
