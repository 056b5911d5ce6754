// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "game/board/rules/board_contract.h"

namespace game::board {

inline constexpr int kCards = 12;
inline constexpr int kPairs = 6;
// Card i and card i + kPairs carry pair i's picture.
constexpr int PairOf(int card) { return card % kPairs; }

// The numbers the deal draws. Next() gives 0 to RAND_MAX, as rand() does.
class RandomSource {
 public:
  virtual ~RandomSource() = default;
  virtual void Seed(unsigned seed) = 0;
  virtual int Next() = 0;
};

// srand and rand of the C library: the one generator of the program.
class CLibraryRandom : public RandomSource {
 public:
  void Seed(unsigned seed) override;
  int Next() override;
};

RandomSource& DefaultRandom();

struct Point {
  int x = 0;
  int y = 0;
  friend bool operator==(Point, Point) = default;
};

// Places are numbered from 0 at the top-left card, across each row.
inline constexpr int kColumns = 4;
// A place's top-left corner in the board's client area.
Point SlotPlace(int slot);
// The place whose corner is `corner`; -1 for none.
int SlotAt(Point corner);

// Where the keyboard's focus ring goes from place `slot`: the next place that
// way, or the same place at an edge.
enum class Direction { Left, Right, Up, Down };
int NextSlot(int slot, Direction direction);

inline constexpr std::string_view kMismatchSound = "Sounds/woo.wav";
inline constexpr std::string_view kClickSound = "Sounds/click.wav";
inline constexpr int kMismatchPauseMs = 500;

// One thing the board window does, in the order the rules list them.
enum class Action {
  ShowFace,  // `value` is the card
  HideFace,
  ShowBack,
  HideBack,
  PlaySound,  // `sound`, asynchronous, without a default sound
  Pause,      // `value` milliseconds, drawing what is pending first and handling nothing
  PushBoxes,  // score, lives and highScore into their boxes
  StopTimer,
  ReleaseCapture,
  Invalidate,  // without erasing
  InvalidateErase,
  RunClearedBanner,
  RunTimeUpBanner,
  // EnterLeaderBoardUpdate, the leader-board update, then closing the board.
  RunLeaderBoardUpdate,
  Close,  // through the OK path
};

struct Effect {
  Action action;
  int value = 0;
  std::string_view sound = {};
  friend bool operator==(const Effect&, const Effect&) = default;
};

using Effects = std::vector<Effect>;

// What a turn made of the card a press turned up.
enum class TurnResult { None, Mismatch, Pair };

// A press on a card: its effects, and what the turn made of the card it turned up.
struct Turn {
  Effects effects;
  // The first `turning` effects turn the card up; the result is told after them. None when no card was turned up.
  std::size_t turning = 0;
  TurnResult result = TurnResult::None;
  // The score with the pair just found, before any bonus for clearing the board.
  int score = 0;
};

// The clock's bitmaps: the full dial, then one for each eighth of the time
// used after it, and the warning dial for the last stretch.
inline constexpr int kClockFull = 148;
inline constexpr int kClockEighths = 8;
inline constexpr int kClockWarning = 156;
// With a time factor T, in ticks times T: an eighth of the dial every
// kTicksPerEighth, the warning past kWarningTicks, the time out past kTicksAllowed.
inline constexpr int kTicksPerEighth = 5;
inline constexpr int kWarningTicks = 40;
inline constexpr int kTicksAllowed = 45;
// The clock ticks every kTickMs.
inline constexpr int kTickMs = 100;
inline constexpr int kTicksPerSecond = 1000 / kTickMs;
// `ticks`, counted in whole seconds begun.
constexpr int WholeSeconds(int ticks) { return (ticks + kTicksPerSecond - 1) / kTicksPerSecond; }
// A pair found scores this much; a cleared board adds this less the ticks used.
inline constexpr int kPairPoints = 10;
inline constexpr int kTimeBonusBase = 160;
// A card's side, in window pixels.
inline constexpr int kCardSize = 125;

// The clock bitmaps a paint draws at `ticks`, in drawing order: the eighth
// reached at exactly `ticks`, and the warning dial once past its time.
std::vector<int> ClockFaces(int ticks, int timeFactor);
// The one clock bitmap that shows the time used at `ticks`, as a frame drawn
// anew shows it: the full dial before the first eighth, then the last eighth
// reached, and the warning dial once past its time.
int ClockDial(int ticks, int timeFactor);

// One board from opening to its end. The board is given a BoardSetup before
// its window opens and hands back a BoardOutcome after it has closed; in
// between, only its operations change its state.
class BoardRules {
 public:
  explicit BoardRules(RandomSource& random = DefaultRandom());

