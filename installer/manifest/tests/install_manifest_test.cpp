/*
 * Tests the manifest functions on text and lists in memory, and RemoveEntries on real files in a
 * temporary folder. The manifest tests cover the way a list travels: made from a copy's entries,
 * merged with an earlier one, written as text and parsed back, with malformed text refused. The
 * removal tests share a fixture that lays out a small installation; each changes it in its own
 * way, runs RemoveEntries with the same list, and checks both the report and what is left on disk.
 */
#include "installer/manifest/install_manifest.h"

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "installer/manifest/install_layout.h"
#include "installer/manifest/remove_entries.h"
#include "platform/files/tests/temp_folder.h"

namespace installer {
namespace {

using platform::testing::TempFolder;
using platform::testing::WriteFile;

// Uses lstat so that a link counts as present by itself, whether or not its target exists.
bool Exists(const std::string& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0;
}

// The suffix begins with '/', so a chosen place ending in '/' gets two in a row: "/home/ann/"
// becomes "/home/ann//Brindle 2/". Just "/" is treated apart and must give "/Brindle 2/", not
// "//Brindle 2/".
TEST(InstallFolderPathTest, OnlyTheRootLosesItsDoubledSeparator) {
  const struct {
    const char* chosen;
    const char* folder;
  } cases[] = {
      {"/", "/Brindle 2/"},                           // "File System"
      {"/home/ann/", "/home/ann//Brindle 2/"},        // another drive keeps the designed doubled separator
      {"/media/ann/USB/", "/media/ann/USB//Brindle 2/"},
      {"/Games", "/Games/Brindle 2/"},                // a folder made on "File System" by Create Directory
      {"/home/ann/Games", "/home/ann/Games/Brindle 2/"},
  };
  for (const auto& c : cases) EXPECT_EQ(InstallFolderPath(c.chosen), c.folder) << c.chosen;
}

// Backslash, newline, carriage return, '#', a space and non-ASCII bytes are all legal in Linux
// file names, so each has to come back unchanged from the line-based text.
TEST(InstallManifestTest, RoundTripKeepsHostileNamesAndOrder) {
  const InstallManifest manifest{{{ManifestKind::Folder, "."},
                                  {ManifestKind::File, "Brindle2"},
                                  {ManifestKind::Folder, "odd\\name\nwith newline\r"},
                                  {ManifestKind::Link, "odd\\name\nwith newline\r/link \xC3\xA9 # not a comment"}},
                                 {"/home/ada/.local/share/applications/Brindle 2", "/menu\nfolder\\"}};
  const std::string text = FormatManifest(manifest);
  const ManifestParse parsed = ParseManifest(text);
  EXPECT_EQ(parsed.problem, "");
  // Compares the lists as vectors, so a changed order fails as well as a changed name.
  EXPECT_EQ(parsed.manifest, manifest);
  // Every entry stays on one line.
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 2 + 4 + 2);
}

// Each text breaks one rule: a path that climbs out, is absolute, or has an empty or "."
// component; a menu folder that is not absolute; a broken escape; an unknown or incomplete line; a
// version line that is missing or has another number. "file ." is refused although "folder ." is
// valid, since the installation folder itself can only be a folder.
TEST(InstallManifestTest, RefusesEntriesThatCouldLeaveTheFolder) {
  const char* hostile[] = {
      "version 1\nfile ../outside\n",     "version 1\nfile /etc/passwd\n",  "version 1\nfile a/../../b\n",
      "version 1\nfolder a//b\n",         "version 1\nfile ./a\n",          "version 1\nfile a/\n",
      "version 1\nfile .\n",              "version 1\nfile \n",             "version 1\nmenu-folder relative\n",
      "version 1\nfile bad\\escape\n",    "version 1\nfile trailing\\\n",   "version 1\nremove-all /\n",
      "version 1\nfile\n",                "file a\n",                       "",
      "version 2\nfile a\n"};
  for (const char* text : hostile) {
    const ManifestParse parsed = ParseManifest(text);
    EXPECT_NE(parsed.problem, "") << text;
    // A refused text must not hand back entries either, so a caller has nothing to act on by
    // mistake.
    EXPECT_TRUE(parsed.manifest.entries.empty()) << text;
  }
}

// "old" and "/m" are on both sides and must appear once. What is there keeps its place, and "new"
// and "/n" are appended after it.
TEST(InstallManifestTest, MergeAddsOnlyWhatIsMissing) {
  InstallManifest into{{{ManifestKind::Folder, "."}, {ManifestKind::File, "old"}}, {"/m"}};
  MergeManifest(into, {{{ManifestKind::File, "old"}, {ManifestKind::File, "new"}}, {"/m", "/n"}});
  EXPECT_EQ(into, (InstallManifest{{{ManifestKind::Folder, "."}, {ManifestKind::File, "old"}, {ManifestKind::File, "new"}},
                                   {"/m", "/n"}}));
}

// The folder is cut off as written, doubled separator included, so "/media/usb//Brindle 2/images"
// becomes "images" and the folder itself becomes ".". Of the seven entries five remain: the pipe
// has no manifest kind, and "/elsewhere/file" does not lie below the folder.
TEST(InstallManifestTest, CopyEntriesBecomeRelativeToTheFolderEvenWithADoubledSeparator) {
  const std::string folder = "/media/usb//Brindle 2/";
  const std::vector<platform::CopiedEntry> written{{folder, platform::EntryKind::Folder, true},
                                                   {folder + "images", platform::EntryKind::Folder, false},
                                                   {folder + "images/Level1", platform::EntryKind::Folder, false},
                                                   {folder + "images/Level1/Pic1.bmp", platform::EntryKind::File, false},
                                                   {folder + "link", platform::EntryKind::Symlink, false},
                                                   {folder + "pipe", platform::EntryKind::Special, false},
                                                   {"/elsewhere/file", platform::EntryKind::File, false}};
  EXPECT_EQ(ManifestFromCopy(written, folder).entries,
            (std::vector<ManifestEntry>{{ManifestKind::Folder, "."},
                                        {ManifestKind::Folder, "images"},
                                        {ManifestKind::Folder, "images/Level1"},
                                        {ManifestKind::File, "images/Level1/Pic1.bmp"},
                                        {ManifestKind::Link, "link"}}));
}

// Lays out an installation that matches the list, except that "already-gone" is listed and never
// made. GoogleTest builds a new fixture for each test, so what one test changes does not reach the
// next.
class RemoveEntriesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ::mkdir((temp / "install").c_str(), 0755);
    ::mkdir((temp / "install/images").c_str(), 0755);
    ::mkdir((temp / "install/Sounds").c_str(), 0755);
    WriteFile(temp / "install/Brindle2", "game", 0755);
    WriteFile(temp / "install/images/Pic1.bmp", "picture");
    // Read-only on purpose: removing a file needs write permission on its folder, not on the file,
    // so this one must go like the others.
    WriteFile(temp / "install/Sounds/ding.wav", "sound", 0444);
    ::symlink("Brindle2", (temp / "install/game-link").c_str());
  }

  // Parents stand before their contents here, which would fail if the entries were removed in list
  // order; RemoveEntries has to put the folders last by itself.
  const std::vector<ManifestEntry> installed{{ManifestKind::Folder, "."},
                                             {ManifestKind::File, "Brindle2"},
                                             {ManifestKind::Folder, "images"},
                                             {ManifestKind::File, "images/Pic1.bmp"},
                                             {ManifestKind::Folder, "Sounds"},
                                             {ManifestKind::File, "Sounds/ding.wav"},
                                             {ManifestKind::Link, "game-link"},
                                             {ManifestKind::File, "already-gone"}};
  TempFolder temp;
};

