// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/files/remove_listed.h"

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "tests/support/temp_folder.h"

namespace platform {
namespace {

using testsupport::Exists;
using testsupport::TempFolder;
using testsupport::WriteFile;

// Checks that removing an installation takes away what its list names and nothing else, using a
// real tree in a temporary folder. SetUp builds the tree, a test may then change it as a player
// could, and the assertions compare both the report and what is left on disk. A folder goes only
// once it is empty, and an entry whose kind no longer matches the list stays and is reported.
class RemoveListedTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ::mkdir((temp / "install").c_str(), 0755);
    ::mkdir((temp / "install/images").c_str(), 0755);
    ::mkdir((temp / "install/Sounds").c_str(), 0755);
    WriteFile(temp / "install/Brindle2", "game", 0755);
    WriteFile(temp / "install/images/Pic1.bmp", "picture");
    // Read-only on purpose: unlinking needs write permission on the folder, not on the file, so
    // this one must go like the others.
    WriteFile(temp / "install/Sounds/ding.wav", "sound", 0444);
    ::symlink("Brindle2", (temp / "install/game-link").c_str());
  }

  // Folders stand before their contents, with "." for the installation folder itself, so folders
  // have to be removed in reverse. "already-gone" is never created, which makes a missing entry
  // part of the tests: it must not count as a failure.
  const std::vector<PlacedEntry> installed{{EntryKind::Folder, "."},          {EntryKind::File, "Brindle2"},
                                           {EntryKind::Folder, "images"},     {EntryKind::File, "images/Pic1.bmp"},
                                           {EntryKind::Folder, "Sounds"},     {EntryKind::File, "Sounds/ding.wav"},
                                           {EntryKind::Symlink, "game-link"}, {EntryKind::File, "already-gone"}};
  TempFolder temp;
};

TEST_F(RemoveListedTest, RemovesEverythingListedAndTheEmptiedFolders) {
  const RemovalReport report = RemoveListedEntries(temp / "install", installed);
  EXPECT_TRUE(report.failures.empty());
  EXPECT_TRUE(report.keptFolders.empty());
  EXPECT_TRUE(report.changedEntries.empty());
  EXPECT_FALSE(Exists(temp / "install"));
}

TEST_F(RemoveListedTest, AFileThePlayerAddedSurvivesWithItsFolders) {
  WriteFile(temp / "install/images/my-photo.bmp", "mine");
  const RemovalReport report = RemoveListedEntries(temp / "install", installed);
  EXPECT_TRUE(report.failures.empty());
  // The added photo keeps "images" from being empty, and "images" in turn keeps the installation
  // folder. The inner folder is reported first.
  EXPECT_EQ(report.keptFolders, (std::vector<std::string>{temp / "install/images", temp / "install"}));
  EXPECT_TRUE(Exists(temp / "install/images/my-photo.bmp"));
  EXPECT_FALSE(Exists(temp / "install/images/Pic1.bmp"));
  EXPECT_FALSE(Exists(temp / "install/Sounds"));
}

TEST_F(RemoveListedTest, NeverFollowsALinkPutInPlaceOfAFolder) {
  ::mkdir((temp / "outside").c_str(), 0755);
  // It has the name of a listed file, so following the link at "images" would delete it.
  WriteFile(temp / "outside/Pic1.bmp", "not ours");
  testsupport::RemoveTree(temp / "install/images");
  ::symlink((temp / "outside").c_str(), (temp / "install/images").c_str());
  // A file replaced by a folder of the same name is the player's now.
  ::unlink((temp / "install/Brindle2").c_str());
  ::mkdir((temp / "install/Brindle2").c_str(), 0755);

  const RemovalReport report = RemoveListedEntries(temp / "install", installed);
  EXPECT_TRUE(Exists(temp / "outside/Pic1.bmp"));
  EXPECT_TRUE(Exists(temp / "install/images"));
  EXPECT_TRUE(Exists(temp / "install/Brindle2"));
  // The order counts: files come first as listed, then the folder. Pic1.bmp is reported as changed
  // because its path now leads through a link.
  EXPECT_EQ(
      report.changedEntries,
      (std::vector<std::string>{temp / "install/Brindle2", temp / "install/images/Pic1.bmp", temp / "install/images"}));
  EXPECT_TRUE(report.failures.empty());
}

TEST_F(RemoveListedTest, AMissingFolderIsNothingToDo) {
  // Here each listed entry is missing, the top folder included, and that is still no failure.
  const RemovalReport report = RemoveListedEntries(temp / "never-installed", installed);
  EXPECT_TRUE(report.failures.empty());
  EXPECT_TRUE(report.keptFolders.empty());
}

}  // namespace
}  // namespace platform
