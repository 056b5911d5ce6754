// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

#include "platform/dialog.h"

namespace game::board {

// Asks the name of a player whose score earned a place on the leader board.
// Keeps the last name confirmed in this run and offers it again.
class NameEntryDialog : public platform::Dialog {
 public:
  // Told to a screen reader as the entry opens.
  int score = 0;
  NameEntryDialog();

  std::string enteredName;

 protected:
  bool OnInitDialog() override;
  void DoDataExchange(platform::DataExchange& dx) override;
};

}  // namespace game::board