// The empty failure list also shows that the missing "already-gone" is passed over.
TEST_F(RemoveEntriesTest, RemovesEverythingListedAndTheEmptiedFolders) {
  const RemovalReport report = RemoveEntries(temp / "install", installed);
  EXPECT_TRUE(report.failures.empty());
  EXPECT_TRUE(report.keptFolders.empty());
  EXPECT_TRUE(report.changedEntries.empty());
  EXPECT_FALSE(Exists(temp / "install"));
}

TEST_F(RemoveEntriesTest, AFileThePlayerAddedSurvivesWithItsFolders) {
  WriteFile(temp / "install/images/my-photo.bmp", "mine");
  const RemovalReport report = RemoveEntries(temp / "install", installed);
  EXPECT_TRUE(report.failures.empty());
  // The added file keeps "images" from being empty, and "images" in turn keeps "install". The
  // order follows the removal, deepest first.
  EXPECT_EQ(report.keptFolders, (std::vector<std::string>{temp / "install/images", temp / "install"}));
  EXPECT_TRUE(Exists(temp / "install/images/my-photo.bmp"));
  EXPECT_FALSE(Exists(temp / "install/images/Pic1.bmp"));
  EXPECT_FALSE(Exists(temp / "install/Sounds"));
}

TEST_F(RemoveEntriesTest, NeverFollowsALinkPutInPlaceOfAFolder) {
  ::mkdir((temp / "outside").c_str(), 0755);
  WriteFile(temp / "outside/Pic1.bmp", "not ours");
  // The real folder has to go first, because symlink does not replace an existing name.
  platform::testing::RemoveTree(temp / "install/images");
  ::symlink((temp / "outside").c_str(), (temp / "install/images").c_str());
  // A file replaced by a folder of the same name is the player's now.
  ::unlink((temp / "install/Brindle2").c_str());
  ::mkdir((temp / "install/Brindle2").c_str(), 0755);

  const RemovalReport report = RemoveEntries(temp / "install", installed);
  EXPECT_TRUE(Exists(temp / "outside/Pic1.bmp"));
  EXPECT_TRUE(Exists(temp / "install/images"));
  EXPECT_TRUE(Exists(temp / "install/Brindle2"));
  // Brindle2 is now a folder where a file is listed. Pic1.bmp is reported without being looked at,
  // because the walk stops at the link "images". "images" itself comes last, from the folder pass,
  // which finds a link where a folder is listed.
  EXPECT_EQ(report.changedEntries,
            (std::vector<std::string>{temp / "install/Brindle2", temp / "install/images/Pic1.bmp",
                                      temp / "install/images"}));
  EXPECT_TRUE(report.failures.empty());
}

// The top folder cannot be opened because it does not exist, so RemoveEntries returns an empty
// report before it looks at an entry.
TEST_F(RemoveEntriesTest, AMissingFolderIsNothingToDo) {
  const RemovalReport report = RemoveEntries(temp / "never-installed", installed);
  EXPECT_TRUE(report.failures.empty());
  EXPECT_TRUE(report.keptFolders.empty());
}

}  // namespace
}  // namespace installer
