// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/shell/rules/game_flow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

using game::BoardOutcome;
using game::BoardSetup;
using game::GameFlow;
using game::State;

using Board = std::function<BoardOutcome(const BoardSetup&)>;

// Plays whole games through GameFlow without a window and checks what it asks for. Play carries
// out the steps in a loop, calls a Board function where a board would run, and logs sounds,
// boards, banners and the reload as text. The tests compare that log, the setups handed to the
// boards and the flow's final values with what they expect. TimeFactor is checked from a table,
// and calls out of turn are made on the flow directly.
std::string Position(const BoardSetup& setup) {
  return std::to_string(setup.level) + "." + std::to_string(setup.stage);
}

// The board finds every pair; the final board's leader-board step also sets quitRequested.
BoardOutcome Cleared(const BoardSetup& setup) {
  // Ten points a board make the score count the cleared boards: a quit on 4.2 comes after 16 of
  // them, so the flow is left with 160.
  const int score = setup.score + 10;
  // The high score moves only once the score passes it: with a leader at 777, a score of 10 leaves
  // it at 777.
  return {Position(setup) == "4.5", false, true, score, setup.lives, std::max(setup.highScore, score)};
}

// What the main window does for one game, with `board` standing in for the board window.
struct Game {
  std::vector<std::string> log;
  std::vector<BoardSetup> boards;
};

Game Play(GameFlow& flow, int leaderTopScore, int difficulty, const Board& board) {
  Game game;
  game::Step step = flow.Start(leaderTopScore, difficulty);
  // A pass through the loop logs at least one entry, so the limit ends a flow that fails to reach
  // Idle. A full game needs only 26 entries.
  while (step.state != State::Idle && game.log.size() < 1000) {
    // Logged ahead of the step's own entry, so the sound for a new level stands before "board
    // 2.1".
    if (!step.sound.empty()) game.log.push_back("sound " + std::string(step.sound));
    switch (step.state) {
      case State::Board:
        game.log.push_back("board " + Position(step.board));
        game.boards.push_back(step.board);
        step = flow.BoardClosed(board(step.board));
        break;
      case State::GameOverBanner:
        game.log.push_back("game over banner");
        step = flow.BannerClosed();
        break;
      case State::Completed:
        game.log.push_back("completed banner");
        step = flow.BannerClosed();
        break;
      case State::Ending:
        game.log.push_back("reload");
        step = flow.LeaderBoardReloaded();
        break;
      case State::Idle: break;
    }
  }
  return game;
}

// Only the first list gets the "board " prefix. Entries in `then` are taken as they are, so boards
// listed there must be written out in full.
std::vector<std::string> BoardsThen(std::vector<std::string> boards, std::vector<std::string> then) {
  std::vector<std::string> log;
  for (const std::string& position : boards) log.push_back("board " + position);
  log.insert(log.end(), then.begin(), then.end());
  return log;
}

// Cleared boards up to `position`, where the board gives `outcome` (score, lives
// and high score of the setup unless the outcome sets them).
Board ClearedUntil(const std::string& position, BoardOutcome outcome) {
  // The captures are copies, so the returned function stays valid after the caller's position
  // string is gone.
  return [=](const BoardSetup& setup) { return Position(setup) == position ? outcome : Cleared(setup); };
}

