// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "installer/installation.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "common/install/install_layout.h"
#include "common/install/install_manifest.h"
#include "common/store_names.h"
#include "platform/files/file_services.h"
#include "platform/translation.h"
#include "tests/support/memory_settings.h"

namespace installer {
namespace {

using testsupport::MemorySettings;

// A path as the messages name it: quoted, and kept apart from the sentence's direction.
std::string Quoted(const std::string& path) { return "\"" + platform::IsolatedPath(path) + "\""; }

// A file system that exists only as the log of what was asked of it; each
// step can be made to fail.
class ScriptedFiles final : public platform::FileOperations {
 public:
  // An error can be set while the entry is still given, so a caller sees both.
  platform::DirectoryListing List(const std::string& folder) override {
    log.push_back("list " + folder);
    platform::DirectoryListing listing;
    if (fail.contains("list")) listing.error = platform::MakeFileError(folder, EACCES);
    listing.entries = {{"Brindle2", platform::EntryKind::File}};
    return listing;
  }
  // Without an earlier list the answer is ENOENT, which the installation takes as a first install.
  // The "manifest" failure is a different error, with its own reason text, and wins over
  // earlierList. Other files, such as the icon, are reported as absent too.
  platform::FileContents ReadFile(const std::string& path, std::size_t) override {
    log.push_back("read " + path);
    if (fail.contains("manifest") && path.ends_with(install::kManifestFile)) {
      return {std::nullopt, platform::FileError{path, EINVAL, "it is not a regular file"}};
    }
    if (earlierList && path.ends_with(install::kManifestFile)) return {*earlierList, std::nullopt};
    return {std::nullopt, platform::MakeFileError(path, ENOENT)};
  }
  platform::CopyTargetCheck CheckCopyTarget(const std::string&, const std::string& destination) override {
    log.push_back("check " + destination);
    platform::CopyTargetCheck check;
    check.writable = true;
    // The copy needs 1 << 20 bytes: the normal answer of 1 << 30 is ample, and 0 fails the space
    // check.
    check.freeBytes = fail.contains("space") ? 0 : 1 << 30;
    check.requiredBytes = 1 << 20;
    check.measuredFolder = "/games";
    check.present = present;
    // What the copy is about to make. It matches what CopyFolder reports later, so the first and
    // the last list come out the same.
    check.planned = {{platform::EntryKind::File, "Brindle2"}};
    return check;
  }
  // Not logged, so the expected logs below have no line for it.
  platform::FolderResult StartMenuProgramsFolder() override { return {"/menu", std::nullopt}; }
  platform::MakeFolderResult MakeFolder(const std::string& path) override {
    log.push_back("make " + path);
    // Reporting Created makes the folder one the attempt has made, and so one that a failure must
    // remove.
    return {platform::MakeFolderStatus::Created, std::nullopt};
  }
  std::optional<platform::FileError> WriteFileAtomically(const std::string& path, std::string_view bytes) override {
    log.push_back("write " + path);
    // The log holds just the path; the contents are kept here, because the list is written more
    // than once to the same path.
    written.emplace_back(bytes);
    return std::nullopt;
  }
  std::optional<platform::FileError> WriteDesktopEntry(const std::string& path,
                                                       const platform::DesktopEntry& fields) override {
    log.push_back("entry " + path);
    // Kept before the failure is returned, so the fields can be looked at even when the step
    // fails.
    entry = fields;
    if (fail.contains("entry")) return platform::MakeFileError(path, ENOSPC);
    return std::nullopt;
  }
  platform::CopyResult CopyFolder(const std::string&, const std::string& destination,
                                  const platform::CopyReport&) override {
    log.push_back("copy " + destination);
    platform::CopyResult copied;
    // Full paths: the destination folder itself, then the file in it.
    copied.written = {{destination, platform::EntryKind::Folder, true},
                      {destination + "Brindle2", platform::EntryKind::File, false}};
    return copied;
  }
  platform::RemovalReport RemoveListed(const std::string& folder,
                                       const std::vector<platform::PlacedEntry>& entries) override {
    // One log line per call, as in "remove /games/Brindle 2/: Brindle2". A "." stands for the
    // folder itself.
    std::string removed = "remove " + folder + ":";
    for (const platform::PlacedEntry& entry : entries) removed += " " + entry.path;
    log.push_back(removed);
    return {};
  }

