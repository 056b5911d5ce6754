// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/board/rules/board_rules.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <utility>

namespace game::board {

namespace {

constexpr Point kFirstPlace{60, 0};
constexpr int kRows = kCards / kColumns;

// Stages up to this one show their level's pictures in a fixed order, a set of
// kPairs each; later ones draw them at random from all of those sets.
constexpr int kFixedOrderStages = 3;
// The pictures of a level's folder, numbered from 1; picture n belongs to group (n - 1) % kPairs.
constexpr int kPictures = kFixedOrderStages * kPairs;

std::string PictureName(int number) { return "/Pic" + std::to_string(number) + ".bmp"; }

Effect Card(Action action, int card) { return Effect{action, card}; }

}  // namespace

// kColumns across, row under row, of cards kCardSize wide over the background.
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
  for (int eighth = 1; eighth < kClockEighths; ++eighth) {
    if (ticks == kTicksPerEighth * eighth * timeFactor) faces.push_back(kClockFull + eighth);
  }
  if (ticks > kWarningTicks * timeFactor) faces.push_back(kClockWarning);
  return faces;
}

int ClockDial(int ticks, int timeFactor) {
  if (ticks > kWarningTicks * timeFactor) return kClockWarning;
  int dial = kClockFull;
  for (int eighth = 1; eighth < kClockEighths; ++eighth) {
    if (ticks >= kTicksPerEighth * eighth * timeFactor) dial = kClockFull + eighth;
  }
  return dial;
}

BoardRules::BoardRules(RandomSource& random) : m_random(random) {}

void BoardRules::Prepare(const BoardSetup& setup) {
  m_level = setup.level;
  m_stage = setup.stage;
  m_previewMs = setup.previewMs;
  m_timeFactor = setup.timeFactor;
  m_score = setup.score;
  m_lives = setup.lives;
  m_highScore = setup.highScore;
  m_relaxed = setup.relaxed;
}

BoardOutcome BoardRules::Outcome() const {
  return BoardOutcome{m_quitRequested, m_timedOut, m_boardCleared, m_score, m_lives, m_highScore};
}

void BoardRules::Open() {
  m_outOfLives = false;
  m_random.Seed(static_cast<unsigned>(std::time(nullptr)));
  m_redrawFrame = true;
  m_inputLocked = false;
  m_cardsUp = 0;
  m_wrongPairUp = false;
  m_ticks = 0;
  m_clockFaces = ClockFaces(m_ticks, m_timeFactor);
  m_faceUp.fill(false);
  m_quitRequested = false;
  m_timedOut = false;
  m_boardCleared = false;
  m_slotFree.fill(true);
  m_pictureGroupFree.fill(true);
  m_picturePath.fill({});
  m_pictureFolder = "images/Level" + std::to_string(m_level);

  for (int pair = 0; pair < kPairs; ++pair) {
    if (m_stage >= 1 && m_stage <= kFixedOrderStages) {
      m_picturePath[pair] = m_pictureFolder + PictureName((m_stage - 1) * kPairs + pair + 1);
    } else if (m_stage > kFixedOrderStages) {
      m_picturePath[pair] = PickRandomPicture();
    }
  }
}

bool BoardRules::PaintFrame() { return std::exchange(m_redrawFrame, false); }

std::array<Point, kCards> BoardRules::Shuffle() {
  m_inputLocked = true;
  std::array<Point, kCards> places;
  for (Point& place : places) place = PickFreeSlot();
  return places;
}

Effects BoardRules::QuitChosen() {
  m_quitRequested = true;
  return {{Action::RunLeaderBoardUpdate}};
}

Turn BoardRules::CardClicked(int card) {
  Turn turn;
  // A face-up card shows no back to click; a press during the preview is dropped.
  if (card < 0 || card >= kCards || m_inputLocked) return turn;
  // A wrong pair left up goes down first; a press on one of its cards only does that.
  const bool wasUp = m_faceUp[card];
  Effects& effects = turn.effects;
  effects = TurnBackWrongPair();
  if (wasUp) return turn;

  effects.insert(effects.end(), {Card(Action::HideBack, card), Card(Action::ShowFace, card)});
  turn.turning = effects.size();
  ++m_cardsUp;
  m_faceUp[card] = true;
  if (m_cardsUp != 2) return turn;

  if (m_faceUp[(card + kPairs) % kCards]) {
    m_score += kPairPoints;
    turn.result = TurnResult::Pair;
    turn.score = m_score;
    effects.push_back({Action::PushBoxes});
  } else {
    turn.result = TurnResult::Mismatch;
    effects.push_back({Action::PlaySound, 0, kMismatchSound});
    if (m_relaxed) {
      m_wrongPairUp = true;
      m_cardsUp = 0;
      return turn;
    }
    effects.push_back({Action::Pause, kMismatchPauseMs});
  }
  ResolveTurn(effects);
  m_cardsUp = 0;
  return turn;
}

