// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/data/data_folder.h"

#include <algorithm>
#include <filesystem>
#include <utility>

#include "common/listed_lines.h"
#include "game/resources/game_resources.h"
#include "platform/files/directory.h"
#include "platform/files/paths.h"
#include "platform/services.h"
#include "platform/translation.h"

namespace game {

namespace {

// Set by the build: where a system-wide install puts the data, seen from the program's folder.
constexpr std::string_view kShareFromProgram = BRINDLE_SHARE_FROM_PROGRAM;

// Works on the text alone and never asks the disk, so links are not followed and the folder need
// not exist. "/opt/b/Data/" keeps its last slash through lexically_normal and loses it here; the
// size check leaves the root "/" whole.
std::string Normal(const std::string& path) {
  std::string normal = std::filesystem::path(path).lexically_normal().string();
  if (normal.size() > 1 && normal.back() == '/') normal.pop_back();
  return normal;
}

// Both folders must be there, so a folder with only one of them is passed over and the search goes
// on.
bool HoldsGameData(const std::string& folder) {
  return platform::PointsToFolder(folder + "/images") && platform::PointsToFolder(folder + "/Sounds");
}

// The one copy of the folder, built on first use and shared by DataFolder, SetDataFolder and
// DataFile. It is empty until something sets it.
std::string& CurrentDataFolder() {
  static std::string folder;
  return folder;
}

}  // namespace

std::vector<std::string> DataFolderCandidates(const std::string& workingFolder, const std::string& programFolder) {
  std::vector<std::string> candidates;
  auto add = [&candidates](const std::string& folder) {
    if (folder.empty()) return;
    std::string normal = Normal(folder);
    // Compared after Normal, so "/opt/b/Data/" and "/opt/b/Data" count as one folder and the
    // earlier place in the order is kept.
    if (std::find(candidates.begin(), candidates.end(), normal) == candidates.end()) {
      candidates.push_back(std::move(normal));
    }
  };
  add(workingFolder);
  add(programFolder);
  // The share path is relative to the program's folder, so without that folder there is nothing to
  // start from.
  if (!programFolder.empty()) add(platform::JoinPath(programFolder, std::string(kShareFromProgram)));
  return candidates;
}

DataSearch FindDataFolder(const std::vector<std::string>& candidates) {
  DataSearch search;
  for (const std::string& folder : candidates) {
    // Noted before the check, so lookedIn also names the folder that was found; folders after it
    // are not listed.
    search.lookedIn.push_back(folder);
    if (HoldsGameData(folder)) {
      search.folder = folder;
      break;
    }
  }
  return search;
}

std::string MissingDataMessage(const std::vector<std::string>& lookedIn) {
  return platform::Arg(platform::Tr("GameData",
                                    "The game's pictures and sounds were not found. It looked for the folders "
                                    "\"images\" and \"Sounds\" in:\n%1\n\n"
                                    "The cards will show blank faces and the game will be silent.",
                                    "%1: the folders, each on a line of its own; \"images\" and \"Sounds\" are "
                                    "the folders' names, never translated"),
                       {common::ListedLines(lookedIn)});
}

void LocateGameData(const std::string& workingFolder, const std::string& programFolder) {
  const DataSearch search = FindDataFolder(DataFolderCandidates(workingFolder, programFolder));
  // Set even when nothing was found: the empty folder makes DataFile hand names back unchanged.
  SetDataFolder(search.folder);
  if (search.folder.empty()) {
    platform::MessageBox(nullptr, MissingDataMessage(search.lookedIn), MessageCaption(),
                         platform::MB_OK | platform::MB_ICONWARNING);
  }
}

const std::string& DataFolder() { return CurrentDataFolder(); }

void SetDataFolder(std::string folder) { CurrentDataFolder() = std::move(folder); }

std::string DataFile(std::string_view name) {
  const std::string& folder = CurrentDataFolder();
  return folder.empty() ? std::string(name) : platform::JoinPath(folder, std::string(name));
}

std::string HelpPage(const std::string& folder) {
  // Joined as the stored folder is written: "…/Brindle 2/" gives "…/Brindle 2//help".
  const std::string help = folder + "/help/";
  const std::string& code = platform::LanguageInUse();
  // Tries the full code, then the part before "_": "pt_BR" gives "pt_BR" and "pt". A code without
  // "_" gives the same name twice, which only repeats the check.
  for (const std::string& language : {code, code.substr(0, code.find('_'))}) {
    // English is the plain main.htm, so "main.en.htm" is never looked for, and "en_GB" ends here
    // on its second turn.
    if (language == "en") break;
    std::error_code error;
    const std::string page = help + "main." + language + ".htm";
    // With the error argument a failed check counts as no page instead of throwing, and a folder
    // of that name is not taken for a page.
    if (std::filesystem::is_regular_file(page, error)) return page;
  }
  // Returned without checking that it exists.
  return help + "main.htm";
}

}  // namespace game
