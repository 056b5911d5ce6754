// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/files/directory.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <map>

#include <gtest/gtest.h>

#include "tests/support/temp_folder.h"

namespace platform {
namespace {

using testsupport::ScopedEnv;
using testsupport::TempFolder;
using testsupport::WriteFile;

// Checks folder listing, folder making and the start menu folder against real directories built in
// temporary folders. The fixture builds one tree of folders, files, links and a FIFO, and the
// listing tests turn the result into a map from name to kind, so the order of the entries does not
// matter. The other tests begin with an empty temporary folder and make what they need; those for
// the menu folder also point environment variables into it.
std::map<std::string, EntryKind> ByName(const DirectoryListing& listing) {
  std::map<std::string, EntryKind> kinds;
  for (const auto& entry : listing.entries) kinds[entry.name] = entry.kind;
  return kinds;
}

class DirectoryListingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure in SetUp keeps the test body from running, so no test judges a half-built
    // tree.
    ASSERT_EQ(::mkdir((tree / "Games").c_str(), 0755), 0);
    ASSERT_EQ(::mkdir((tree / ".hidden folder").c_str(), 0755), 0);
    WriteFile(tree / "notes.txt", "x");
    WriteFile(tree / ".profile", "x");
    // Link targets here are relative, so they resolve against the folder that holds the link,
    // wherever the temporary folder lies.
    ASSERT_EQ(::symlink("Games", (tree / "link to games").c_str()), 0);
    ASSERT_EQ(::symlink("notes.txt", (tree / "link to file").c_str()), 0);
    ASSERT_EQ(::symlink("nowhere", (tree / "dangling").c_str()), 0);
    ASSERT_EQ(::mkfifo((tree / "pipe").c_str(), 0644), 0);
  }
  TempFolder tree;
};

TEST_F(DirectoryListingTest, GivesEveryEntryWithItsOwnKindAndNoDotEntries) {
  const DirectoryListing listing = ListDirectory(tree.Path());
  EXPECT_FALSE(listing.error);
  const std::map<std::string, EntryKind> expected = {
      {"Games", EntryKind::Folder},     {".hidden folder", EntryKind::Folder}, {"notes.txt", EntryKind::File},
      {".profile", EntryKind::File},    {"link to games", EntryKind::Symlink}, {"link to file", EntryKind::Symlink},
      {"dangling", EntryKind::Symlink}, {"pipe", EntryKind::Special}};
  EXPECT_EQ(ByName(listing), expected);
  // The map keeps one kind per name, so an entry listed twice would pass the comparison above; the
  // count rules that out.
  EXPECT_EQ(listing.entries.size(), expected.size());
}

TEST_F(DirectoryListingTest, FoldersForBrowsingIncludeLinksToFolders) {
  const DirectoryListing listing = ListFolders(tree.Path() + "/");
  EXPECT_FALSE(listing.error);
  // The target decides whether a link is listed, but its kind stays Symlink. The link to a file,
  // the dangling link and the pipe drop out.
  const std::map<std::string, EntryKind> expected = {
      {"Games", EntryKind::Folder}, {".hidden folder", EntryKind::Folder}, {"link to games", EntryKind::Symlink}};
  EXPECT_EQ(ByName(listing), expected);
  EXPECT_TRUE(PointsToFolder(tree / "link to games"));
  EXPECT_FALSE(PointsToFolder(tree / "dangling"));
  EXPECT_FALSE(PointsToFolder(tree / "notes.txt"));
}

TEST_F(DirectoryListingTest, UnlistablePathsReportTheSystemsReason) {
  // One path does not exist, the other exists but is no folder; both must give an error and no
  // entries.
  for (const std::string& path : {tree / "missing", tree / "notes.txt"}) {
    const DirectoryListing listing = ListFolders(path);
    ASSERT_TRUE(listing.error) << path;
    EXPECT_EQ(listing.error->path, path);
    EXPECT_NE(listing.error->code, 0);
    EXPECT_FALSE(listing.error->reason.empty());
    EXPECT_TRUE(listing.entries.empty());
  }
}

