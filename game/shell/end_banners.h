// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/board/self_closing_banner.h"

namespace game {

// How long each end banner stays up.
inline constexpr int kEndBannerMs = 6000;

// Shown for kEndBannerMs when the last life is lost; Escape does not shorten it.
class GameOverDialog : public board::SelfClosingBanner {
 public:
  GameOverDialog();
};

// Shown for kEndBannerMs after the last board; Escape closes it early.
class GameCompletedDialog : public board::SelfClosingBanner {
 public:
  GameCompletedDialog();
};

}  // namespace game
