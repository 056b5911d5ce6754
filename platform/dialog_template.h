// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/geometry.h"

namespace platform {

// Standard command ids of dialogs and message boxes.
inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;
inline constexpr int IDYES = 6;
inline constexpr int IDNO = 7;
inline constexpr int IDC_STATIC = -1;

enum class ControlKind {
  Edit,
  Text,     // static text
  Frame,    // static frame; with Notify it is a click area
  Picture,  // static showing a bitmap at its own size
  PushButton,
  DefPushButton,
  TreeView,
};

// Control styles, combined as a bit set.
enum ControlStyle : std::uint32_t {
  kNone = 0,
  kHidden = 1u << 0,
  kNotify = 1u << 1,  // clicks are reported as the control's command
  kReadOnly = 1u << 2,
  kNumber = 1u << 3,  // digits only
  kCenter = 1u << 4,
  kRight = 1u << 5,
  kBorder = 1u << 6,
  kSunken = 1u << 7,
  kTabStop = 1u << 8,
  kAutoHScroll = 1u << 9,
  kMultiline = 1u << 10,
  kBlackFrame = 1u << 11,
  kHasButtons = 1u << 12,  // tree view
  kHasLines = 1u << 13,
  kLinesAtRoot = 1u << 14,
};

struct ControlTemplate {
  int id = IDC_STATIC;
  ControlKind kind = ControlKind::Text;
  Rect units;  // position and size in dialog units
  std::string text;
  std::uint32_t style = kNone;
  int bitmapId = 0;              // pictures: the bitmap resource shown at creation (0: none)
  std::string accessibleName{};  // what a screen reader says for it; pictures say what they show
};

enum DialogStyle : std::uint32_t {
  kDialogNone = 0,
  kCaption = 1u << 0,
  kSystemMenu = 1u << 1,
  kMinimizeBox = 1u << 2,
  kSystemModal = 1u << 3,  // kept above other windows
  kToolWindow = 1u << 4,   // no task bar button
  kCentered = 1u << 5,
  kThinBorder = 1u << 6,
  kModalFrame = 1u << 7,
  // Its controls lie over art it paints at fixed places: in a language written
  // from the right each keeps its place and its alignment, as the art does.
  // In any other window only pictures and click areas keep theirs; the rest is
  // laid out from the right.
  kPaintedLayout = 1u << 8,
};

struct MenuItemTemplate {
  // Radio: a command that is one choice of a group; neighbouring radio items of
  // a popup form one group, which shows a single mark.
  enum class Kind { Command, Radio, Separator, Popup };
  Kind kind = Kind::Command;
  std::string text;
  int command = 0;
  std::vector<MenuItemTemplate> items;  // popups only
};

struct MenuTemplate {
  int id = 0;
  std::vector<MenuItemTemplate> items;  // the menu bar, left to right
};

struct DialogTemplate {
  int id = 0;
  Size units;  // client size in dialog units
  std::string caption;
  std::uint32_t style = kDialogNone;
  MenuTemplate menu;  // id 0: no menu bar
  std::vector<ControlTemplate> controls;
  std::string accessibleName{};  // what a screen reader says when it opens; empty: the caption
};

// A program's version texts, as its version resource holds them; a text the
// program does not give is empty.
// The template `id` as `make` writes it in the language in use: made once for
// each language, so that a window opened after a change of language speaks the
// new one.
const DialogTemplate& TemplateInLanguageInUse(int id, DialogTemplate (*make)());

struct VersionInfo {
  const char* fileVersion = "";
  const char* productVersion = "";
  const char* comments = "";
  const char* fileDescription = "";
  const char* internalName = "";
  const char* originalFilename = "";
  const char* productName = "";
  const char* companyName = "";
  const char* legalCopyright = "";
};

}  // namespace platform
