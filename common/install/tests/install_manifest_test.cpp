// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/install/install_manifest.h"

#include <gtest/gtest.h>

#include "common/install/install_layout.h"

namespace install {
namespace {

// Exercises InstallFolderPath and the manifest functions on literal strings and hand-made lists.
// The manifest tests follow its life: written and read back, refused when malformed, merged with
// another, and built from a copy. Expected values are spelled out in full, so a change to the text
// form or to the path rules shows up here.
TEST(InstallFolderPathTest, OnlyTheRootLosesItsDoubledSeparator) {
  const struct {
    const char* chosen;
    const char* folder;
  } cases[] = {
      {"/", "/Brindle 2/"},                     // "File System"
      {"/home/ann/", "/home/ann//Brindle 2/"},  // another drive keeps the designed doubled separator
      {"/media/ann/USB/", "/media/ann/USB//Brindle 2/"},
      {"/Games", "/Games/Brindle 2/"},  // a folder made on "File System" by Create Directory
      {"/home/ann/Games", "/home/ann/Games/Brindle 2/"},
  };
  for (const auto& c : cases) EXPECT_EQ(InstallFolderPath(c.chosen), c.folder) << c.chosen;
}

// The names hold what could break a format of one entry per line: backslashes, line ends, spaces,
// a '#' and bytes beyond ASCII. A menu folder ending in a backslash checks that it is doubled and
// not taken for an unfinished escape.
TEST(InstallManifestTest, RoundTripKeepsHostileNamesAndOrder) {
  const InstallManifest manifest{{{ManifestKind::Folder, "."},
                                  {ManifestKind::File, "Brindle2"},
                                  {ManifestKind::Folder, "odd\\name\nwith newline\r"},
                                  {ManifestKind::Symlink, "odd\\name\nwith newline\r/link \xC3\xA9 # not a comment"}},
                                 {"/home/ada/.local/share/applications/Brindle 2", "/menu\nfolder\\"}};
  const std::string text = FormatManifest(manifest);
  const ManifestParse parsed = ParseManifest(text);
  EXPECT_EQ(parsed.problem, "");
  // Compares the whole struct, so kinds and order count as well as names. The newline count after
  // it adds up to 8: the header and version lines, four entries and two menu folders; a newline
  // left unescaped in a name would raise it.
  EXPECT_EQ(parsed.manifest, manifest);
  // Every entry stays on one line.
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 2 + 4 + 2);
}

// Each text is meant to fail for one reason. The opening ones have a sound version line and
// keyword but a path that climbs out, is absolute, is not in plain form, is empty, or gives "." to
// a file. Then come a relative menu folder, an unknown escape, a lone final backslash, an unknown
// keyword and a keyword without a path. The last three have no version line or the wrong one.
TEST(InstallManifestTest, RefusesEntriesThatCouldLeaveTheFolder) {
  const char* hostile[] = {"version 1\nfile ../outside\n",
                           "version 1\nfile /etc/passwd\n",
                           "version 1\nfile a/../../b\n",
                           "version 1\nfolder a//b\n",
                           "version 1\nfile ./a\n",
                           "version 1\nfile a/\n",
                           "version 1\nfile .\n",
                           "version 1\nfile \n",
                           "version 1\nmenu-folder relative\n",
                           "version 1\nfile bad\\escape\n",
                           "version 1\nfile trailing\\\n",
                           "version 1\nremove-all /\n",
                           "version 1\nfile\n",
                           "file a\n",
                           "",
                           "version 2\nfile a\n"};
  for (const char* text : hostile) {
    const ManifestParse parsed = ParseManifest(text);
    EXPECT_NE(parsed.problem, "") << text;
    // A refusal must also leave no entries behind, so that a caller overlooking the message has
    // nothing to act on.
    EXPECT_TRUE(parsed.manifest.entries.empty()) << text;
  }
}

// "old" and "/m" are on both sides and must stay single, while "new" and "/n" go to the end,
// behind what was already there.
TEST(InstallManifestTest, MergeAddsOnlyWhatIsMissing) {
  InstallManifest into{{{ManifestKind::Folder, "."}, {ManifestKind::File, "old"}}, {"/m"}};
  MergeManifest(into, {{{ManifestKind::File, "old"}, {ManifestKind::File, "new"}}, {"/m", "/n"}});
  EXPECT_EQ(into,
            (InstallManifest{{{ManifestKind::Folder, "."}, {ManifestKind::File, "old"}, {ManifestKind::File, "new"}},
                             {"/m", "/n"}}));
}

TEST(InstallManifestTest, CopyEntriesBecomeRelativeToTheFolderEvenWithADoubledSeparator) {
  // The form InstallFolderPath gives for the chosen place "/media/usb/". Prefixes are compared as
  // text, so the entries below carry the same doubled separator.
  const std::string folder = "/media/usb//Brindle 2/";
  const std::vector<platform::CopiedEntry> written{
      {folder, platform::EntryKind::Folder, true},
      {folder + "images", platform::EntryKind::Folder, false},
      {folder + "images/Level1", platform::EntryKind::Folder, false},
      {folder + "images/Level1/Pic1.bmp", platform::EntryKind::File, false},
      {folder + "link", platform::EntryKind::Symlink, false},
      {folder + "pipe", platform::EntryKind::Special, false},
      {"/elsewhere/file", platform::EntryKind::File, false}};
  // Seven entries go in and five come out: the pipe is Special and "/elsewhere/file" does not
  // begin with the folder. The folder itself turns into ".", and the order of the copy is kept.
  EXPECT_EQ(ManifestFromCopy(written, folder).entries,
            (std::vector<ManifestEntry>{{ManifestKind::Folder, "."},
                                        {ManifestKind::Folder, "images"},
                                        {ManifestKind::Folder, "images/Level1"},
                                        {ManifestKind::File, "images/Level1/Pic1.bmp"},
                                        {ManifestKind::Symlink, "link"}}));
}

}  // namespace
}  // namespace install