  // The inputs of the next run, before Open.
  void Prepare(const BoardSetup& setup);
  // What the run left, once the board has closed.
  BoardOutcome Outcome() const;
  // The board window opens: resets the deal and the outcome, seeds the
  // generator with the time and picks the pairs' pictures. The window then
  // shows the level banner.
  void Open();
  // Start of a paint: whether it draws the frame, which is due on opening,
  // after a time-out with lives left and after clearing; given once each time.
  bool PaintFrame();
  // Start chosen on the level banner: locks input for the preview and returns
  // where each card lies.
  std::array<Point, kCards> Shuffle();
  Effects QuitChosen();
  Turn CardClicked(int card);
  // A relaxed board's wrong pair turned face down again; nothing when none is up.
  Effects TurnBackWrongPair();
  Effects Tick();
  // The bonus a cleared board adds for the time left; none when relaxed.
  int TimeBonus() const;
  // The clock's ticks (of kTickMs each) before the time runs out.
  int TicksAllowed() const { return kTicksAllowed * m_timeFactor; }
  // First step of the leader-board update.
  void EnterLeaderBoardUpdate();

  int level() const { return m_level; }
  int stage() const { return m_stage; }
  int previewMs() const { return m_previewMs; }
  int timeFactor() const { return m_timeFactor; }
  bool relaxed() const { return m_relaxed; }
  // A relaxed board's wrong pair, left face up until the player goes on.
  bool wrongPairUp() const { return m_wrongPairUp; }
  const std::array<std::string, kPairs>& picturePath() const { return m_picturePath; }
  const std::string& pictureFolder() const { return m_pictureFolder; }
  const std::array<bool, kCards>& slotFree() const { return m_slotFree; }
  const std::array<bool, kPairs>& pictureGroupFree() const { return m_pictureGroupFree; }
  // From the shuffle to the first tick: the preview, when clicks are dropped.
  bool inputLocked() const { return m_inputLocked; }
  bool outOfLives() const { return m_outOfLives; }
  // Cards turned up in the turn under way.
  int cardsUp() const { return m_cardsUp; }
  int ticks() const { return m_ticks; }
  // The clock bitmaps due at ticks(): worked out by Open and Tick, drawn by the paint.
  const std::vector<int>& clockFaces() const { return m_clockFaces; }
  const std::array<bool, kCards>& faceUp() const { return m_faceUp; }
  int score() const { return m_score; }
  int lives() const { return m_lives; }
  int highScore() const { return m_highScore; }

 private:
  std::string PickRandomPicture();
  Point PickFreeSlot();
  void ResolveTurn(Effects& effects);

  RandomSource& m_random;
  int m_level = 0;
  int m_stage = 0;
  int m_previewMs = 0;
  int m_timeFactor = 0;
  bool m_relaxed = false;
  bool m_wrongPairUp = false;
  std::array<std::string, kPairs> m_picturePath;
  std::string m_pictureFolder;
  std::array<bool, kCards> m_slotFree{};
  std::array<bool, kPairs> m_pictureGroupFree{};
  bool m_inputLocked = false;
  bool m_redrawFrame = false;
  bool m_outOfLives = false;
  bool m_quitRequested = false;
  bool m_timedOut = false;
  bool m_boardCleared = false;
  int m_cardsUp = 0;
  int m_ticks = 0;
  std::vector<int> m_clockFaces;
  std::array<bool, kCards> m_faceUp{};
  int m_score = 0;
  int m_lives = 0;
  int m_highScore = 0;
};

}  // namespace game::board
