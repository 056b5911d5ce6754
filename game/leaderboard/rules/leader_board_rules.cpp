// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/leaderboard/rules/leader_board_rules.h"

#include "common/decimal.h"
#include "common/store_names.h"

namespace leaderboard {

using common::kSettingsKey;

int InsertScore(LeaderBoard& table, int score) {
  for (int index = 0; index < kPlaces; ++index) {
    if (table[index].score < score) {
      for (int below = kPlaces - 1; below > index; --below) table[below] = table[below - 1];
      table[index] = LeaderBoardEntry{score, {}};
      return index + 1;
    }
  }
  return 0;
}

void ReadLeaderBoard(common::SettingsValues& store, LeaderBoard& table) {
  for (int place = 1; place <= kPlaces; ++place) {
    std::string text;
    store.Read(kSettingsKey, common::kHighScoreValues[place - 1], text);
    table[place - 1].score = common::ParseDecimal(text);
  }
  for (int place = 1; place <= kPlaces; ++place) {
    store.Read(kSettingsKey, common::kNameValues[place - 1], table[place - 1].name);
  }
}

bool WriteLeaderBoard(common::SettingsValues& store, const LeaderBoard& table) {
  bool written = true;
  for (int place = 1; place <= kPlaces; ++place) {
    written &=
        store.Write(kSettingsKey, common::kHighScoreValues[place - 1], common::FormatDecimal(table[place - 1].score));
  }
  for (int place = 1; place <= kPlaces; ++place) {
    written &= store.Write(kSettingsKey, common::kNameValues[place - 1], table[place - 1].name);
  }
  return written;
}

bool UpdateLeaderBoard(common::SettingsValues& store, int score, const std::function<std::string()>& askName) {
  LeaderBoard shown;
  ReadLeaderBoard(store, shown);
  const bool earned = InsertScore(shown, score) != 0;
  const std::string name = earned ? askName() : std::string();
  return store.Transact([&] {
    LeaderBoard table;
    ReadLeaderBoard(store, table);
    if (earned) {
      if (const int place = InsertScore(table, score); place != 0) table[place - 1].name = name;
    }
    // Written back even when unchanged, so every value is stored in its normal form.
    return WriteLeaderBoard(store, table);
  });
}

}  // namespace leaderboard
