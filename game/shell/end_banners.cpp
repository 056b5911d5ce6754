#include "game/shell/end_banners.h"

#include "game/resources/game_resources.h"

namespace game {

namespace {
constexpr int kEndBannerMs = 6000;
}  // namespace

GameOverDialog::GameOverDialog() : SelfClosingBanner(GameOverDialogTemplate(), {kEndBannerMs, false, {}}) {}

GameCompletedDialog::GameCompletedDialog()
    : SelfClosingBanner(GameCompletedDialogTemplate(), {kEndBannerMs, true, {}}) {}

}  // namespace game
