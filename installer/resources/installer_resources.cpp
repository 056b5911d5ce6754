// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "installer/resources/installer_resources.h"

#include <string>

#include "installer/resources/resource_ids.h"
#include "platform/translation.h"

namespace installer {

using namespace platform;

namespace {

// Rectangles are left, top, width, height within a window of 271 by 174. The tree, the
// instruction, Create Directory and the bottom row stand one below the other: the tree ends at 7 +
// 93 = 100 and the instruction starts at 102.
DialogTemplate MakeInstaller() {
  DialogTemplate t{IDD_INSTALLER,
                   {271, 174},
                   Tr("Installer", "Brindle 2 (by the Brindle authors) - Installer"),
                   kCaption | kSystemMenu | kMinimizeBox | kModalFrame,
                   {},
                   {}};
  // Starts at 48, three units after Exit ends at 7 + 38 = 45; widening either button means moving
  // the other.
  t.controls.push_back(
      {IDOK, ControlKind::DefPushButton, {48, 153, 175, 14}, Tr("Installer", "INSTALL", "button"), kTabStop});
  // As wide as the room beside INSTALL allows, for a language's longer word.
  t.controls.push_back(
      {IDCANCEL, ControlKind::PushButton, {7, 153, 38, 14}, Tr("Installer", "Exit", "button"), kTabStop});
  // Its text is the instruction, put in when the window opens.
  t.controls.push_back({IDC_STATUS, ControlKind::Text, {24, 102, 224, 31}, "Static", kNone});
  t.controls.push_back({IDC_TREE,
                        ControlKind::TreeView,
                        {7, 7, 257, 93},
                        "",
                        kHasButtons | kHasLines | kLinesAtRoot | kBorder | kTabStop});
  // Hidden and read-only, so the player neither sees nor edits it; its place in the corner has no
  // effect on the visible layout.
  t.controls.push_back({IDC_INSTALL_PATH,
                        ControlKind::Edit,
                        {258, 155, 6, 12},
                        "",
                        kHidden | kMultiline | kReadOnly | kBorder | kTabStop});
  t.controls.push_back({IDC_CREATE_DIRECTORY,
                        ControlKind::PushButton,
                        {81, 136, 109, 14},
                        Tr("Installer", "Create Directory", "button"),
                        kTabStop});
  return t;
}

// The buttons are set evenly: OK starts 27 from the left edge, and Cancel ends at 109 + 50 = 159,
// 27 short of the width of 186.
DialogTemplate MakeNewFolder() {
  DialogTemplate t{IDD_NEW_FOLDER,
                   {186, 70},
                   Tr("NewFolder", "Dialog", "the title of the window that asks for the new directory's name"),
                   kCaption | kSystemMenu | kModalFrame,
                   {},
                   {}};
  t.controls.push_back({IDOK, ControlKind::DefPushButton, {27, 48, 50, 14}, Tr("NewFolder", "OK", "button"), kTabStop});
  t.controls.push_back(
      {IDCANCEL, ControlKind::PushButton, {109, 48, 50, 14}, Tr("NewFolder", "Cancel", "button"), kTabStop});
  // kAutoHScroll lets a name longer than the field scroll along while it is typed.
  t.controls.push_back({IDC_FOLDER_NAME, ControlKind::Edit, {19, 28, 148, 15}, "", kBorder | kTabStop | kAutoHScroll});
  t.controls.push_back({IDC_STATIC,
                        ControlKind::Text,
                        {10, 7, 165, 17},
                        Tr("NewFolder", "Please enter a name for the directory you would like to create:"),
                        kNone});
  return t;
}

}  // namespace

// Passes the builder and not a finished template, because Tr picks the texts at the moment the
// builder runs.
const DialogTemplate& InstallerDialogTemplate() { return TemplateInLanguageInUse(IDD_INSTALLER, MakeInstaller); }

const DialogTemplate& NewFolderDialogTemplate() { return TemplateInLanguageInUse(IDD_NEW_FOLDER, MakeNewFolder); }

}  // namespace installer
