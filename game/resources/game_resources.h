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

// The game's version texts.
inline constexpr platform::VersionInfo kVersion{.fileVersion = "2.0",
                                                .productVersion = "2.0",
                                                .fileDescription = "Brindle - The memory game",
                                                .internalName = "Brindle",
                                                .originalFilename = "Brindle2",
                                                .productName = "Brindle Application"};

}  // namespace game
