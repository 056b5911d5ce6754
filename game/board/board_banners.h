// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

#include "game/board/self_closing_banner.h"
#include "platform/dialog.h"

namespace game::board {

// The banner that opens every board: shows the level and stage, and lets the
// player start the board or quit the game, with a click or with Space and Q.
class LevelStartDialog : public platform::Dialog {
 public:
  LevelStartDialog();

  int stage = 0;
  int level = 0;
  // Told to a screen reader with the level as the banner opens.
  int score = 0;
  int lives = 0;
  // 1 after a click on the start area, 0 after QUIT; kept between runs.
  int startChosen = 0;
  int paintPending = 0;

 protected:
  bool OnInitDialog() override;
  void OnPaint(platform::PaintContext& dc) override;
  bool OnCommand(int id) override;
  platform::FilterResult PreTranslateMessage(const platform::InputMessage& message) override;
};

// How long each self-closing banner of the board stays up.
inline constexpr int kClearedBannerMs = 4000;
inline constexpr int kTimeUpBannerMs = 7000;

// Applause and "Well done!" for kClearedBannerMs when all pairs are found.
class BoardClearedDialog : public SelfClosingBanner {
 public:
  BoardClearedDialog();
};

// BAD LUCK! for kTimeUpBannerMs when the time runs out and lives are left.
class TimeUpDialog : public SelfClosingBanner {
 public:
  TimeUpDialog();
};

}  // namespace game::board
