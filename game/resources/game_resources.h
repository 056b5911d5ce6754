// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

#include "platform/dialog_template.h"

namespace game {

// Each template's texts are in the language in use as it is asked for.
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

// The caption of the game's message boxes: its name, as the language in use writes it.
std::string MessageCaption();

// What a card picture shows, as screen readers say it in the language in use.
struct CardWords {
  std::string name;      // "rocket", as in "Card 6, rocket"
  std::string pairName;  // "rockets", as in "Pair of rockets"
};

// The subject of one of the game's own pictures ("images/Level1/Pic4.bmp":
// "rocket", "rockets"), else the file's name without its folder and extension,
// as both names.
CardWords CardSubject(const std::string& picturePath);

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
