// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/leaderboard/rules/leader_board_rules.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "common/store_names.h"
#include "tests/support/memory_settings.h"

namespace {

using game::leaderboard::LeaderBoard;
using testsupport::MemorySettings;
using Values = MemorySettings::Values;

// The game's key holding `values`.
MemorySettings GameKey(Values values) { return MemorySettings({{common::kSettingsKey, std::move(values)}}); }

// Both lists run from place 1 to place 5 and must hold at least five texts, since they are indexed
// unchecked. Scores are texts so that a case can store damaged ones.
Values Table(std::vector<std::string> scores, std::vector<std::string> names) {
  Values values;
  for (int place = 1; place <= 5; ++place) {
    values[common::kHighScoreValues[place - 1]] = scores[place - 1];
    values[common::kNameValues[place - 1]] = names[place - 1];
  }
  return values;
}

const Values kFull = Table({"500", "400", "300", "200", "100"}, {"Ada", "Bo", "Cy", "Di", "Ed"});

// One finished game: what the key holds before, the score reached, whether a name is asked for,
// and all that the key must hold afterwards.
struct UpdateCase {
  const char* name;
  Values stored;
  int score;
  bool asksName;
  Values written;
};

class UpdateLeaderBoardTest : public testing::TestWithParam<UpdateCase> {};

TEST_P(UpdateLeaderBoardTest, InsertsAtTheEarnedPlaceAndWritesTheWholeTableBackNormalised) {
  MemorySettings store = GameKey(GetParam().stored);
  int asked = 0;
  const bool written = game::leaderboard::UpdateLeaderBoard(store, GetParam().score, [&] {
    ++asked;
    return std::string("Nia");
  });
  EXPECT_TRUE(written);
  EXPECT_EQ(asked, GetParam().asksName ? 1 : 0);
  // Compares the whole key, so a missing or extra value fails as well as a wrong one.
  EXPECT_EQ(store.keys[common::kSettingsKey], GetParam().written);
}

// A score takes the first place whose score is strictly lower, so 300 passes the stored 300 and
// lands fourth, and 0 earns nothing in a table of zeros. The damaged scores read as 42, 0, 0, 7,
// 0; a 1 goes in second, at the first 0, and the rest move down unsorted, which leaves the 7 in
// place 5 and drops "E".
INSTANTIATE_TEST_SUITE_P(
    Table, UpdateLeaderBoardTest,
    testing::Values(
        UpdateCase{"NoKeyScoreZero", {}, 0, false, Table({"0", "0", "0", "0", "0"}, {"", "", "", "", ""})},
        UpdateCase{"NoKeyPositiveScore", {}, 40, true, Table({"40", "0", "0", "0", "0"}, {"Nia", "", "", "", ""})},
        UpdateCase{"EqualScoreGoesBelow", kFull, 300, true,
                   Table({"500", "400", "300", "300", "200"}, {"Ada", "Bo", "Cy", "Nia", "Di"})},
        UpdateCase{"EqualToLastEarnsNothing", kFull, 100, false, kFull},
        UpdateCase{"BestScoreMovesAllDown", kFull, 501, true,
                   Table({"501", "500", "400", "300", "200"}, {"Nia", "Ada", "Bo", "Cy", "Di"})},
        UpdateCase{"NegativeBelowZeros", {}, -5, false, Table({"0", "0", "0", "0", "0"}, {"", "", "", "", ""})},
        UpdateCase{"NegativeThatEarnsAPlace", Table({"-20", "-30", "-40", "-50", "-60"}, {"A", "B", "C", "D", "E"}),
                   -25, true, Table({"-20", "-25", "-30", "-40", "-50"}, {"A", "Nia", "B", "C", "D"})},
        UpdateCase{"DamagedScoresNormalised", Table({" 42xyz", "abc", "", "+7", "-0"}, {"A", "B", "C", "D", "E"}), 1,
                   true, Table({"42", "1", "0", "0", "7"}, {"A", "Nia", "B", "C", "D"})},
        UpdateCase{"HugeScoreClamped", Table({"99999999999", "0", "0", "0", "0"}, {"Max", "", "", "", ""}), 0, false,
                   Table({"2147483647", "0", "0", "0", "0"}, {"Max", "", "", "", ""})}),
    [](const testing::TestParamInfo<UpdateCase>& info) { return std::string(info.param.name); });

// A score of 450 would change places 2 to 5, but the write of Name3 fails. WriteLeaderBoard still
// tries the values after it and returns false, and the transaction then has to leave the key as it
// was.
TEST(UpdateLeaderBoardTest, OneFailedWriteKeepsNoneOfTheTable) {
  MemorySettings store = GameKey(kFull);
  store.failing = {MemorySettings::Path(common::kSettingsKey, "Name3")};
  EXPECT_FALSE(game::leaderboard::UpdateLeaderBoard(store, 450, [] { return std::string("Nia"); }));
  std::vector<std::string> written;
  // Each recorded write is cut at its "=", leaving the path, because only the order of the writes
  // is compared here.
  for (const std::string& write : store.writes) written.push_back(write.substr(0, write.find('=')));
  std::vector<std::string> inOrder;
  for (const char* name : {"Highscore1", "Highscore2", "Highscore3", "Highscore4", "Highscore5", "Name1", "Name2",
                           "Name3", "Name4", "Name5"}) {
    inOrder.push_back(MemorySettings::Path(common::kSettingsKey, name));
  }
  // All ten are expected, scores before names, with the failed Name3 and the two names after it
  // among them.
  EXPECT_EQ(written, inOrder);
  EXPECT_EQ(store.keys[common::kSettingsKey], kFull);
}

// In the table read first, 350 would take place 3. The callback runs between that read and the
// transaction, which reads again and finds 450 and 400 above it, so "Nia" goes in at place 4 and
// "Di" drops out.
TEST(UpdateLeaderBoardTest, AGameThatEndedWhileTheNameWasTypedKeepsItsEntry) {
  MemorySettings store = GameKey(kFull);
  EXPECT_TRUE(game::leaderboard::UpdateLeaderBoard(store, 350, [&] {
    // Another copy of the game writes its entry while this one asks the name.
    store.keys[common::kSettingsKey] = Table({"500", "450", "400", "300", "200"}, {"Ada", "Oz", "Bo", "Cy", "Di"});
    return std::string("Nia");
  }));
  EXPECT_EQ(store.keys[common::kSettingsKey],
            Table({"500", "450", "400", "350", "300"}, {"Ada", "Oz", "Bo", "Nia", "Cy"}));
}

TEST(ReadLeaderBoardTest, ScoresStartAtZeroAndUnreadableNamesKeepTheShownText) {
  MemorySettings store = GameKey({{"Highscore2", "70"}, {"Name1", "Zed"}, {"Name4", ""}});
  LeaderBoard shown;
  // The 9 and "Shown" are marks: a 9 left afterwards would mean that a missing score kept its old
  // value.
  for (auto& entry : shown) entry = {9, "Shown"};
  game::leaderboard::ReadLeaderBoard(store, shown);
  // Missing scores become 0 while missing names stay "Shown". Name4 is stored as an empty text,
  // which counts as read and so replaces the shown name.
  EXPECT_EQ(shown, (LeaderBoard{{{0, "Zed"}, {70, "Shown"}, {0, "Shown"}, {0, ""}, {0, "Shown"}}}));
}

}  // namespace
