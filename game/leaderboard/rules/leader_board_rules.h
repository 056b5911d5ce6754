// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "common/settings_values.h"
#include "common/store_names.h"

namespace game::leaderboard {

inline constexpr int kPlaces = 5;

struct LeaderBoardEntry {
  int score = 0;
  std::string name;
  friend bool operator==(const LeaderBoardEntry&, const LeaderBoardEntry&) = default;
};

// Places 1 to 5 at indexes 0 to 4, place 1 the best.
using LeaderBoard = std::array<LeaderBoardEntry, kPlaces>;

// Puts `score` at the first place whose score is lower, moving the places
// below it down one and dropping place 5. Returns that place, 1 to 5, with
// an empty name for the caller to fill, or 0 when the score earns none.
int InsertScore(LeaderBoard& table, int score);

// The one read of the table, kept as "Highscore1" to "Highscore5" and "Name1"
// to "Name5" under the game's settings key: all ten in one read of
// `store`, waiting at most `waitMs` for another process that holds it, and in
// the same read `otherNames` of the game's key into `otherTexts` (as
// SettingsValues::ReadMany). A score that cannot be read is 0; a name that
// cannot be read keeps the text `table` held. Inside a transaction a value
// that cannot be read undoes it.
void ReadLeaderBoard(common::SettingsValues& store, LeaderBoard& table,
                     int waitMs = common::SettingsValues::kLongestWaitMs, std::span<const char* const> otherNames = {},
                     std::span<std::string> otherTexts = {});

// Every score, then every name; false when any write failed.
bool WriteLeaderBoard(common::SettingsValues& store, const LeaderBoard& table);

// The end of a game: reads the table and asks the name only when `score`
// earns a place; then, in one transaction, reads the table again (another
// game may have ended meanwhile), inserts the score with that name where it
// now belongs, and writes the whole table back. Returns whether the table was
// written; when not, nothing was.
bool UpdateLeaderBoard(common::SettingsValues& store, int score, const std::function<std::string()>& askName);

}  // namespace game::leaderboard
