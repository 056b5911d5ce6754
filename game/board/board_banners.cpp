// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/board/board_banners.h"

#include <string>

#include "game/board/rules/board_contract.h"
#include "game/resources/game_resources.h"
#include "game/resources/resource_ids.h"
#include "platform/paint_context.h"
#include "platform/translation.h"

namespace game::board {

namespace {
// The banner's picture, and the level and stage over it, as "2.3".
constexpr platform::Rect kBannerPicture{0, 0, 199, 100};
// The three places abut, 115 + 13 = 128 and 128 + 5 = 133, so a change to one width moves
// everything to its right.
constexpr platform::Rect kLevelDigit{115, 10, 13, 24};
constexpr platform::Rect kFullStop{128, 10, 5, 24};
constexpr platform::Rect kStageDigit{133, 10, 13, 24};
}  // namespace

LevelStartDialog::LevelStartDialog() : Dialog(LevelStartDialogTemplate()) {}

bool LevelStartDialog::OnInitDialog() {
  Dialog::OnInitDialog();
  // The board reuses one dialog object for its runs, so each opening has to arm the paint again.
  paintPending = 1;
  using platform::Number;
  SetAccessibleName(platform::Arg(platform::Tr("LevelBanner", "Level %1.%2: click or press Space to start, Q to quit",
                                               "%1.%2: the level and the board of the level, as 2.3"),
                                  {Number(level), Number(stage)}));
  // The lives go in as TrN's count, which fills %n and picks the plural; the list fills only %1 to
  // %3.
  Announce(platform::Arg(platform::TrN("LevelBanner", "Level %1.%2. Score %3, %n lives. Space starts, Q quits.",
                                       "%1.%2: the level and the board of the level, as 2.3", lives),
                         {Number(level), Number(stage), Number(score)}));
  return true;
}

void LevelStartDialog::OnPaint(platform::PaintContext& dc) {
  if (paintPending != 1) return;
  dc.DrawBitmap(IDB_LEVEL_BANNER, kBannerPicture);
  // The digit bitmaps need consecutive ids: level 3 draws IDB_DIGIT_1 + 2. A number out of range
  // leaves its place without a digit.
  if (level >= 1 && level <= kLevels) dc.DrawBitmap(IDB_DIGIT_1 + level - 1, kLevelDigit);
  dc.DrawBitmap(IDB_FULL_STOP, kFullStop);
  if (stage >= 1 && stage <= kStages) dc.DrawBitmap(IDB_DIGIT_1 + stage - 1, kStageDigit);
  paintPending = 0;
}

bool LevelStartDialog::OnCommand(int id) {
  if (id != IDC_LEVEL_START && id != IDC_LEVEL_QUIT) return false;
  // Set before OnOK, since both choices close the banner the same way and RunLevelBanner tells
  // them apart by this field alone once DoModal returns.
  startChosen = id == IDC_LEVEL_START ? 1 : 0;
  OnOK();
  return true;
}

platform::FilterResult LevelStartDialog::PreTranslateMessage(const platform::InputMessage& message) {
  if (message.kind == platform::InputMessage::Kind::KeyDown) {
    if (message.key == platform::InputMessage::kSpace || message.key == 'Q') {
      // The keys take the same path as a click, through OnCommand; Discard then ends the key's
      // handling here, before the base class sees it.
      SendCommand(message.key == 'Q' ? IDC_LEVEL_QUIT : IDC_LEVEL_START);
      return platform::FilterResult::Discard;
    }
  }
  return Dialog::PreTranslateMessage(message);
}

// Only the time, the sound and the template are fixed here; BoardDialog::Apply fills in the told
// text before each run, when bonus and score are known.
BoardClearedDialog::BoardClearedDialog()
    : SelfClosingBanner(BoardClearedDialogTemplate(), {kClearedBannerMs, false, "Sounds/clap.wav"}) {}

TimeUpDialog::TimeUpDialog() : SelfClosingBanner(TimeUpDialogTemplate(), {kTimeUpBannerMs, false, "Sounds/lose.wav"}) {}

}  // namespace game::board
