// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string_view>

#include "game/board/rules/board_contract.h"

namespace game {

inline constexpr std::string_view kNextLevelSound = "Sounds/next.wav";
inline constexpr std::string_view kCompletedSound = "Sounds/ding.wav";

using board::BoardOutcome;
using board::BoardSetup;

enum class State { Idle, Board, GameOverBanner, Completed, Ending };

// What the main window does next: start `sound` when there is one, then
// Board: run the board with `board`, then BoardClosed;
// GameOverBanner: run the GameOverDialog, then BannerClosed;
// Completed: run the GameCompletedDialog, then BannerClosed;
// Ending: ReloadLeaderBoard, then LeaderBoardReloaded;
// Idle: nothing, the game is over.
struct Step {
  State state = State::Idle;
  std::string_view sound;
  BoardSetup board;
};

// A stage outside the level's stages takes the nearest one's time.
int PreviewMs(int stage);
// Never below 1: a lower factor would time the board out at its first tick.
int TimeFactor(int level, int stage, int difficulty);

// A game across every stage of every level, in order. A transition asked for in a
// state that has none leaves the flow where it is and returns its step.
class GameFlow {
 public:
  Step Start(int leaderTopScore, int difficulty, bool relaxed = false);
  Step BoardClosed(const BoardOutcome& outcome);
  Step BannerClosed();
  Step LeaderBoardReloaded();

  const Step& step() const { return m_step; }
  int gameLives() const { return m_gameLives; }
  int gameScore() const { return m_gameScore; }
  bool gameOver() const { return m_gameOver; }

 private:
  Step RunBoard(int level, int stage, std::string_view sound = {});
  Step EndGame();
  Step Enter(State state, std::string_view sound = {});

  Step m_step;
  int m_level = 0;
  int m_stage = 0;
  int m_difficulty = 0;
  bool m_relaxed = false;
  int m_gameHighScore = 0;
  int m_gameLives = 0;
  int m_gameScore = 0;
  bool m_gameOver = false;
};

}  // namespace game
