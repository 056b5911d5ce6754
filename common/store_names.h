// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Where both programs keep their values in the settings store, and the
// values' names.

namespace common {

// The game's key: the leader board, the difficulty, the sound and language choices and,
// written by the installer, the installation's folder.
inline constexpr const char* kSettingsKey = "Software\\Brindle2";
inline constexpr const char* kPathValue = "Path";
inline constexpr const char* kDifficultyValue = "Difficulty";
inline constexpr const char* kSoundValue = "Sound";
// "1" when the player takes their time: no clock runs out, the preview lasts until asked to end.
inline constexpr const char* kRelaxedValue = "Relaxed";
// The code of the language the player chose ("de", "pt_BR"); empty or missing for the desktop's.
inline constexpr const char* kLanguageValue = "Language";
inline constexpr const char* kHighScoreValues[5] = {"Highscore1", "Highscore2", "Highscore3", "Highscore4",
                                                    "Highscore5"};
inline constexpr const char* kNameValues[5] = {"Name1", "Name2", "Name3", "Name4", "Name5"};

// The entry that lists the installation among the desktop's installed programs.
inline constexpr const char* kUninstallKey = "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Brindle2";
// Its values: the uninstaller's path, and the name the list shows.
inline constexpr const char* kUninstallStringValue = "UninstallString";
inline constexpr const char* kDisplayNameValue = "DisplayName";

}  // namespace common