TEST(GameFlowTest, ClearingEveryBoardPlaysTheTwentyBoardsInOrderAndCompletes) {
  GameFlow flow;
  const Game game = Play(flow, 0, 3, Cleared);

  const std::vector<std::string> expected =
      BoardsThen({"1.1", "1.2", "1.3", "1.4", "1.5"},
                 {"sound Sounds/next.wav", "board 2.1",        "board 2.2", "board 2.3", "board 2.4", "board 2.5",
                  "sound Sounds/next.wav", "board 3.1",        "board 3.2", "board 3.3", "board 3.4", "board 3.5",
                  "sound Sounds/next.wav", "board 4.1",        "board 4.2", "board 4.3", "board 4.4", "board 4.5",
                  "sound Sounds/ding.wav", "completed banner", "reload"});
  EXPECT_EQ(game.log, expected);
  ASSERT_EQ(game.boards.size(), 20u);
  for (const BoardSetup& board : game.boards) {
    SCOPED_TRACE(Position(board));
    EXPECT_EQ(board.previewMs, std::vector<int>({4000, 4000, 3000, 3000, 2000})[board.stage - 1]);
    // At difficulty 3 the factor drops to 2 from stage 2 on in levels 2 to 4.
    EXPECT_EQ(board.timeFactor, board.level == 1 || board.stage == 1 ? 3 : 2);
  }
  EXPECT_FALSE(flow.gameOver()) << "the last board's quitRequested does not make it a quit";
  // Twenty boards at 10 points each.
  EXPECT_EQ(flow.gameScore(), 200);
  EXPECT_EQ(flow.step().state, State::Idle);
}

TEST(GameFlowTest, EachGameStartsFromTheLeaderTopWithThreeLivesAndNoScore) {
  GameFlow flow;
  // The quit on 1.3 reports 999 points and 1 life. The same flow then plays the second game, so
  // anything carried over would show in that game's first setup.
  const Game first = Play(flow, 777, 3, ClearedUntil("1.3", {true, false, false, 999, 1, 999}));
  // The values are level, stage, preview time, time factor, score, lives and high score; `relaxed`
  // keeps its default.
  EXPECT_EQ(first.boards.front(), (BoardSetup{1, 1, 4000, 3, 0, 3, 777}));
  EXPECT_EQ(first.boards[1], (BoardSetup{1, 2, 4000, 3, 10, 3, 777}));

  const Game second = Play(flow, 880, 5, Cleared);
  EXPECT_EQ(second.boards.front(), (BoardSetup{1, 1, 4000, 5, 0, 3, 880}));
  // The first game ended as a quit and set this, so it also shows that Start clears it.
  EXPECT_FALSE(flow.gameOver());
}

TEST(GameFlowTest, TimeOutAndOutcomelessCloseDealTheSameBoardWithTheReportedLivesAndScore) {
  int runs = 0;
  const Board board = [&](const BoardSetup& setup) {
    // The first run times out, the second closes without a result, and the third clears 1.1 so
    // that the game can move on.
    switch (runs++) {
      case 0: return BoardOutcome{false, true, false, 30, 2, 40};
      case 1: return BoardOutcome{false, false, false, 45, 2, 45};  // closed with Enter
      default: return Cleared(setup);
    }
  };
  GameFlow flow;
  const Game game = Play(flow, 40, 3, board);
  // Stops the test here if too few boards were dealt, since the lines below index up to the
  // fourth.
  ASSERT_GE(game.boards.size(), 4u);
  EXPECT_EQ(game.boards[1], (BoardSetup{1, 1, 4000, 3, 30, 2, 40}));
  // The lives stay at 2: a close without a result costs only what the board itself reports.
  EXPECT_EQ(game.boards[2], (BoardSetup{1, 1, 4000, 3, 45, 2, 45}));
  EXPECT_EQ(Position(game.boards[3]), "1.2");
  EXPECT_EQ(game.boards[3].lives, 2);
}

// One way for a game to end early. `outcome` must be one that ends the game at `position`, since
// the test expects that to be the last board dealt.
struct EndCase {
  const char* name;
  std::string position;
  BoardOutcome outcome;
  std::vector<std::string> tail;  // the log after the last board
  int gameScore;
  int gameLives;
};

class GameEndTest : public testing::TestWithParam<EndCase> {};

