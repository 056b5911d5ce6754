// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <string>

#include "common/store_names.h"
#include "game/board/board_dialog.h"
#include "game/leaderboard/rules/leader_board_rules.h"
#include "game/shell/about_dialog.h"
#include "game/shell/end_banners.h"
#include "platform/dialog.h"

namespace game {

using common::kSettingsKey;

// The game's main window: the title picture, the leader board and the menu.
// A click anywhere on it, or Space, starts a game; M turns the sound off or on.
class MainDialog : public platform::Dialog {
 public:
  MainDialog();
  ~MainDialog() override;

  // Restores the window and shows the leader board as stored now.
  void ReloadLeaderBoard();

  std::string difficultyText;
  int difficulty = 0;
  // How the last game ended: by quitting or running out of lives, or not (completed).
  // The game state carried from board to board is the flow's own.
  bool gameOver = false;
  leaderboard::LeaderBoard leaderBoard{};

 protected:
  bool OnInitDialog() override;
  void DoDataExchange(platform::DataExchange& dx) override;
  void OnPaint(platform::PaintContext& dc) override;
  bool OnCtlColor(platform::ControlColors& colors, int controlId) override;
  bool OnCommand(int id) override;
  platform::FilterResult PreTranslateMessage(const platform::InputMessage& message) override;

  // Runs a whole game; returns when it has ended and the window is back.
  void OnStartGame();
  // One run of the board with its inputs; what it left behind.
  virtual board::BoardOutcome RunBoard(const board::BoardSetup& setup);
  void OnExit();
  void OnAbout();
  void OnHowToPlay();
  void SetDifficulty(int value);
  void SaveDifficulty();

  AboutDialog aboutDialog;
  board::BoardDialog boardDialog;
  GameOverDialog gameOverDialog;
  GameCompletedDialog gameCompletedDialog;

 private:
  // The leader board, and with it the difficulty text, the sound, the pace and the language, in one read
  // of the store.
  void ReadStoredValues(bool withSettings);
  // Each place's name and score as one entry for screen readers.
  void DescribeLeaderBoard();
  void ShowDifficultyCheck();
  void ShowSoundCheck();
  // The mark on the language chosen, on "System language" for the desktop's or one the game lacks.
  void ShowLanguageCheck();
  // What screen readers say of the window: its leader board and how to play.
  void DescribeWindow();
  // Speaks `code` (empty: the desktop's language) from now on, and keeps the choice.
  void ChooseLanguage(const std::string& code);

  // "Take your time": boards without a clock that runs out (see BoardSetup::relaxed).
  bool m_relaxed = false;
  // The player's language as stored: a language's code, or empty for the desktop's.
  std::string m_language;
};

// The menu command that selects each difficulty, 1 (hardest) to 5 (easiest).
int DifficultyCommand(int difficulty);

}  // namespace game
