// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/board/board_banners.h"
#include "game/board/name_entry_dialog.h"
#include "game/board/rules/board_rules.h"
#include "game/resources/game_resources.h"
#include "platform/dialog.h"
#include "platform/geometry.h"

namespace game::board {

// The focus ring's band, in the yellow of the clock's face: seen on every card, face or back.
inline constexpr platform::Color kRingColour = platform::RGB(255, 210, 50);

// The window in which one board is played: Run takes the board's setup, plays
// it and hands back its outcome. The rules hold the board's state; the window
// turns clicks and ticks into calls on them and shows what they say.
// Once the cards are down, a focus ring shows the card the keyboard is on:
// the arrows move it, Space turns that card as a click would, M turns the
// sound off or on. Screen readers find one item for each card, numbered by
// place and named after what the screen shows there.
class BoardDialog : public platform::Dialog {
 public:
  explicit BoardDialog(RandomSource& random = DefaultRandom());

  // One modal run of the board.
  BoardOutcome Run(const BoardSetup& setup);

  // The board's state, as its rules hold it.
  const BoardRules& rules() const { return m_rules; }
  // The windows a player answers during a run: the level banner and the name entry.
  LevelStartDialog& levelStartDialog() { return m_levelStartDialog; }
  NameEntryDialog& nameEntryDialog() { return m_nameEntryDialog; }

 protected:
  bool OnInitDialog() override;
  void DoDataExchange(platform::DataExchange& dx) override;
  void OnPaint(platform::PaintContext& dc) override;
  bool OnCtlColor(platform::ControlColors& colors, int controlId) override;
  bool OnCommand(int id) override;
  void OnTimer(int id) override;
  platform::FilterResult PreTranslateMessage(const platform::InputMessage& message) override;

  // Once the board's first frame is on screen: the level banner over it, then the board's start or the quit.
  void RunLevelBanner();
  // Places the cards, shows the faces for previewMs, turns them down and starts the clock.
  void ShuffleAndPreview();
  // The faces go down and the clock starts.
  void EndPreview();
  // Offers the final score to the leader board, then closes the board.
  void UpdateLeaderBoard();

 private:
  void OnCardClicked(int card, bool byKey = false);
  void Apply(const Effects& effects);
  void DescribeCards();
  void CloseBoard();
  // The focus ring onto the card at place `slot`.
  void MoveRing(int slot);
  void ShowRing(bool shown);
  // Draws or takes away the ring on both sides of the card at `slot`.
  void DrawRing(int slot, bool shown);
  // The keyboard's focus follows the ring onto whichever side of the card shows.
  void FocusRingCard();

  // Score, lives and the time left, as the S key tells them.
  std::string Status() const;
  int SecondsLeft() const;
  // "35 seconds", or "no time limit" on a relaxed board.
  std::string TimeLeft() const;
  // The clock as screen readers find it: a gauge of the seconds left.
  void DescribeClock();
  // Tells the player, once a run, which pictures of the board cannot be shown.
  void TellMissingPictures();

  BoardRules m_rules;
  LevelStartDialog m_levelStartDialog;
  NameEntryDialog m_nameEntryDialog;
  BoardClearedDialog m_boardClearedDialog;
  TimeUpDialog m_timeUpDialog;
  // What each pair's picture shows, as a screen reader names it; a picture that could not be loaded is a blank face.
  std::array<CardWords, kPairs> m_subject;
  std::vector<std::string> m_missingPictures;  // of this board
  bool m_toldMissingPictures = false;
  bool m_previewing = false;            // a relaxed preview, until the player ends it
  std::array<int, kCards> m_cardAt{};   // the card lying at each place
  std::array<int, kCards> m_placeOf{};  // each card's place
  bool m_ringShown = false;             // drawn for a player of the keys alone
  int m_ringSlot = -1;                  // none until the cards turn face down
};

}  // namespace game::board
