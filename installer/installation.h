// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/files/file_services.h"

namespace installer {

// One installation of the game from the medium's data folder, with no window:
// the checks made before anything is written, the steps in their order, the
// manifest, and the undo of everything an attempt made when a step fails.
// Files are those of the file operations in place when it is made, and the
// settings are common::Settings().
class Installation {
 public:
  // Asked before anything is written when the installation folder holds files
  // or links of the game's names that no earlier installation made (the
  // player's), given as paths below the folder: true replaces them, false
  // installs nothing. Without a question nothing of the player's is replaced.
  using ReplaceQuestion = std::function<bool(const std::string& folder, const std::vector<std::string>& paths)>;

  explicit Installation(std::string dataFolder, ReplaceQuestion askToReplace = {});

  // Makes the folder the player named with Create Directory. Empty when it is
  // there; else what failed. `created` says whether this call made it.
  std::string MakeChosenFolder(const std::string& path, bool& created);

  // Installs into `folder`, the installation folder ending in '/'. Empty when
  // the installation completed; else what failed, with everything this
  // attempt made undone and `madeBefore` (a folder made for it by
  // MakeChosenFolder, or empty) removed again when nothing else is in it.
  std::string Run(const std::string& folder, const std::string& madeBefore = {});

 private:
  class Attempt;
  // What the steps learn and share.
  struct Plan {
    platform::CopyTargetCheck check;
    std::optional<std::string> earlier;  // an earlier installation's list, as it was
    bool madeFolder = false;             // the installation folder was made for this installation
    std::string menuFolder;
    bool listWritten = false;
  };

  // Everything that can be known before anything is written.
  std::string Check(const std::string& folder, Plan& plan);
  std::string MakeFolders(Attempt& attempt, const std::string& folder, Plan& plan);
  std::string WriteSettings(Attempt& attempt, const std::string& folder);
  std::string CopyFiles(Attempt& attempt, const std::string& folder, platform::CopyResult& copied);
  std::string AddMenuEntry(Attempt& attempt, const std::string& folder, const std::string& menuFolder);
  // The list of what this installation made (the folder itself when it made
  // it, and no entry that was there before), merged with an earlier
  // installation's list, so an uninstall also finds what only that one placed.
  // Written first with what the copy is about to make, then with what it made.
  std::string WriteManifest(Attempt& attempt, const std::string& folder, Plan& plan,
                            const std::vector<platform::PlacedEntry>& entries);

  platform::FileOperations& m_files = platform::CurrentFileOperations();
  std::string m_dataFolder;
  ReplaceQuestion m_askToReplace;
};

}  // namespace installer
