// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/shell/end_banners.h"

#include "game/resources/game_resources.h"

namespace game {

// The second value says whether Escape closes the banner early: false here, true for the completed
// game below.
GameOverDialog::GameOverDialog() : SelfClosingBanner(GameOverDialogTemplate(), {kEndBannerMs, false, {}}) {}

GameCompletedDialog::GameCompletedDialog()
    : SelfClosingBanner(GameCompletedDialogTemplate(), {kEndBannerMs, true, {}}) {}

}  // namespace game
