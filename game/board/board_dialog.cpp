// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/board/board_dialog.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <string>

#include "common/listed_lines.h"
#include "common/settings_values.h"
#include "game/data/data_folder.h"
#include "game/leaderboard/rules/leader_board_rules.h"
#include "game/resources/game_resources.h"
#include "game/resources/resource_ids.h"
#include "game/settings/player_choices.h"
#include "platform/clock.h"
#include "platform/data_exchange.h"
#include "platform/paint_context.h"
#include "platform/services.h"
#include "platform/translation.h"

namespace game::board {

using platform::Arg;
using platform::Number;
using platform::Tr;
using platform::TrN;

namespace {

constexpr int kClockTimer = 1;
constexpr platform::Color kStatusText = platform::RGB(44, 156, 65);
constexpr platform::Color kBackground = platform::RGB(0, 0, 0);
// The frame: a side bar on either side of the cards, the status bar under them, the background behind them.
constexpr platform::Rect kLeftBar{0, 0, 60, 380};
constexpr platform::Rect kRightBar{561, 0, 60, 380};
constexpr platform::Rect kStatusBar{0, 376, 620, 65};
constexpr platform::Rect kBackgroundPlace{60, 0, 500, 375};
constexpr platform::Rect kClockPlace{16, 388, 39, 40};
// The most lives the box takes back when the board closes.
constexpr int kMostLives = 9;

int BackOf(int card) { return IDC_CARD_BACK0 + card; }
int FaceOf(int card) { return IDC_CARD_FACE0 + card; }

// The clock of a relaxed board, as the gauge and the status tell it.
std::string NoTimeLimit() { return Tr("Board", "no time limit"); }

// A face whose picture cannot be shown.
CardWords BlankFace() {
  return {Tr("Cards", "blank", "a card whose picture is missing"), Tr("Cards", "blanks", "after \"Pair of\"")};
}

std::optional<Direction> DirectionOf(int key) {
  switch (key) {
    case platform::InputMessage::kLeft: return Direction::Left;
    case platform::InputMessage::kRight: return Direction::Right;
    case platform::InputMessage::kUp: return Direction::Up;
    case platform::InputMessage::kDown: return Direction::Down;
    default: return std::nullopt;
  }
}

}  // namespace

BoardDialog::BoardDialog(RandomSource& random) : Dialog(BoardDialogTemplate()), m_rules(random) {}

BoardOutcome BoardDialog::Run(const BoardSetup& setup) {
  m_rules.Prepare(setup);
  DoModal();
  return m_rules.Outcome();
}

bool BoardDialog::OnInitDialog() {
  Dialog::OnInitDialog();
  m_rules.Open();
  // Each card of a pair gets its own copy of the picture; a missing or damaged
  // file leaves both faces blank and the pair can still be found.
  m_ringSlot = -1;
  m_previewing = false;
  m_missingPictures.clear();
  for (int pair = 0; pair < kPairs; ++pair) {
    const std::string path = DataFile(m_rules.picturePath()[pair]);
    const platform::Bitmap face = platform::Bitmap::FromFile(path, kCardSize, kCardSize);
    m_subject[pair] = face.IsNull() ? BlankFace() : CardSubject(m_rules.picturePath()[pair]);
    if (face.IsNull()) m_missingPictures.push_back(path);
    SetControlImage(FaceOf(pair), face);
    SetControlImage(FaceOf(pair + kPairs), platform::Bitmap::FromFile(path, kCardSize, kCardSize));
  }
  SetControlAccessibleName(IDC_SCORE, Tr("Board", "Score", "the box of the score"));
  SetControlAccessibleName(IDC_LIVES, Tr("Board", "Lives", "the box of the lives left"));
  SetControlAccessibleName(IDC_HIGH_SCORE, Tr("Board", "High score", "the box of the best score"));
  SetAccessibleName(Arg(Tr("Board", "Board %1.%2", "the level and the board of the level, as 2.3"),
                        {Number(m_rules.level()), Number(m_rules.stage())}));
  // Posted, so that it runs once the window shows.
  platform::RunAfter(0, [this] { RunLevelBanner(); });
  return true;
}

void BoardDialog::RunLevelBanner() {
  if (!IsOpen()) return;
  // The frame is on screen first; the banner opens over it.
  UpdateWindow();
  TellMissingPictures();
  m_levelStartDialog.level = m_rules.level();
  m_levelStartDialog.stage = m_rules.stage();
  m_levelStartDialog.score = m_rules.score();
  m_levelStartDialog.lives = m_rules.lives();
  m_levelStartDialog.DoModal();
  if (m_levelStartDialog.startChosen == 1) {
    ShuffleAndPreview();
  } else {
    Apply(m_rules.QuitChosen());
  }
}

void BoardDialog::TellMissingPictures() {
  if (m_missingPictures.empty() || m_toldMissingPictures) return;
  m_toldMissingPictures = true;
  platform::MessageBox(this,
                       Arg(Tr("GameData",
                              "These card pictures are missing or cannot be shown, so their cards show blank faces; "
                              "the pairs can still be found by their places:%1\n\n"
                              "Installing the game again brings them back.",
                              "%1: the pictures' files, each on a line of its own"),
                           {common::ListedLines(m_missingPictures)}),
                       MessageCaption(), platform::MB_OK | platform::MB_ICONWARNING);
}

void BoardDialog::DoDataExchange(platform::DataExchange& dx) {
  // The boxes are read-only and show the rules' numbers after every change: what
  // closing reads back from them is checked, and the rules keep their own.
  int score = m_rules.score();
  int lives = m_rules.lives();
  int highScore = m_rules.highScore();
  dx.Text(IDC_SCORE, score);
  dx.Text(IDC_LIVES, lives);
  dx.MinMaxInt(lives, 0, kMostLives);
  dx.Text(IDC_HIGH_SCORE, highScore);
}

void BoardDialog::OnPaint(platform::PaintContext& dc) {
  if (m_rules.PaintFrame()) {
    dc.DrawBitmap(IDB_SIDE_BAR, kLeftBar);
    dc.DrawBitmap(IDB_SIDE_BAR, kRightBar);
    dc.DrawBitmap(IDB_STATUS_BAR, kStatusBar);
    // Full on a new board; drawn again later, the dial keeps the time used.
    dc.DrawBitmap(ClockDial(m_rules.ticks(), m_rules.timeFactor()), kClockPlace);
    dc.DrawBitmap(IDB_BACKGROUND, kBackgroundPlace);
  }
  for (int face : m_rules.clockFaces()) dc.DrawBitmap(face, kClockPlace);
}

bool BoardDialog::OnCtlColor(platform::ControlColors& colors, int controlId) {
  if (controlId == IDC_SCORE || controlId == IDC_LIVES || controlId == IDC_HIGH_SCORE) {
    colors.textColor = kStatusText;
    colors.transparent = true;
  }
  colors.brush = kBackground;
  return true;
}

bool BoardDialog::OnCommand(int id) {
  if (id < IDC_CARD_BACK0 || id >= IDC_CARD_BACK0 + kCards) return false;
  OnCardClicked(id - IDC_CARD_BACK0);
  return true;
}

void BoardDialog::OnCardClicked(int card, bool byKey) {
  // The ring goes where the player turns a card, by mouse or by key; the
  // keyboard's focus follows a key onto the face it turned, so a screen
  // reader says what the card shows.
  if (m_ringSlot >= 0 && !m_rules.inputLocked() && card >= 0 && card < kCards) MoveRing(m_placeOf[card]);
  if (!byKey) ShowRing(false);
  const Turn turn = m_rules.CardClicked(card);
  // The card turned is said first, with its picture, then what the turn made of it; the rest (the
  // wrong pair's pause, the cleared banner) follows.
  const auto told = turn.effects.begin() + static_cast<std::ptrdiff_t>(turn.turning);
  Apply(Effects(turn.effects.begin(), told));
  if (byKey && IsOpen()) FocusRingCard();
  if (IsOpen() && turn.result == TurnResult::Mismatch) {
    Announce(Tr("Board", "No match", "the two cards turned are not a pair"));
  } else if (IsOpen() && turn.result == TurnResult::Pair) {
    Announce(Arg(Tr("Board", "Pair of %1. Score %2", "%1: what the pair's pictures show, as \"rockets\""),
                 {m_subject[PairOf(card)].pairName, Number(turn.score)}));
  }
  Apply(Effects(told, turn.effects.end()));
  if (byKey && IsOpen()) FocusRingCard();
}

int BoardDialog::SecondsLeft() const { return WholeSeconds(std::max(0, m_rules.TicksAllowed() - m_rules.ticks())); }

std::string BoardDialog::TimeLeft() const {
  if (m_rules.relaxed()) return NoTimeLimit();
  return TrN("Board", "%n seconds", "the time left on the clock", SecondsLeft());
}

std::string BoardDialog::Status() const {
  const std::string time = m_rules.relaxed() ? NoTimeLimit() : TrN("Board", "%n seconds left", nullptr, SecondsLeft());
  return Arg(TrN("Board", "Score %1, %n lives, %2", "%2: the time left, as \"35 seconds left\" or \"no time limit\"",
                 m_rules.lives()),
             {Number(m_rules.score()), time});
}

void BoardDialog::DescribeClock() {
  const int whole = WholeSeconds(m_rules.TicksAllowed());
  DescribeGauge(kClockPlace, Tr("Board", "Time left", "the clock, as a screen reader names it"),
                m_rules.relaxed() ? whole : SecondsLeft(), whole, TimeLeft());
}

void BoardDialog::OnTimer(int id) {
  if (id != kClockTimer) return;
  Apply(m_rules.Tick());
  if (IsOpen()) DescribeClock();
}

platform::FilterResult BoardDialog::PreTranslateMessage(const platform::InputMessage& message) {
  using Kind = platform::InputMessage::Kind;
  if (m_rules.inputLocked() && message.kind == Kind::LeftButtonDown) return platform::FilterResult::Discard;
  if (message.kind != Kind::KeyDown) return platform::FilterResult::Translate;
  if (message.key == platform::InputMessage::kEscape) return platform::FilterResult::PassOn;
  if (message.key == 'M') {
    ToggleSound(this);
    Announce(SoundTold());
    return platform::FilterResult::Discard;
  }
  if (message.key == 'S') {
    Announce(Status());
    return platform::FilterResult::Discard;
  }
  if (m_ringSlot < 0) return platform::FilterResult::Translate;
  if (const std::optional<Direction> direction = DirectionOf(message.key)) {
    ShowRing(true);
    Apply(m_rules.TurnBackWrongPair());
    MoveRing(NextSlot(m_ringSlot, *direction));
    FocusRingCard();
    return platform::FilterResult::Discard;
  }
  if (message.key == platform::InputMessage::kSpace) {
    ShowRing(true);
    if (m_previewing) {
      EndPreview();
      return platform::FilterResult::Discard;
    }
    // Dropped while the board is locked, as a click is.
    if (!m_rules.inputLocked()) OnCardClicked(m_cardAt[m_ringSlot], true);
    return platform::FilterResult::Discard;
  }
  return platform::FilterResult::Translate;
}

void BoardDialog::ShuffleAndPreview() {
  const auto places = m_rules.Shuffle();
  SetCapture();
  for (int card = 0; card < kCards; ++card) {
    m_placeOf[card] = SlotAt(places[card]);
    if (m_placeOf[card] >= 0) m_cardAt[m_placeOf[card]] = card;
    const platform::Rect cell{places[card].x, places[card].y, kCardSize, kCardSize};
    SetControlPos(FaceOf(card), cell, true);
    SetControlPos(BackOf(card), cell, false);
  }
  DescribeCards();
  DescribeClock();
  Invalidate(false);
  UpdateWindow();
  if (m_rules.relaxed()) {
    MoveRing(0);
    // The player looks over the faces, by eye or by the arrows, and ends the preview with Space.
    m_previewing = true;
    FocusRingCard();
    Announce(Tr("Board", "The cards face up: the arrows go from card to card, Space turns them all down."));
    return;
  }
  platform::Sleep(m_rules.previewMs());
  EndPreview();
}

void BoardDialog::EndPreview() {
  m_previewing = false;
  if (m_ringSlot < 0) MoveRing(0);
  for (int card = 0; card < kCards; ++card) ShowControl(FaceOf(card), false);
  for (int card = 0; card < kCards; ++card) ShowControl(BackOf(card), true);
  FocusRingCard();
  if (!SetTimer(kClockTimer, kTickMs)) {
    platform::MessageBox(nullptr, Tr("Board", "Timer Error !!", "the board's clock cannot be started"),
                         MessageCaption(), platform::MB_OK | platform::MB_SYSTEMMODAL);
  }
}

void BoardDialog::UpdateLeaderBoard() {
  m_rules.EnterLeaderBoardUpdate();
  const bool saved = leaderboard::UpdateLeaderBoard(common::Settings(), m_rules.score(), [this] {
    m_nameEntryDialog.score = m_rules.score();
    m_nameEntryDialog.DoModal();
    return m_nameEntryDialog.enteredName;
  });
  if (!saved) {
    platform::MessageBox(this, Tr("Board", "Your score could not be saved: the settings store cannot be written."),
                         MessageCaption(), platform::MB_OK | platform::MB_ICONWARNING);
  }
  CloseBoard();
}

void BoardDialog::CloseBoard() {
  if (IsOpen()) OnOK();
}

void BoardDialog::DescribeCards() {
  // Only the side of a card that shows is on screen, so a screen reader finds
  // one item for each card; the face's name is its picture's subject, told as
  // it is seen (a picture that could not be loaded is a blank face).
  for (int card = 0; card < kCards; ++card) {
    const std::string place = Number(m_placeOf[card] + 1);
    SetControlAccessibleName(BackOf(card), Arg(Tr("Board", "Card %1, face down", "%1: the card's place"), {place}));
    SetControlAccessibleName(
        FaceOf(card), Arg(Tr("Board", "Card %1, %2", "%1: the card's place; %2: what its picture shows, as \"rocket\""),
                          {place, m_subject[PairOf(card)].name}));
  }
}

void BoardDialog::MoveRing(int slot) {
  if (slot < 0 || slot >= kCards) return;
  if (m_ringSlot >= 0) {
    DrawRing(m_ringSlot, false);
  } else {
    // A board's first ring shows if the player came to it by the keys.
    m_ringShown = platform::KeysInUse();
  }
  m_ringSlot = slot;
  DrawRing(slot, m_ringShown);
}

void BoardDialog::ShowRing(bool shown) {
  // The keyboard's focus stays on the ring's card either way: only the drawing follows the player's hands.
  if (shown == m_ringShown) return;
  m_ringShown = shown;
  if (m_ringSlot >= 0) DrawRing(m_ringSlot, shown);
}

void BoardDialog::DrawRing(int slot, bool shown) {
  const std::optional<platform::Color> ring = shown ? std::optional(kRingColour) : std::nullopt;
  SetControlRing(BackOf(m_cardAt[slot]), ring);
  SetControlRing(FaceOf(m_cardAt[slot]), ring);
}

void BoardDialog::FocusRingCard() {
  if (m_ringSlot < 0) return;
  const int card = m_cardAt[m_ringSlot];
  SetFocus(IsControlVisible(BackOf(card)) ? BackOf(card) : FaceOf(card));
}

void BoardDialog::Apply(const Effects& effects) {
  for (const Effect& effect : effects) {
    switch (effect.action) {
      case Action::ShowFace: ShowControl(FaceOf(effect.value), true); break;
      case Action::HideFace: ShowControl(FaceOf(effect.value), false); break;
      case Action::ShowBack: ShowControl(BackOf(effect.value), true); break;
      case Action::HideBack: ShowControl(BackOf(effect.value), false); break;
      case Action::PlaySound:
        platform::PlaySound(DataFile(effect.sound), platform::SND_ASYNC | platform::SND_NODEFAULT);
        break;
      case Action::Pause: platform::Sleep(effect.value); break;
      case Action::PushBoxes: UpdateData(false); break;
      case Action::StopTimer: KillTimer(kClockTimer); break;
      case Action::ReleaseCapture: ReleaseCapture(); break;
      case Action::Invalidate: Invalidate(false); break;
      case Action::InvalidateErase: Invalidate(true); break;
      case Action::RunClearedBanner:
        m_boardClearedDialog.told = Arg(Tr("Banners", "Board cleared. Bonus %1, score %2."),
                                        {Number(m_rules.TimeBonus()), Number(m_rules.score())});
        m_boardClearedDialog.DoModal();
        break;
      case Action::RunTimeUpBanner:
        m_timeUpDialog.told = TrN("Banners", "Time is up. %n lives left.", nullptr, m_rules.lives());
        m_timeUpDialog.DoModal();
        break;
      case Action::RunLeaderBoardUpdate: UpdateLeaderBoard(); break;
      case Action::Close: CloseBoard(); break;
    }
  }
}

}  // namespace game::board
