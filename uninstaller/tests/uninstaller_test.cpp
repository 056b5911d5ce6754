// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "uninstaller/uninstaller.h"

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/install/install_layout.h"
#include "common/install/install_manifest.h"
#include "common/store_names.h"
#include "platform/dialog_template.h"
#include "platform/files/directory.h"
#include "platform/files/processes.h"
#include "platform/services.h"
#include "platform/translation.h"
#include "tests/support/private_world.h"
#include "tests/support/stored_values.h"
#include "tests/support/widget_support.h"

namespace uninstaller {
namespace {

using install::InstallManifest;
using install::ManifestKind;
using testsupport::Exists;
using testsupport::ScopedEnv;
using testsupport::Store;
using testsupport::Stored;
using testsupport::WriteFile;

// The game's values besides the leader board: the uninstaller takes them all.
const char* const kChoiceValues[] = {"Path", "Difficulty", "Sound", "Relaxed", "Language"};

// A path or name as the messages give it, kept apart from the sentence's direction.
std::string Quoted(const std::string& path) { return "\"" + platform::IsolatedPath(path) + "\""; }

// The leader board's ten values.
std::vector<std::string> LeaderBoardValues() {
  // Scores come first, then names, gathered from the two arrays the uninstaller itself walks, so
  // the fixture stores and checks the same set that a run deletes.
  std::vector<std::string> names(std::begin(common::kHighScoreValues), std::end(common::kHighScoreValues));
  names.insert(names.end(), std::begin(common::kNameValues), std::end(common::kNameValues));
  return names;
}

// An installation as the installer leaves it, with its store values and menu entry.
class UninstallerTest : public ::testing::Test {
 protected:
  // Must also work a second time in the same world: one test calls it again to rebuild what a run
  // took away. It therefore assigns the manifest afresh instead of adding to it, and some of the
  // folders may already stand.
  void SetUp() override {
    // "elsewhere" lies outside the installation and holds no list, so tests start the uninstaller
    // from there or let the store point at it.
    for (const char* folder :
         {"games/Brindle 2/images/Level1", "games/Brindle 2/help", "share/applications/Brindle 2", "elsewhere"}) {
      ASSERT_EQ(platform::MakeFolderPath(temp / folder), std::nullopt);
    }
    // The same paths as the File entries of the manifest below; a file added here alone would
    // count as the player's and keep its folder.
    for (const char* file : {"Brindle2", "UninstallBR2", "images/Level1/Pic1.bmp", "help/main.htm"}) {
      WriteFile(folder + file, "installed");
    }
    WriteFile(menu + "/Brindle2.desktop", "[Desktop Entry]\n");
    WriteFile(menu + "/Brindle2.png", "png");
    // Paths are relative to the installation folder, and "." is that folder itself. The menu
    // folder is a separate, absolute path after the entries.
    manifest = InstallManifest{{{ManifestKind::Folder, "."},
                                {ManifestKind::File, "Brindle2"},
                                {ManifestKind::File, "UninstallBR2"},
                                {ManifestKind::Folder, "images"},
                                {ManifestKind::Folder, "images/Level1"},
                                {ManifestKind::File, "images/Level1/Pic1.bmp"},
                                {ManifestKind::Folder, "help"},
                                {ManifestKind::File, "help/main.htm"}},
                               {menu}};
    WriteManifest();
    // Two values under the uninstall key, so a test can tell that the key goes as a whole and not
    // just one value of it.
    ASSERT_TRUE(Store(common::kUninstallKey, common::kUninstallStringValue, folder + "UninstallBR2"));
    ASSERT_TRUE(Store(common::kUninstallKey, common::kDisplayNameValue, "Brindle 2"));
    // The stored path names this very folder, so by default a run counts the menu entry and the
    // settings as this installation's own and removes them.
    ASSERT_TRUE(Store(common::kSettingsKey, "Path", folder));
    ASSERT_TRUE(Store(common::kSettingsKey, "Difficulty", "2"));
    ASSERT_TRUE(Store(common::kSettingsKey, "Sound", "0"));
    ASSERT_TRUE(Store(common::kSettingsKey, "Relaxed", "1"));
    ASSERT_TRUE(Store(common::kSettingsKey, "Language", "de"));
    for (const std::string& name : LeaderBoardValues()) ASSERT_TRUE(Store(common::kSettingsKey, name, "1"));
  }