void BoardRules::ResolveTurn(Effects& effects) {
  if (m_score > m_highScore) {
    m_highScore = m_score;
    effects.push_back({Action::PushBoxes});
  }
  for (int pair = 0; pair < kPairs; ++pair) {
    const int partner = pair + kPairs;
    if (m_faceUp[pair] && m_faceUp[partner]) {
      effects.push_back({Action::PlaySound, 0, kClickSound});
    } else if (m_faceUp[pair] || m_faceUp[partner]) {
      effects.insert(effects.end(), {Card(Action::HideFace, pair), Card(Action::HideFace, partner),
                                     Card(Action::ShowBack, pair), Card(Action::ShowBack, partner)});
      m_faceUp[pair] = m_faceUp[partner] = false;
    }
  }
  if (!std::ranges::all_of(m_faceUp, [](bool up) { return up; })) return;

  m_score += TimeBonus();
  effects.push_back({Action::PushBoxes});
  if (m_score > m_highScore) {
    m_highScore = m_score;
    effects.push_back({Action::PushBoxes});
  }
  // The erase after the banner takes the frame with it; the paint after it draws the frame
  // again, which the final board shows behind the name entry.
  m_redrawFrame = true;
  effects.insert(effects.end(), {{Action::StopTimer}, {Action::RunClearedBanner}, {Action::InvalidateErase}});
  m_boardCleared = true;
  const bool finalBoard = m_level == kLevels && m_stage == kStages;
  effects.push_back({finalBoard ? Action::RunLeaderBoardUpdate : Action::Close});
}

Effects BoardRules::TurnBackWrongPair() {
  Effects effects;
  if (!m_wrongPairUp) return effects;
  m_wrongPairUp = false;
  ResolveTurn(effects);
  return effects;
}

int BoardRules::TimeBonus() const { return m_relaxed ? 0 : kTimeBonusBase - m_ticks; }

Effects BoardRules::Tick() {
  Effects effects;
  if (m_inputLocked) {
    m_inputLocked = false;
    effects.push_back({Action::ReleaseCapture});
  }
  ++m_ticks;
  // One repaint for each clock face due at this count.
  m_clockFaces = ClockFaces(m_ticks, m_timeFactor);
  effects.insert(effects.end(), m_clockFaces.size(), Effect{Action::Invalidate});
  if (m_relaxed || m_ticks <= TicksAllowed()) return effects;

  effects.push_back({Action::StopTimer});
  --m_lives;
  effects.push_back({Action::PushBoxes});
  if (m_lives == 0) {
    m_outOfLives = true;
    effects.push_back({Action::RunLeaderBoardUpdate});
  } else {
    m_redrawFrame = true;
    effects.insert(effects.end(), {{Action::InvalidateErase}, {Action::RunTimeUpBanner}, {Action::Close}});
  }
  m_timedOut = true;
  return effects;
}

void BoardRules::EnterLeaderBoardUpdate() { m_quitRequested = !m_outOfLives; }

Point BoardRules::PickFreeSlot() {
  // A draw never lands on the last place: that one is only reached by walking on from a lower draw.
  for (;;) {
    for (int slot = m_random.Next() % (kCards - 1); slot < kCards; ++slot) {
      if (m_slotFree[slot]) {
        m_slotFree[slot] = false;
        return SlotPlace(slot);
      }
    }
  }
}

std::string BoardRules::PickRandomPicture() {
  // A draw never lands on the last picture: that one is only reached by walking on from a lower draw.
  for (;;) {
    for (int k = m_random.Next() % (kPictures - 1); k < kPictures; ++k) {
      if (m_pictureGroupFree[k % kPairs]) {
        m_pictureGroupFree[k % kPairs] = false;
        return m_pictureFolder + PictureName(k + 1);
      }
    }
  }
}

}  // namespace game::board