  std::vector<std::string> log;
  // The names understood are "list", "manifest", "space" and "entry"; another name has no effect.
  std::set<std::string> fail;
  std::vector<std::string> present;  // what the target holds of the game's names
  std::optional<std::string> earlierList;
  std::vector<std::string> written;             // each file's contents, in order
  std::optional<platform::DesktopEntry> entry;  // the menu entry last written
};

class InstallationTest : public ::testing::Test {
 protected:
  // The second path is a folder that a failed run gives back as its last step, seen in the logs as
  // "remove /games/: .". An empty question means there is no one to ask.
  std::string Run(Installation::ReplaceQuestion ask = {}) {
    return Installation("Data", std::move(ask)).Run("/games/Brindle 2/", "/games/");
  }

  // The scoped objects below are built from the fakes declared just before them. Members are
  // destroyed in reverse order, so each scope ends before its fake does.
  ScriptedFiles files;
  platform::ScopedFileOperations filesInPlace{files};
  // A stored Difficulty of 5 differs from the 3 that an installation writes, so a test can tell a
  // restored value from a new one.
  MemorySettings settings{{{common::kSettingsKey, {{"Difficulty", "5"}}}}};
  common::ScopedSettings settingsInPlace{settings};
};

// The list is written before the settings name the installation and before
// the copy, with what the copy is about to make, so a run killed at any later
// step is found; at the end it holds what was made.
TEST_F(InstallationTest, StepsRunInOrderAndTheListComesFirstAndLast) {
  EXPECT_EQ(Run(), "");
  // The earlier list is read before the folder is made, and the new one is written before the
  // copy. The icon is read as missing, and the installation goes on without it.
  EXPECT_EQ(files.log,
            (std::vector<std::string>{
                "list Data", "check /games/Brindle 2/", "read /games/Brindle 2/UninstallBR2.manifest",
                "make /games/Brindle 2/", "write /games/Brindle 2/UninstallBR2.manifest", "copy /games/Brindle 2/",
                "make /menu/Brindle 2", "read /games/Brindle 2/Brindle.png", "read /menu/Brindle 2/Brindle2.desktop",
                "entry /menu/Brindle 2/Brindle2.desktop", "write /games/Brindle 2/UninstallBR2.manifest"}));
  // The "." entry is the installation folder itself, listed because this run made it.
  const std::string listed = install::FormatManifest(
      {{{platform::EntryKind::Folder, "."}, {platform::EntryKind::File, "Brindle2"}}, {"/menu/Brindle 2"}});
  EXPECT_EQ(files.written, (std::vector<std::string>{listed, listed}));
  EXPECT_EQ(settings.writes.size(), 4u);
  EXPECT_EQ(settings.keys[common::kSettingsKey],
            (MemorySettings::Values{{"Difficulty", "3"}, {"Path", "/games/Brindle 2/"}}));
}

// A desktop finds the game's entry, icon and launcher for its windows by the id
// they carry, which the toolkit takes from the program's name.
TEST_F(InstallationTest, TheMenuEntryStartsTheInstalledGameAndNamesItsWindows) {
  ASSERT_EQ(Run(), "");
  // ASSERT rather than EXPECT: the lines below read the optional and must not run when it is
  // empty.
  ASSERT_TRUE(files.entry);
  EXPECT_EQ(files.entry->program, "/games/Brindle 2/Brindle2");
  EXPECT_EQ(files.entry->uninstaller, "/games/Brindle 2/UninstallBR2");
  EXPECT_EQ(files.entry->windowClass, "Brindle2");
}

TEST_F(InstallationTest, AFailedCheckWritesNothing) {
  files.fail = {"space"};
  // Only the start of the sentence is compared; it names the measured folder, not the target.
  EXPECT_NE(Run().find("There is not enough free space in " + Quoted("/games") + ":"), std::string::npos);
  EXPECT_EQ(files.log, (std::vector<std::string>{"list Data", "check /games/Brindle 2/", "remove /games/: ."}));
  EXPECT_TRUE(settings.writes.empty());
}

TEST_F(InstallationTest, ThePlayersFilesOfTheGamesNamesAreReplacedOnlyWhenThePlayerSaysSo) {
  files.present = {"Brindle2", "images/Level1/Pic1.bmp"};
  std::vector<std::string> asked;
  // The refusal comes first, so that the check for no settings writes is made before the accepted
  // run writes some.
  for (const bool answer : {false, true}) {
    files.log.clear();
    asked.clear();
    const std::string failure = Run([&](const std::string& folder, const std::vector<std::string>& paths) {
      EXPECT_EQ(folder, "/games/Brindle 2/");
      asked = paths;
      return answer;
    });
    EXPECT_EQ(asked, files.present);
    if (!answer) {
      EXPECT_EQ(failure, "The folder " + Quoted("/games/Brindle 2/") +
                             " holds files of the game's names that it did not install: "
                             "they were kept, and nothing was installed.");
      EXPECT_EQ(files.log.back(), "remove /games/: .");
      EXPECT_TRUE(settings.writes.empty());
    } else {
      EXPECT_EQ(failure, "");
    }
  }
  // With no one to ask, nothing of the player's is replaced.
  EXPECT_NE(Installation("Data").Run("/games/Brindle 2/").find("nothing was installed"), std::string::npos);
}

TEST_F(InstallationTest, AnEarlierListThatCannotBeReadStopsItBeforeAnythingIsWritten) {
  // Unlike a missing list, which means a first installation, one that exists but cannot be read
  // ends the run: what the earlier installation placed would be unknown.
  files.fail = {"manifest"};
  EXPECT_EQ(Run(), "The list of installed files " + Quoted("/games/Brindle 2/UninstallBR2.manifest") +
                       " of an earlier installation cannot be read: it is not a regular file.");
  EXPECT_EQ(files.log.back(), "remove /games/: .");
  EXPECT_TRUE(settings.writes.empty());
}

TEST_F(InstallationTest, AFailedStepUndoesEverythingTheAttemptMadeInReverseOrder) {
  // The menu entry comes after the folder, the list, the settings and the copy, so failing here
  // gives the undo all of these to take back.
  files.fail = {"entry"};
  EXPECT_EQ(Run(),
            "The menu entry " + Quoted("/menu/Brindle 2/Brindle2.desktop") + " cannot be written: the disk is full.");
  // Folder, list and copy were made in that order, so the copied file goes first, then the list,
  // then the folder, which must be empty by then.
  const std::vector<std::string> undo(files.log.end() - 4, files.log.end());
  EXPECT_EQ(undo, (std::vector<std::string>{"remove /games/Brindle 2/: Brindle2",
                                            "remove /games/Brindle 2/: UninstallBR2.manifest",
                                            "remove /games/Brindle 2/: .", "remove /games/: ."}));
  // The values it wrote are taken back: the earlier one restored, the new ones gone.
  EXPECT_EQ(settings.keys[common::kSettingsKey], (MemorySettings::Values{{"Difficulty", "5"}}));
  EXPECT_TRUE(settings.keys[common::kUninstallKey].empty());

  // An earlier installation's list gets its contents back.
  files.log.clear();
  files.written.clear();
  files.earlierList = install::FormatManifest({{{platform::EntryKind::File, "games.dat"}}, {}});
  // The "entry" failure is still set, so this run fails at the same step, now over an earlier
  // installation.
  EXPECT_NE(Run(), "");
  EXPECT_EQ(files.log.back(), "remove /games/: .");
  EXPECT_EQ(files.written.back(), *files.earlierList);
  // The first list of the attempt already carries the earlier files along, so a run killed midway
  // would not lose track of them.
  EXPECT_NE(files.written.front().find("games.dat"), std::string::npos);
}

}  // namespace
}  // namespace installer
