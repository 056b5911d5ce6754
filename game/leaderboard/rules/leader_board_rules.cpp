// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/leaderboard/rules/leader_board_rules.h"

#include <algorithm>
#include <vector>

#include "common/decimal.h"
#include "common/store_names.h"

namespace game::leaderboard {

using common::kSettingsKey;

namespace {

// The values of the table, in the order the texts below hold them.
constexpr std::array<const char*, 2 * kPlaces> kTableValues = {
    common::kHighScoreValues[0], common::kHighScoreValues[1], common::kHighScoreValues[2], common::kHighScoreValues[3],
    common::kHighScoreValues[4], common::kNameValues[0],      common::kNameValues[1],      common::kNameValues[2],
    common::kNameValues[3],      common::kNameValues[4]};

// The texts to read kTableValues into: no score text, and the names `table`
// holds, which a name that cannot be read keeps.
std::array<std::string, 2 * kPlaces> TableTexts(const LeaderBoard& table) {
  std::array<std::string, 2 * kPlaces> texts;
  for (int index = 0; index < kPlaces; ++index) texts[kPlaces + index] = table[index].name;
  return texts;
}

// The table that texts read for kTableValues hold. A score that is missing or
// no number is 0.
LeaderBoard TableFromTexts(std::span<const std::string, 2 * kPlaces> texts) {
  LeaderBoard table;
  for (int index = 0; index < kPlaces; ++index) {
    table[index] = LeaderBoardEntry{common::ParseDecimal(texts[index]), texts[kPlaces + index]};
  }
  return table;
}

}  // namespace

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

void ReadLeaderBoard(common::SettingsValues& store, LeaderBoard& table, int waitMs,
                     std::span<const char* const> otherNames, std::span<std::string> otherTexts) {
  std::vector<const char*> names(kTableValues.begin(), kTableValues.end());
  names.insert(names.end(), otherNames.begin(), otherNames.end());
  std::vector<std::string> texts(names.size());
  std::ranges::copy(TableTexts(table), texts.begin());
  std::ranges::copy(otherTexts.first(otherNames.size()), texts.begin() + kTableValues.size());
  store.ReadMany(kSettingsKey, names, texts, waitMs);
  table = TableFromTexts(std::span(texts).first<kTableValues.size()>());
  std::ranges::copy(std::span(texts).subspan(kTableValues.size()), otherTexts.begin());
}

bool WriteLeaderBoard(common::SettingsValues& store, const LeaderBoard& table) {
  bool written = true;
  for (int index = 0; index < kPlaces; ++index) {
    written &= store.Write(kSettingsKey, kTableValues[index], common::FormatDecimal(table[index].score));
  }
  for (int index = 0; index < kPlaces; ++index) {
    written &= store.Write(kSettingsKey, kTableValues[kPlaces + index], table[index].name);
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

}  // namespace game::leaderboard
