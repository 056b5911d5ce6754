#include "game/leaderboard/rules/leader_board_rules.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using leaderboard::LeaderBoard;
using Values = std::map<std::string, std::string>;

// The game's key as a map of value names to texts; an absent name fails to read.
class FakeStore : public leaderboard::ValueStore {
 public:
  explicit FakeStore(Values stored = {}) : values(std::move(stored)) {}

  bool ReadString(std::string_view valueName, std::string& text) override {
    const auto found = values.find(std::string(valueName));
    if (found == values.end()) return false;
    text = found->second;
    return true;
  }
  bool WriteString(std::string_view valueName, std::string_view text) override {
    writes.emplace_back(valueName);
    if (failingWrites.contains(std::string(valueName))) return false;
    values[std::string(valueName)] = text;
    return true;
  }
  // All or nothing, as the real store's transactions are.
  bool Transact(const std::function<bool()>& body) override {
    const Values before = values;
    if (body()) return true;
    values = before;
    return false;
  }

  Values values;
  std::vector<std::string> writes;
  std::set<std::string> failingWrites;
};

Values Table(std::vector<std::string> scores, std::vector<std::string> names) {
  Values values;
  for (int place = 1; place <= 5; ++place) {
    values[leaderboard::ScoreValueName(place)] = scores[place - 1];
    values[leaderboard::NameValueName(place)] = names[place - 1];
  }
  return values;
}

const Values kFull = Table({"500", "400", "300", "200", "100"}, {"Ada", "Bo", "Cy", "Di", "Ed"});

struct UpdateCase {
  const char* name;
  Values stored;
  int score;
  bool asksName;
  Values written;
};

class UpdateLeaderBoardTest : public testing::TestWithParam<UpdateCase> {};

TEST_P(UpdateLeaderBoardTest, InsertsAtTheEarnedPlaceAndWritesTheWholeTableBackNormalised) {
  FakeStore store(GetParam().stored);
  int asked = 0;
  const bool written = leaderboard::UpdateLeaderBoard(store, GetParam().score, [&] {
    ++asked;
    return std::string("Nia");
  });
  EXPECT_TRUE(written);
  EXPECT_EQ(asked, GetParam().asksName ? 1 : 0);
  EXPECT_EQ(store.values, GetParam().written);
}

INSTANTIATE_TEST_SUITE_P(
    Table, UpdateLeaderBoardTest,
    testing::Values(
        UpdateCase{"NoKeyScoreZero", {}, 0, false, Table({"0", "0", "0", "0", "0"}, {"", "", "", "", ""})},
        UpdateCase{
            "NoKeyPositiveScore", {}, 40, true, Table({"40", "0", "0", "0", "0"}, {"Nia", "", "", "", ""})},
        UpdateCase{"EqualScoreGoesBelow", kFull, 300, true,
                   Table({"500", "400", "300", "300", "200"}, {"Ada", "Bo", "Cy", "Nia", "Di"})},
        UpdateCase{"EqualToLastEarnsNothing", kFull, 100, false, kFull},
        UpdateCase{"BestScoreMovesAllDown", kFull, 501, true,
                   Table({"501", "500", "400", "300", "200"}, {"Nia", "Ada", "Bo", "Cy", "Di"})},
        UpdateCase{
            "NegativeBelowZeros", {}, -5, false, Table({"0", "0", "0", "0", "0"}, {"", "", "", "", ""})},
        UpdateCase{"NegativeThatEarnsAPlace",
                   Table({"-20", "-30", "-40", "-50", "-60"}, {"A", "B", "C", "D", "E"}), -25, true,
                   Table({"-20", "-25", "-30", "-40", "-50"}, {"A", "Nia", "B", "C", "D"})},
        UpdateCase{"DamagedScoresNormalised",
                   Table({" 42xyz", "abc", "", "+7", "-0"}, {"A", "B", "C", "D", "E"}), 1, true,
                   Table({"42", "1", "0", "0", "7"}, {"A", "Nia", "B", "C", "D"})},
        UpdateCase{"HugeScoreClamped", Table({"99999999999", "0", "0", "0", "0"}, {"Max", "", "", "", ""}), 0,
                   false, Table({"2147483647", "0", "0", "0", "0"}, {"Max", "", "", "", ""})}),
    [](const testing::TestParamInfo<UpdateCase>& info) { return std::string(info.param.name); });

TEST(UpdateLeaderBoardTest, OneFailedWriteKeepsNoneOfTheTable) {
  FakeStore store(kFull);
  store.failingWrites = {"Name3"};
  EXPECT_FALSE(leaderboard::UpdateLeaderBoard(store, 450, [] { return std::string("Nia"); }));
  EXPECT_EQ(store.writes,
            (std::vector<std::string>{"Highscore1", "Highscore2", "Highscore3", "Highscore4", "Highscore5",
                                      "Name1", "Name2", "Name3", "Name4", "Name5"}));
  EXPECT_EQ(store.values, kFull);
}

TEST(UpdateLeaderBoardTest, AGameThatEndedWhileTheNameWasTypedKeepsItsEntry) {
  FakeStore store(kFull);
  leaderboard::UpdateLeaderBoard(store, 350, [&] {
    // Another copy of the game writes its entry while this one asks the name.
    store.values = Table({"500", "450", "400", "300", "200"}, {"Ada", "Oz", "Bo", "Cy", "Di"});
    return std::string("Nia");
  });
  EXPECT_EQ(store.values, Table({"500", "450", "400", "350", "300"}, {"Ada", "Oz", "Bo", "Nia", "Cy"}));
}

TEST(ReadLeaderBoardTest, ScoresStartAtZeroAndUnreadableNamesKeepTheShownText) {
  FakeStore store({{"Highscore2", "70"}, {"Name1", "Zed"}, {"Name4", ""}});
  LeaderBoard shown;
  for (auto& entry : shown) entry = {9, "Shown"};
  leaderboard::ReadLeaderBoard(store, shown);
  EXPECT_EQ(shown, (LeaderBoard{{{0, "Zed"}, {70, "Shown"}, {0, "Shown"}, {0, ""}, {0, "Shown"}}}));
}

}  // namespace
