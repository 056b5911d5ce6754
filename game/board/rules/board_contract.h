// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace game::board {

// A game's boards: levels 1 to kLevels, each of stages 1 to kStages.
inline constexpr int kLevels = 4;
inline constexpr int kStages = 5;

// What a board is given: written before each run of the board.
struct BoardSetup {
  int level = 0;
  int stage = 0;
  int previewMs = 0;
  int timeFactor = 0;
  int score = 0;
  int lives = 0;
  int highScore = 0;
  // Taking one's time: the clock never runs out, the preview lasts until the
  // player ends it, a wrong pair stays up until the next key, and a cleared
  // board scores its pairs only.
  bool relaxed = false;
  friend bool operator==(const BoardSetup&, const BoardSetup&) = default;
};

// What a board hands back: read after it has closed.
struct BoardOutcome {
  bool quitRequested = false;
  bool timedOut = false;
  bool boardCleared = false;
  int score = 0;
  int lives = 0;
  int highScore = 0;
  friend bool operator==(const BoardOutcome&, const BoardOutcome&) = default;
};

}  // namespace game::board
