// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/board/rules/board_rules.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>

namespace board {

namespace {

constexpr Point kFirstPlace{60, 0};
constexpr int kRows = kCards / kColumns;

constexpr int kFinalLevel = 4;
constexpr int kFinalStage = 5;

std::string PictureName(int number) { return "/Pic" + std::to_string(number) + ".bmp"; }

Effect Card(Action action, int card) { return Effect{action, card}; }

}  // namespace

// Four columns and three rows of 125-pixel cards over the background.
Point SlotPlace(int slot) {
  return Point{kFirstPlace.x + kCardSize * (slot % kColumns), kFirstPlace.y + kCardSize * (slot / kColumns)};
}

int SlotAt(Point corner) {
  for (int slot = 0; slot < kCards; ++slot) {
    if (SlotPlace(slot) == corner) return slot;
  }
  return -1;
}

int NextSlot(int slot, Direction direction) {
  if (slot < 0 || slot >= kCards) return slot;
  const int column = slot % kColumns;
  const int row = slot / kColumns;
  switch (direction) {
    case Direction::Left: return column > 0 ? slot - 1 : slot;
    case Direction::Right: return column < kColumns - 1 ? slot + 1 : slot;
    case Direction::Up: return row > 0 ? slot - kColumns : slot;
    case Direction::Down: return row < kRows - 1 ? slot + kColumns : slot;
  }
  return slot;
}

void CLibraryRandom::Seed(unsigned seed) { std::srand(seed); }

int CLibraryRandom::Next() { return std::rand(); }

RandomSource& DefaultRandom() {
  static CLibraryRandom random;
  return random;
}

std::vector<int> ClockFaces(int ticks, int timeFactor) {
  std::vector<int> faces;
  for (int eighth = 1; eighth <= 7; ++eighth) {
    if (ticks == kTicksPerEighth * eighth * timeFactor) faces.push_back(kClockFull + eighth);
  }
  if (ticks > kWarningTicks * timeFactor) faces.push_back(kClockWarning);
  return faces;
}

int ClockDial(int ticks, int timeFactor) {
  if (ticks > kWarningTicks * timeFactor) return kClockWarning;
  int dial = kClockFull;
  for (int eighth = 1; eighth <= 7; ++eighth) {
    if (ticks >= kTicksPerEighth * eighth * timeFactor) dial = kClockFull + eighth;
  }
  return dial;
}

BoardRules::BoardRules(RandomSource& random) : m_random(random) {}

void BoardRules::Prepare(const BoardSetup& setup) {
  level = setup.level;
  stage = setup.stage;
  previewMs = setup.previewMs;
  timeFactor = setup.timeFactor;
  score = setup.score;
  lives = setup.lives;
  highScore = setup.highScore;
  relaxed = setup.relaxed;
}

BoardOutcome BoardRules::Outcome() const {
  return BoardOutcome{quitRequested, timedOut, boardCleared, score, lives, highScore};
}

void BoardRules::Open() {
  outOfLives = false;
  bannerPending = true;
  m_random.Seed(static_cast<unsigned>(std::time(nullptr)));
  redrawFrame = true;
  inputLocked = false;
  cardsUp = 0;
  wrongPairUp = false;
  ticks = 0;
  clockFaces = ClockFaces(ticks, timeFactor);
  faceUp.fill(false);
  quitRequested = false;
  timedOut = false;
  boardCleared = false;
  slotFree.fill(true);
  pictureGroupFree.fill(true);
  picturePath.fill({});
  pictureFolder = "images/Level" + std::to_string(level);

  for (int pair = 0; pair < kPairs; ++pair) {
    if (stage >= 1 && stage <= 3) {
      picturePath[pair] = pictureFolder + PictureName((stage - 1) * kPairs + pair + 1);
    } else if (stage > 3) {
      picturePath[pair] = PickRandomPicture();
    }
  }
}

FramePaint BoardRules::PaintFrame() {
  const FramePaint paint{redrawFrame, redrawFrame && bannerPending};
  redrawFrame = false;
  if (paint.runLevelBanner) bannerPending = false;
  return paint;
}

std::array<Point, kCards> BoardRules::Shuffle() {
  inputLocked = true;
  std::array<Point, kCards> places;
  for (Point& place : places) place = PickFreeSlot();
  return places;
}

Effects BoardRules::QuitChosen() {
  quitRequested = true;
  return {{Action::RunLeaderBoardUpdate}};
}

Effects BoardRules::CardClicked(int card) {
  // A face-up card shows no back to click; a press during the preview is dropped.
  if (card < 0 || card >= kCards || inputLocked) return {};
  // A wrong pair left up goes down first; a press on one of its cards only does that.
  const bool wasUp = faceUp[card];
  Effects effects = TurnBackWrongPair();
  if (wasUp) return effects;

  effects.insert(effects.end(), {Card(Action::HideBack, card), Card(Action::ShowFace, card)});
  ++cardsUp;
  faceUp[card] = true;
  if (cardsUp != 2) return effects;

  if (faceUp[(card + kPairs) % kCards]) {
    score += kPairPoints;
    effects.push_back({Action::PushBoxes});
  } else {
    effects.push_back({Action::PlaySound, 0, kMismatchSound});
    if (relaxed) {
      wrongPairUp = true;
      cardsUp = 0;
      return effects;
    }
    effects.push_back({Action::Pause, kMismatchPauseMs});
  }
  ResolveTurn(effects);
  cardsUp = 0;
  return effects;
}

void BoardRules::ResolveTurn(Effects& effects) {
  if (score > highScore) {
    highScore = score;
    effects.push_back({Action::PushBoxes});
  }
  for (int pair = 0; pair < kPairs; ++pair) {
    const int partner = pair + kPairs;
    if (faceUp[pair] && faceUp[partner]) {
      effects.push_back({Action::PlaySound, 0, kClickSound});
    } else if (faceUp[pair] || faceUp[partner]) {
      effects.insert(effects.end(), {Card(Action::HideFace, pair), Card(Action::HideFace, partner),
                                     Card(Action::ShowBack, pair), Card(Action::ShowBack, partner)});
      faceUp[pair] = faceUp[partner] = false;
    }
  }
  if (!std::ranges::all_of(faceUp, [](bool up) { return up; })) return;

  score += TimeBonus();
  effects.push_back({Action::PushBoxes});
  if (score > highScore) {
    highScore = score;
    effects.push_back({Action::PushBoxes});
  }
  // The erase after the banner takes the frame with it; the paint after it draws the frame
  // again, which the final board shows behind the name entry.
  redrawFrame = true;
  effects.insert(effects.end(), {{Action::StopTimer}, {Action::RunClearedBanner}, {Action::InvalidateErase}});
  boardCleared = true;
  const bool finalBoard = level == kFinalLevel && stage == kFinalStage;
  effects.push_back({finalBoard ? Action::RunLeaderBoardUpdate : Action::Close});
}

Effects BoardRules::TurnBackWrongPair() {
  Effects effects;
  if (!wrongPairUp) return effects;
  wrongPairUp = false;
  ResolveTurn(effects);
  return effects;
}

int BoardRules::TimeBonus() const { return relaxed ? 0 : kTimeBonusBase - ticks; }

Effects BoardRules::Tick() {
  Effects effects;
  if (inputLocked) {
    inputLocked = false;
    effects.push_back({Action::ReleaseCapture});
  }
  ++ticks;
  // One repaint for each clock face due at this count.
  clockFaces = ClockFaces(ticks, timeFactor);
  effects.insert(effects.end(), clockFaces.size(), Effect{Action::Invalidate});
  if (relaxed || ticks <= TicksAllowed()) return effects;

  effects.push_back({Action::StopTimer});
  --lives;
  effects.push_back({Action::PushBoxes});
  if (lives == 0) {
    outOfLives = true;
    effects.push_back({Action::RunLeaderBoardUpdate});
  } else {
    redrawFrame = true;
    effects.insert(effects.end(), {{Action::InvalidateErase}, {Action::RunTimeUpBanner}, {Action::Close}});
  }
  timedOut = true;
  return effects;
}

void BoardRules::EnterLeaderBoardUpdate() { quitRequested = !outOfLives; }

Point BoardRules::PickFreeSlot() {
  // 11, not 12: slot 11 is only reached by walking on from a lower draw.
  for (;;) {
    for (int slot = m_random.Next() % 11; slot < kCards; ++slot) {
      if (slotFree[slot]) {
        slotFree[slot] = false;
        return SlotPlace(slot);
      }
    }
  }
}

std::string BoardRules::PickRandomPicture() {
  // 17, not 18: picture 18 is only reached by walking on from a lower draw.
  for (;;) {
    for (int k = m_random.Next() % 17; k <= 17; ++k) {
      if (pictureGroupFree[k % kPairs]) {
        pictureGroupFree[k % kPairs] = false;
        return pictureFolder + PictureName(k + 1);
      }
    }
  }
}

}  // namespace board