TEST(MakeFolder, TellsCreatedFromAlreadyExistingFromFailed) {
  TempFolder temp;
  EXPECT_EQ(MakeFolder(temp / "New Folder").status, MakeFolderStatus::Created);
  EXPECT_EQ(MakeFolder(temp / "New Folder").status, MakeFolderStatus::AlreadyExists);
  ASSERT_EQ(::symlink("New Folder", (temp / "link").c_str()), 0);
  // A link to a folder counts as the folder being there already.
  EXPECT_EQ(MakeFolder(temp / "link").status, MakeFolderStatus::AlreadyExists);

  WriteFile(temp / "file", "x");
  const MakeFolderResult onFile = MakeFolder(temp / "file");
  EXPECT_EQ(onFile.status, MakeFolderStatus::Failed);
  ASSERT_TRUE(onFile.error);
  // A file holds the name, so the system's EEXIST comes through as a failure, while a folder of
  // that name gave AlreadyExists above.
  EXPECT_EQ(onFile.error->code, EEXIST);

  // MakeFolder makes just the last part of a path: "a" is missing, so "a/b" fails with ENOENT.
  const MakeFolderResult noParent = MakeFolder(temp / "a/b");
  EXPECT_EQ(noParent.status, MakeFolderStatus::Failed);
  ASSERT_TRUE(noParent.error);
  EXPECT_EQ(noParent.error->code, ENOENT);
}

TEST(MakeFolderPath, MakesEveryMissingFolderAndStopsAtAFile) {
  TempFolder temp;
  // The result is an optional error, so false means success. The doubled and the trailing slash
  // must not count as folders with empty names.
  EXPECT_FALSE(MakeFolderPath(temp / "a//b/c d/"));
  EXPECT_TRUE(PointsToFolder(temp / "a/b/c d"));
  EXPECT_FALSE(MakeFolderPath(temp / "a/b"));

  WriteFile(temp / "file", "x");
  const auto error = MakeFolderPath(temp / "file/sub");
  ASSERT_TRUE(error);
  // The error names the part that blocked the way, not the whole path asked for.
  EXPECT_EQ(error->path, temp / "file");
  EXPECT_EQ(error->code, ENOTDIR);
}

TEST(StartMenuProgramsFolder, FollowsXdgDataHomeElseHomeAndIsMade) {
  TempFolder temp;
  ScopedEnv home("HOME", temp / "home");
  {
    ScopedEnv xdg("XDG_DATA_HOME", temp / "data");
    const FolderResult folder = StartMenuProgramsFolder();
    EXPECT_FALSE(folder.error);
    EXPECT_EQ(folder.path, temp / "data/applications");
    EXPECT_TRUE(PointsToFolder(folder.path));
  }
  // No value, an empty one and a relative path all lead to the folder under HOME. The first round
  // makes it; the later rounds find it there and must succeed too.
  for (const std::optional<std::string>& xdg :
       {std::optional<std::string>(), std::optional<std::string>(""), std::optional<std::string>("relative/data")}) {
    ScopedEnv unset("XDG_DATA_HOME", xdg);
    const FolderResult folder = StartMenuProgramsFolder();
    EXPECT_FALSE(folder.error);
    EXPECT_EQ(folder.path, temp / "home/.local/share/applications");
    EXPECT_TRUE(PointsToFolder(folder.path));
  }
  struct stat st {};
  ASSERT_EQ(::stat((temp / "home/.local").c_str(), &st), 0);
  // The mask 077 keeps the bits of group and others: 0700 gives 0, while 0755 would give 055.
  EXPECT_EQ(st.st_mode & 077, 0u) << "folders made for the menu are private";
}

TEST(StartMenuProgramsFolder, ReportsAFolderThatCannotBeMade) {
  TempFolder temp;
  WriteFile(temp / "blocker", "x");
  ScopedEnv xdg("XDG_DATA_HOME", temp / "blocker");
  const FolderResult folder = StartMenuProgramsFolder();
  ASSERT_TRUE(folder.error);
  // A file stands where the data folder should be, so the error names it and not the
  // "applications" folder below it.
  EXPECT_EQ(folder.error->path, temp / "blocker");
}

}  // namespace
}  // namespace platform
