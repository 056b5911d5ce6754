// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/files/file_error.h"
#include "platform/files/whole_file.h"

namespace platform {

// Texts by language, as ("de", "Text"): a key's values for other languages ("Comment[de]").
using LocalisedTexts = std::vector<std::pair<std::string, std::string>>;

// What a menu shortcut to an installed program says.
struct DesktopEntry {
  std::string name{};               // Name
  std::string comment{};            // Comment; left out when empty or the same as name
  std::string program{};            // the installed program, absolute: Path is its folder, TryExec the program
  std::string icon{};               // Icon (a path or a theme name), used when iconPng is empty
  std::string iconPng{};            // PNG bytes, written beside the entry, which then names that file
  std::string uninstaller{};        // absolute path; offered as the action "Uninstall" when set
  std::string windowClass{};        // StartupWMClass: the id the program's windows carry, when set
  LocalisedTexts comments{};        // Comment in other languages, written with the comment
  LocalisedTexts uninstallNames{};  // the action's name in other languages
};

struct DesktopEntryText {
  std::string text;
  std::string problem;  // set, and text empty, when a field cannot be written
};

// The entry's text with the given Icon value. The program is started as
// "env ./<name>" in Path: GLib drops an entry whose program path holds an
// escaped %, so the folder only ever appears in string values.
DesktopEntryText ComposeDesktopEntry(const DesktopEntry& fields, const std::string& iconValue);

// Writes the entry (and the PNG beside it, named like the entry with ".png"),
// each to a temporary name in the same folder, flushed, then renamed, so a
// menu never reads half a file.
std::optional<FileError> WriteDesktopEntry(const std::string& filePath, const DesktopEntry& fields);

// Where WriteDesktopEntry puts the icon for an entry file.
std::string IconPathFor(const std::string& entryPath);

// A value of type string or localestring: \s \n \t \r \\ escapes. Nothing when
// the text is not valid UTF-8 or holds other control characters, which an
// entry cannot carry.
std::optional<std::string> EscapeDesktopString(std::string_view value);

// One Exec argument before the string escaping: every % doubled, and when it
// holds a reserved character, double-quoted with a backslash before each of
// the characters " ` $ and backslash.
std::string QuoteExecArgument(std::string_view argument);

}  // namespace platform