TEST_P(GameEndTest, EndsWithItsBannerAndSoundsAndMarksTheGameOver) {
  GameFlow flow;
  const Game game = Play(flow, 0, 3, ClearedUntil(GetParam().position, GetParam().outcome));
  ASSERT_FALSE(game.boards.empty());
  EXPECT_EQ(Position(game.boards.back()), GetParam().position);
  // The boards before `position` are all cleared, so it is dealt once and the first match is the
  // game's last board.
  const auto last = std::find(game.log.begin(), game.log.end(), "board " + GetParam().position);
  EXPECT_EQ(std::vector<std::string>(last + 1, game.log.end()), GetParam().tail);
  EXPECT_TRUE(flow.gameOver());
  EXPECT_EQ(flow.gameScore(), GetParam().gameScore);
  EXPECT_EQ(flow.gameLives(), GetParam().gameLives);
}

INSTANTIATE_TEST_SUITE_P(
    Table, GameEndTest,
    testing::Values(
        // A quit keeps the game's values from before the board.
        EndCase{"QuitInLevelOne", "1.3", {true, false, false, 999, 3, 999}, {"reload"}, 20, 3},
        EndCase{
            "QuitInLevelFour", "4.2", {true, false, false, 999, 3, 999}, {"sound Sounds/next.wav", "reload"}, 160, 3},
        EndCase{
            "LastLifeLostInLevelTwo", "2.5", {false, true, false, 90, 0, 90}, {"game over banner", "reload"}, 90, 0},
        EndCase{"LastLifeLostInLevelFour",
                "4.1",
                {false, true, false, 150, 0, 150},
                {"game over banner", "sound Sounds/next.wav", "reload"},
                150,
                0}),
    [](const testing::TestParamInfo<EndCase>& info) { return std::string(info.param.name); });

struct FactorCase {
  int difficulty;
  int levelOne;     // every stage of level 1
  int firstStage;   // stage 1 of levels 2 to 4
  int laterStages;  // stages 2 to 5 of levels 2 to 4
};

class TimeFactorTest : public testing::TestWithParam<FactorCase> {};

TEST_P(TimeFactorTest, FollowsTheLevelAndStageAndNeverDropsBelowOne) {
  const FactorCase& c = GetParam();
  for (int level = 1; level <= 4; ++level) {
    for (int stage = 1; stage <= 5; ++stage) {
      // Level 1 is tested first because its stage 1 belongs to `levelOne`, not to `firstStage`.
      const int expected = level == 1 ? c.levelOne : stage == 1 ? c.firstStage : c.laterStages;
      EXPECT_EQ(game::TimeFactor(level, stage, c.difficulty), expected) << level << "." << stage;
    }
  }
}

// Besides 1 to 5, the table holds values outside the menu's range: 0 and -7 are raised to 1 on
// every board, while 12 gives 12 and 11, as there is no upper limit.
INSTANTIATE_TEST_SUITE_P(Table, TimeFactorTest,
                         testing::Values(FactorCase{1, 1, 1, 1}, FactorCase{2, 2, 2, 1}, FactorCase{3, 3, 3, 2},
                                         FactorCase{4, 4, 4, 3}, FactorCase{5, 5, 5, 4}, FactorCase{0, 1, 1, 1},
                                         FactorCase{-7, 1, 1, 1}, FactorCase{12, 12, 12, 11}));

TEST(GameFlowTest, TransitionsOutOfTurnLeaveTheFlowWhereItIs) {
  GameFlow flow;
  // Even an outcome that reports a cleared board starts nothing while no game is running.
  EXPECT_EQ(flow.BoardClosed(Cleared({1, 1})).state, State::Idle);
  EXPECT_EQ(flow.LeaderBoardReloaded().state, State::Idle);

  flow.Start(0, 3);
  // The second Start asks for a top score of 500 and difficulty 1, yet the board returned still
  // has the first call's high score of 0 and factor of 3.
  EXPECT_EQ(flow.Start(500, 1).board, (BoardSetup{1, 1, 4000, 3, 0, 3, 0}));
  EXPECT_EQ(flow.BannerClosed().state, State::Board);
}

}  // namespace
