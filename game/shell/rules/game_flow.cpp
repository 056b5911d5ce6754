// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/shell/rules/game_flow.h"

#include <algorithm>
#include <array>

namespace game {

using board::kLevels;
using board::kStages;

namespace {
// Moves a game from step to step as a state machine: a transition stores what comes next in m_step
// and returns it, and the caller carries that step out, then reports back with the transition that
// fits its state. Score, lives and high score travel from one board's outcome into the next
// board's setup. Start takes effect only from Idle, which a game reaches again once Ending is
// reported done.
constexpr int kStartLives = 3;
}  // namespace

int PreviewMs(int stage) {
  constexpr std::array<int, kStages> kPreviewMs{4000, 4000, 3000, 3000, 2000};
  return kPreviewMs[std::clamp(stage, 1, kStages) - 1];
}

int TimeFactor(int level, int stage, int difficulty) {
  // At difficulty 3, boards 1.4 and 2.1 get 3 and board 2.2 gets 2.
  const int factor = level == 1 || stage == 1 ? difficulty : difficulty - 1;
  return std::max(factor, 1);
}

Step GameFlow::Start(int leaderTopScore, int difficulty, bool relaxed) {
  if (m_step.state != State::Idle) return m_step;
  m_difficulty = difficulty;
  m_relaxed = relaxed;
  m_gameHighScore = leaderTopScore;
  m_gameLives = kStartLives;
  m_gameScore = 0;
  m_gameOver = false;
  return RunBoard(1, 1);
}

Step GameFlow::BoardClosed(const BoardOutcome& outcome) {
  if (m_step.state != State::Board) return m_step;
  // Clearing the last board also sets quitRequested, through the leader-board step.
  const bool lastBoard = m_level == kLevels && m_stage == kStages;
  // Returning before the outcome is copied keeps the score and lives from before this board. A
  // cleared last board goes on to Completed instead.
  if (outcome.quitRequested && !(lastBoard && outcome.boardCleared)) return EndGame();

  m_gameHighScore = outcome.highScore;
  m_gameLives = outcome.lives;
  m_gameScore = outcome.score;
  // Tested before the replay below, or a time-out that took the last life would deal the board
  // again.
  if (m_gameLives == 0) return Enter(State::GameOverBanner);
  if (outcome.timedOut || !outcome.boardCleared) return RunBoard(m_level, m_stage);
  if (m_stage < kStages) return RunBoard(m_level, m_stage + 1);
  if (m_level < kLevels) return RunBoard(m_level + 1, 1, kNextLevelSound);
  return Enter(State::Completed, kCompletedSound);
}

Step GameFlow::BannerClosed() {
  if (m_step.state == State::GameOverBanner) return EndGame();
  if (m_step.state == State::Completed) return Enter(State::Ending);
  return m_step;
}

Step GameFlow::LeaderBoardReloaded() {
  if (m_step.state != State::Ending) return m_step;
  return Enter(State::Idle);
}

Step GameFlow::RunBoard(int level, int stage, std::string_view sound) {
  m_level = level;
  m_stage = stage;
  const BoardSetup board{level,       stage,       PreviewMs(stage), TimeFactor(level, stage, m_difficulty),
                         m_gameScore, m_gameLives, m_gameHighScore,  m_relaxed};
  m_step = Step{State::Board, sound, board};
  return m_step;
}

Step GameFlow::EndGame() {
  m_gameOver = true;
  // m_level is still the level of the board that ended the game, so an end in an earlier level is
  // silent.
  return Enter(State::Ending, m_level == kLevels ? kNextLevelSound : std::string_view{});
}

Step GameFlow::Enter(State state, std::string_view sound) {
  // The step's setup is emptied, while the m_game fields keep the final score and lives for the
  // getters.
  m_step = Step{state, sound, {}};
  return m_step;
}

}  // namespace game
