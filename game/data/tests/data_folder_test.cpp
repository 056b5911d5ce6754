// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/data/data_folder.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/dialog_template.h"
#include "platform/files/directory.h"
#include "platform/services.h"
#include "platform/translation.h"
#include "tests/support/temp_folder.h"
#include "tests/support/widget_support.h"

namespace game {
namespace {

using testsupport::TempFolder;
using testsupport::WriteFile;

// What a folder holds of the game's files.
enum class Holds { Nothing, Both, ImagesOnly, SoundsAsFile };

void Lay(const std::string& folder, Holds holds) {
  platform::MakeFolderPath(folder);
  if (holds == Holds::Nothing) return;
  platform::MakeFolderPath(folder + "/images/Level1");
  if (holds == Holds::Both) platform::MakeFolderPath(folder + "/Sounds");
  if (holds == Holds::SoundsAsFile) WriteFile(folder + "/Sounds", "not a folder");
}

// A machine with a working folder, the program's folder and the share folder
// a system-wide install uses, laid out as the build installs them.
struct Machine {
  TempFolder temp;
  std::string working = temp / "home/ada";
  std::string program = temp / BRINDLE_INSTALL_BINDIR;
  std::string share = temp / BRINDLE_INSTALL_DATADIR;
};

struct LookupCase {
  const char* name;
  Holds working, program, share;
  const char* found;  // "working", "program", "share" or "" for none
};

class DataLookupTest : public testing::TestWithParam<LookupCase> {
 protected:
  void TearDown() override { SetDataFolder(""); }
};

TEST_P(DataLookupTest, FirstFolderHoldingImagesAndSoundsIsUsedElseOneBoxSaysWhereItLooked) {
  const LookupCase& c = GetParam();
  Machine machine;
  Lay(machine.working, c.working);
  Lay(machine.program, c.program);
  Lay(machine.share, c.share);
  testsupport::TestEnvironment world;
  const testsupport::ScriptedBoxes& boxes = world.boxes;

  LocateGameData(machine.working, machine.program);

  const std::string expected = std::string(c.found) == "working"   ? machine.working
                               : std::string(c.found) == "program" ? machine.program
                               : std::string(c.found) == "share"   ? machine.share
                                                                   : "";
  EXPECT_EQ(DataFolder(), expected);
  if (expected.empty()) {
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, MissingDataMessage({machine.working, machine.program, machine.share}));
    EXPECT_EQ(boxes.shown[0].flags, platform::MB_OK | platform::MB_ICONWARNING);
    // Nothing found: the names stay as written, so every picture is a blank face.
    EXPECT_EQ(DataFile("images/Level1/Pic1.bmp"), "images/Level1/Pic1.bmp");
  } else {
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(DataFile("Sounds/woo.wav"), expected + "/Sounds/woo.wav");
  }
}

INSTANTIATE_TEST_SUITE_P(
    Table, DataLookupTest,
    testing::Values(LookupCase{"started_by_the_menu_shortcut", Holds::Both, Holds::Both, Holds::Both, "working"},
                    LookupCase{"started_from_elsewhere", Holds::Nothing, Holds::Both, Holds::Both, "program"},
                    LookupCase{"system_wide_install", Holds::Nothing, Holds::Nothing, Holds::Both, "share"},
                    LookupCase{"half_a_folder_is_passed_over", Holds::ImagesOnly, Holds::SoundsAsFile, Holds::Both,
                               "share"},
                    LookupCase{"nowhere", Holds::ImagesOnly, Holds::Nothing, Holds::Nothing, ""}),
    [](const testing::TestParamInfo<LookupCase>& info) { return std::string(info.param.name); });

TEST(DataFolderCandidatesTest, EachFolderOnceWrittenPlainly) {
  // Started from the medium, the working folder is the program's.
  const std::vector<std::string> medium = DataFolderCandidates("/opt/b/Data/", "/opt/b/Data");
  ASSERT_EQ(medium.size(), 2u);
  EXPECT_EQ(medium[0], "/opt/b/Data");
  EXPECT_EQ(medium[1].find(".."), std::string::npos) << medium[1];
  // A working folder that was removed cannot be named: only the program's side is tried.
  EXPECT_EQ(DataFolderCandidates("", "/usr/games").size(), 2u);
}

TEST(MissingDataMessageTest, NamesEveryFolderLookedIn) {
  const std::string text = MissingDataMessage({"/home/ada", "/usr/games", "/usr/share/games/brindle"});
  EXPECT_NE(text.find("\"images\" and \"Sounds\""), std::string::npos) << text;
  // Each folder kept apart from the direction of the sentence around it.
  EXPECT_NE(text.find("\n\u2068/home/ada\u2069\n\u2068/usr/games\u2069\n\u2068/usr/share/games/brindle\u2069\n"),
            std::string::npos)
      << text;
}

// The help page in the language in use: its own, else its base language's, else English.
struct HelpCase {
  const char* language;
  std::vector<std::string> laid;  // below help/; a name ending in "/" is a folder
  const char* expected;
};

class HelpPageTest : public testing::TestWithParam<HelpCase> {};

TEST_P(HelpPageTest, TheLanguagesOwnPageElseItsBaseLanguagesElseEnglish) {
  const HelpCase& c = GetParam();
  TempFolder temp;
  // Written as the installer stores its folder, with the separator at its end.
  const std::string folder = temp / "Brindle 2/";
  platform::MakeFolderPath(folder + "help");
  for (const std::string& name : c.laid) {
    if (name.ends_with('/')) {
      platform::MakeFolderPath(folder + "help/" + name);
    } else {
      WriteFile(folder + "help/" + name, "<html></html>");
    }
  }
  platform::UseLanguage(c.language);
  EXPECT_EQ(HelpPage(folder), folder + "/help/" + c.expected);
  platform::UseLanguage("en");
}

INSTANTIATE_TEST_SUITE_P(Languages, HelpPageTest,
                         testing::Values(HelpCase{"de", {"main.htm", "main.de.htm"}, "main.de.htm"},
                                         HelpCase{"pt_BR", {"main.htm", "main.pt.htm"}, "main.pt.htm"},
                                         HelpCase{
                                             "pt_BR", {"main.htm", "main.pt.htm", "main.pt_BR.htm"}, "main.pt_BR.htm"},
                                         HelpCase{"ru", {"main.htm", "main.de.htm"}, "main.htm"},
                                         HelpCase{"en", {"main.htm", "main.de.htm", "main.en.htm"}, "main.htm"},
                                         HelpCase{"zh_CN", {"main.htm", "main.zh_CN.htm/"}, "main.htm"}));

}  // namespace
}  // namespace game
