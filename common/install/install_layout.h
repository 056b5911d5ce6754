// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Where an installation puts the game, and the names the installer writes and
// the uninstaller looks for.

#include <cstddef>
#include <string>

#include "common/store_names.h"

namespace install {

// Settings and the uninstall entry, in the store's local-machine root.
using common::kSettingsKey;
using common::kUninstallKey;

inline constexpr const char* kProductName = "Brindle 2";
// Appended to the chosen place; the chosen place of a drive or folder already ends in '/'.
inline constexpr const char* kInstallFolderSuffix = "/Brindle 2/";

// The installation folder for a chosen place: the place and the suffix, so a
// drive's folder keeps its doubled separator ("/home/ann//Brindle 2/"), which
// stored paths rely on. Only a path that would begin with two separators, as
// the root "/" gives, begins with one: "//x" may name a network location.
inline std::string InstallFolderPath(const std::string& chosen) {
  std::string folder = chosen + kInstallFolderSuffix;
  while (folder.starts_with("//")) folder.erase(0, 1);
  return folder;
}

inline constexpr const char* kGameProgram = "Brindle2";
inline constexpr const char* kUninstallerProgram = "UninstallBR2";
// The id the game's windows carry (on Wayland, X11's window class): the
// toolkit takes the program's name. The menu entry names it, and the
// uninstaller, started from that entry, gives its windows the same id.
inline constexpr const char* kGameWindowId = kGameProgram;
inline constexpr const char* kIconFile = "/Brindle.ico";
// The medium's rendering of the game icon; menus of every desktop read PNG.
inline constexpr const char* kIconPngFile = "Brindle.png";
inline constexpr const char* kMenuFolderName = "Brindle 2";
inline constexpr const char* kShortcutFile = "Brindle2.desktop";
// What the installation placed, read by the uninstaller; lies in the installation folder.
inline constexpr const char* kManifestFile = "UninstallBR2.manifest";
// The most of a manifest either program reads: a few hundred entries take a few kilobytes.
inline constexpr std::size_t kManifestLimit = 1 << 20;

}  // namespace install
