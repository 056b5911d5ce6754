// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace game {

// The game reads its pictures (images/), sounds (Sounds/) and help (help/) by
// names relative to one folder. The menu shortcut starts it inside that
// folder; started any other way, it looks beside its program, then in the
// share folder a system-wide install puts them in.

struct DataSearch {
  std::string folder;                 // the first folder that holds images/ and Sounds/; empty when none does
  std::vector<std::string> lookedIn;  // every folder tried, in order
};

// The working folder, the program's folder, and the share folder found from
// the program's; each once, written without "." or "..".
std::vector<std::string> DataFolderCandidates(const std::string& workingFolder, const std::string& programFolder);

DataSearch FindDataFolder(const std::vector<std::string>& candidates);

// What the player is told when no folder holds the game's files.
std::string MissingDataMessage(const std::vector<std::string>& lookedIn);

// Finds the game's files once, at start, and reads them from there for the
// rest of the run. When no folder holds them it says where it looked, once;
// the game plays on with blank faces and no sound.
void LocateGameData(const std::string& workingFolder, const std::string& programFolder);

// The folder the game reads its files from. While it is empty (none found,
// or none looked for) the names are read as they are written, from the
// working folder.
const std::string& DataFolder();
void SetDataFolder(std::string folder);

// A file of the game by its name in the data folder ("Sounds/woo.wav").
std::string DataFile(std::string_view name);

// The help page below `folder` (as "folder/help/main.htm") in the language in
// use: its own page, else its base language's ("main.pt.htm" for pt_BR), else
// the English one. Every way to the help goes through here.
std::string HelpPage(const std::string& folder);

}  // namespace game