  // The uninstaller reads the list from the disk, so a test that changes the manifest member must
  // call this again before RunFrom.
  void WriteManifest() { WriteFile(folder + install::kManifestFile, install::FormatManifest(manifest)); }

  // Each run gets a new Uninstaller, as each start of the program does; nothing is carried over
  // but the disk, the store and the scripted boxes.
  int RunFrom(const std::string& programFolder) { return Uninstaller(programFolder).Run(); }

  // Stands before folder and menu because their initialisers use it, and members are initialised
  // in the order of their declaration.
  testsupport::PrivateWorld temp;
  testsupport::ScriptedBoxes boxes;
  platform::ScopedMessageBoxes scopedBoxes{boxes};
  // The doubled separator of an installation into a drive's root stays as the store has it.
  const std::string folder = temp / "games//Brindle 2/";
  // Has no slash at its end. The uninstaller compares the listed menu folder as text with the path
  // it joins itself, once it has cut trailing slashes.
  const std::string menu = temp / "share/applications/Brindle 2";
  InstallManifest manifest;
};

// The parameter is the player's answer to the leader board question: true keeps the scores and
// names, false deletes them. All other checks must hold for both.
class KeepLeaderBoardTest : public UninstallerTest, public ::testing::WithParamInterface<bool> {};

TEST_P(KeepLeaderBoardTest, RemovesExactlyWhatWasInstalledAndKeepsThePlayersFiles) {
  const bool keep = GetParam();
  // This file is not on the list, so images cannot be emptied and stays, and with it the
  // installation folder around it. Level1 and help hold installed files alone and must go.
  WriteFile(folder + "images/my-picture.bmp", "the player's");
  // The answers are given in the order of the questions: first the removal, then the leader board.
  boxes.answers = {platform::IDYES, keep ? platform::IDYES : platform::IDNO};

  // This spells the folder with one separator where the stored path has two. The plan must still
  // see one place, or it would take the stored path for a later installation and keep the menu
  // entry and settings.
  EXPECT_EQ(RunFrom(temp / "games/Brindle 2"), 0);

  EXPECT_TRUE(Exists(folder + "images/my-picture.bmp"));
  EXPECT_FALSE(Exists(folder + "images/Level1"));
  EXPECT_FALSE(Exists(folder + "help"));
  EXPECT_FALSE(Exists(folder + "Brindle2"));
  // A folder kept for the player's files is no failure, so the list itself still goes and the
  // status is 0.
  EXPECT_FALSE(Exists(folder + install::kManifestFile));
  EXPECT_FALSE(Exists(menu));
  // The folder above the game's menu folder is shared with other programs and must outlast it.
  EXPECT_TRUE(Exists(temp / "share/applications"));
  for (const char* name : kChoiceValues) EXPECT_EQ(Stored(common::kSettingsKey, name), "<missing>") << name;
  EXPECT_EQ(Stored(common::kUninstallKey, common::kUninstallStringValue), "<missing>");
  EXPECT_EQ(Stored(common::kUninstallKey, "DisplayName"), "<missing>");
  for (const std::string& name : LeaderBoardValues()) {
    EXPECT_EQ(Stored(common::kSettingsKey, name), keep ? "1" : "<missing>") << name;
  }
  ASSERT_EQ(boxes.Texts().size(), 3u);
  // Found beside the program, so named as the program's folder is.
  EXPECT_EQ(boxes.Texts()[0], "Do you want to remove 'Brindle 2' from " + Quoted(temp / "games/Brindle 2/") + "?");
  EXPECT_NE(boxes.Texts()[1].find("keep the leader board"), std::string::npos);
  EXPECT_EQ(boxes.Texts()[2].rfind("'Brindle 2' has been removed.", 0), 0u) << boxes.Texts()[2];
  EXPECT_NE(boxes.Texts()[2].find(platform::IsolatedPath(temp / "games/Brindle 2/images") + "\n"), std::string::npos)
      << boxes.Texts()[2];
}

INSTANTIATE_TEST_SUITE_P(Both, KeepLeaderBoardTest, ::testing::Bool());

TEST_F(UninstallerTest, RemovesTheWholeFolderWhenNothingWasAdded) {
  boxes.answers = {platform::IDYES, platform::IDYES};
  EXPECT_EQ(RunFrom(folder), 0);
  EXPECT_FALSE(Exists(temp / "games/Brindle 2"));
  EXPECT_TRUE(Exists(temp / "games"));
  // Compared whole, not by its beginning: with nothing kept, changed or failed, no further
  // paragraph may follow the sentence.
  EXPECT_EQ(boxes.Texts().back(), "'Brindle 2' has been removed.");
}

// Declining is a proper end and not an error, hence status 0. The single box shows that neither
// the leader board question nor a report follows a No.
TEST_F(UninstallerTest, AnsweringNoChangesNothing) {
  boxes.answers = {platform::IDNO};
  EXPECT_EQ(RunFrom(folder), 0);
  EXPECT_TRUE(Exists(folder + "images/Level1/Pic1.bmp"));
  EXPECT_TRUE(Exists(menu + "/Brindle2.desktop"));
  EXPECT_EQ(Stored(common::kSettingsKey, "Path"), folder);
  EXPECT_EQ(boxes.Texts().size(), 1u);
}

// No list stands beside the program here, so the first lookup fails and the stored path, doubled
// separator included, has to lead to the installation.
TEST_F(UninstallerTest, StartedElsewhereItFindsTheInstallationThroughTheStore) {
  boxes.answers = {platform::IDYES, platform::IDYES};
  EXPECT_EQ(RunFrom(temp / "elsewhere"), 0);
  EXPECT_FALSE(Exists(folder));
  EXPECT_EQ(Stored(common::kSettingsKey, "Path"), "<missing>");
}

TEST_F(UninstallerTest, WithoutAnInstallationItSaysSoAndRemovesNothing) {
  // Points the store at a folder without a list, so both lookups fail although an installation
  // stands in games. The uninstaller must not go looking for it further.
  ASSERT_TRUE(Store(common::kSettingsKey, "Path", temp / "elsewhere/"));
  EXPECT_EQ(RunFrom(temp / "elsewhere"), 1);
  ASSERT_EQ(boxes.Texts().size(), 1u);
  EXPECT_EQ(boxes.Texts()[0].rfind("No installation of 'Brindle 2' was found", 0), 0u);
  EXPECT_TRUE(Exists(folder + "Brindle2"));
}

TEST_F(UninstallerTest, ADamagedListRemovesNothing) {
  // Seen from the installation folder, the two steps up lead to the test's root, so the entry
  // names the real file written on the next line. The whole list has to be refused: even Brindle2,
  // which did come with the installation, must stay.
  WriteFile(folder + install::kManifestFile, "version 1\nfile ../../elsewhere/precious\n");
  WriteFile(temp / "elsewhere/precious", "keep me");
  EXPECT_EQ(RunFrom(folder), 1);
  ASSERT_EQ(boxes.Texts().size(), 1u);
  EXPECT_NE(boxes.Texts()[0].find("cannot be used"), std::string::npos);
  EXPECT_TRUE(Exists(temp / "elsewhere/precious"));
  EXPECT_TRUE(Exists(folder + "Brindle2"));
}

TEST_F(UninstallerTest, AGameRunningFromTheInstallationIsWarnedOf) {
  // The installed program is a real one, running.
  const std::string program = folder + "Brindle2";
  ASSERT_EQ(::unlink(program.c_str()), 0);
  // A copy of a system program under the installed name, with the execute bits set so that the
  // child can start it.
  WriteFile(program, testsupport::ReadFile("/bin/sleep"), 0755);
  const pid_t game = ::fork();
  // If the program cannot be started, _exit ends the child at once; otherwise it would go on
  // running the test's own code as a second process.
  if (game == 0) {
    ::execl(program.c_str(), "Brindle2", "30", static_cast<char*>(nullptr));
    ::_exit(127);
  }
  // A failed fork gives -1, and kill with -1 would signal all processes the test may reach, so the
  // test has to stop here.
  ASSERT_GT(game, 0);
  // Until the child runs the program, it runs the test's.
  for (int tries = 0; tries < 1000 && !platform::IsProgramRunning(program); ++tries) ::usleep(1000);
  boxes.answers = {platform::IDNO};
  // The child has to be alive during this call, since the running game is looked for when the
  // question is put; it is killed afterwards.
  EXPECT_EQ(RunFrom(folder), 0);
  ::kill(game, SIGKILL);
  ::waitpid(game, nullptr, 0);
  ASSERT_EQ(boxes.Texts().size(), 1u);
  EXPECT_EQ(boxes.Texts()[0], "'Brindle 2' is running from " + Quoted(folder) +
                                  ": quit the game first, or it goes on without its files.\n\n"
                                  "Do you want to remove 'Brindle 2' from " +
                                  Quoted(folder) + "?");
  EXPECT_TRUE(Exists(program));
}

TEST_F(UninstallerTest, AListThatIsNoFileRemovesNothingAndSaysWhyAtOnce) {
  // A FIFO would wait for a writer for ever; a link to a device would read without end.
  const std::string list = folder + install::kManifestFile;
  // The make functions return the system call's own result, 0 for success. The reason is the text
  // the message must give in brackets.
  const struct {
    const char* what;
    std::function<int()> make;
    const char* reason;
  } cases[] = {
      {"fifo", [&] { return ::mkfifo(list.c_str(), 0644); }, "it is not a regular file"},
      {"link", [&] { return ::symlink("/dev/zero", list.c_str()); }, "it is a link, not a file"},
  };
  for (const auto& c : cases) {
    // Clears the name for the new entry: in the first round the list from SetUp, in the second the
    // FIFO, which the refused run left in place.
    ASSERT_EQ(::unlink(list.c_str()), 0) << c.what;
    ASSERT_EQ(c.make(), 0) << c.what;
    // A correct run asks nothing. The two Yes answers are there so that a run that wrongly went on
    // to ask would also remove, and the checks below would show it.
    boxes.answers = {platform::IDYES, platform::IDYES};
    EXPECT_EQ(RunFrom(folder), 1) << c.what;
    // Shows too that such a list still counts as found; otherwise the message would say that there
    // is no installation.
    EXPECT_EQ(boxes.Texts().back(), "The list of installed files " + Quoted(list) + " cannot be read (" + c.reason +
                                        "), so nothing was removed.");
    EXPECT_TRUE(Exists(folder + "Brindle2")) << c.what;
    EXPECT_TRUE(Exists(menu + "/Brindle2.desktop")) << c.what;
  }
}

TEST_F(UninstallerTest, AMenuFolderThatIsNotTheGamesOwnIsLeftAlone) {
  // Another folder of the same name, named by the list; then the game's own name made a link to it.
  const std::string theirs = temp / "elsewhere/Brindle 2";
  ASSERT_EQ(platform::MakeFolderPath(theirs), std::nullopt);
  WriteFile(theirs + "/Brindle2.desktop", "theirs");
  WriteFile(theirs + "/Brindle2.png", "theirs");
  // In the first case the list names a foreign path; in the second it names the right path, but a
  // link to the foreign folder stands there. The last field is the end of the message's sentence,
  // after "is not".
  const struct {
    const char* what;
    std::function<void()> arrange;
    std::string named;
    std::string why;
  } cases[] = {
      {"another folder", [] {}, theirs, "the game's own, " + Quoted(menu)},
      {"a link",
       [&] {
         // The real folder must go before a link can take its name.
         testsupport::RemoveTree(menu);
         ASSERT_EQ(::symlink(theirs.c_str(), menu.c_str()), 0);
       },
       menu, "a folder of its own"},
  };
  for (const auto& c : cases) {
    // The previous round removed the installation, so it is built again. This also resets the
    // manifest, which is why the menu folder is changed and written after it.
    SetUp();
    c.arrange();
    manifest.menuFolders = {c.named};
    WriteManifest();
    boxes.answers = {platform::IDYES, platform::IDYES};
    // A menu folder left alone is told as a note, not counted as a failure, so the status stays 0.
    EXPECT_EQ(RunFrom(folder), 0) << c.what;
    EXPECT_TRUE(Exists(theirs + "/Brindle2.desktop")) << c.what;
    EXPECT_TRUE(Exists(theirs + "/Brindle2.png")) << c.what;
    EXPECT_NE(
        boxes.Texts().back().find("The menu folder " + Quoted(c.named) +
                                  " named in the list of installed files is not " + c.why + ", and was left alone."),
        std::string::npos)
        << boxes.Texts().back();
    ::unlink(menu.c_str());
  }
}

TEST_F(UninstallerTest, ALaterInstallationElsewhereKeepsItsSettingsAndMenuEntry) {
  // The path differs from the folder being removed, which is all that marks a later installation;
  // none needs to stand there. The list beside the program is found first, so the run still
  // removes the older one.
  ASSERT_TRUE(Store(common::kSettingsKey, "Path", temp / "elsewhere/Brindle 2/"));
  // The No to keeping the leader board has no effect here: the settings belong to the other
  // installation, so Name1 must survive.
  boxes.answers = {platform::IDYES, platform::IDNO};
  EXPECT_EQ(RunFrom(folder), 0);
  EXPECT_FALSE(Exists(folder));
  EXPECT_TRUE(Exists(menu + "/Brindle2.desktop"));
  EXPECT_EQ(Stored(common::kSettingsKey, "Difficulty"), "2");
  EXPECT_EQ(Stored(common::kSettingsKey, "Name1"), "1");
  EXPECT_NE(boxes.Texts().back().find("now belong to the installation in"), std::string::npos);
}

TEST_F(UninstallerTest, WhatCannotBeRemovedIsReportedAndTheListKept) {
  // A name the file system refuses, and a store that cannot be opened.
  manifest.entries.push_back({ManifestKind::File, std::string(300, 'x')});
  WriteManifest();
  // Set after SetUp has stored its values, and pointing at a folder where a store is expected. The
  // list beside the program is enough to find the installation, and with no path to read, the run
  // takes the settings for its own and tries to remove them.
  ScopedEnv brokenStore("BRINDLE_REGISTRY", temp / "elsewhere");
  boxes.answers = {platform::IDYES, platform::IDNO};

  EXPECT_EQ(RunFrom(folder), 1);
  // The over-long name failed, so the list is kept for another run, while the entries that could
  // be removed, such as Brindle2, are gone.
  EXPECT_TRUE(Exists(folder + install::kManifestFile));
  EXPECT_FALSE(Exists(folder + "Brindle2"));
  const std::string report = boxes.Texts().back();
  EXPECT_EQ(report.rfind("'Brindle 2' has been removed, except for what follows:", 0), 0u) << report;
  // The path is isolated twice: once by itself within "path: reason", and once more as that whole
  // text becomes a line of the report.
  EXPECT_NE(report.find("\n" + platform::IsolatedPath(platform::IsolatedPath(folder + std::string(300, 'x')) +
                                                      ": the name is too long")),
            std::string::npos)
      << report;
  EXPECT_NE(report.find("The setting " + platform::Isolated("Software\\Brindle2\\Path") + " in " +
                        Quoted(temp / "elsewhere") + " could not be removed."),
            std::string::npos)
      << report;
}

}  // namespace
}  // namespace uninstaller
