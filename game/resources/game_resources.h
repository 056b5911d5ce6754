// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

#include "platform/dialog_template.h"

namespace game {

const platform::DialogTemplate& MainDialogTemplate();
const platform::DialogTemplate& BoardDialogTemplate();
const platform::DialogTemplate& NameEntryDialogTemplate();
const platform::DialogTemplate& LevelStartDialogTemplate();
const platform::DialogTemplate& BoardClearedDialogTemplate();
const platform::DialogTemplate& TimeUpDialogTemplate();
const platform::DialogTemplate& GameOverDialogTemplate();
const platform::DialogTemplate& GameCompletedDialogTemplate();
const platform::DialogTemplate& AboutDialogTemplate();

// String table.
std::string LoadGameString(int id);

// What a card picture shows, for screen readers: the subject of one of the
// game's own pictures ("images/Level1/Pic4.bmp": "rocket"), else the file's
// name without its folder and extension.
std::string CardSubject(const std::string& picturePath);

// The program's icon as a resource path the layer can load.
inline constexpr const char* kGameIconResource = ":/icons/brindle.ico";

// Version texts, shown by the About box.
struct VersionInfo {
  const char* fileVersion;
  const char* productVersion;
  const char* internalName;
  const char* originalFilename;
  const char* productName;
  const char* fileDescription;
};
inline constexpr VersionInfo kVersion{
    "2.0", "2.0", "Brindle", "Brindle2", "Brindle Application", "Brindle - The memory game"};

}  // namespace game
