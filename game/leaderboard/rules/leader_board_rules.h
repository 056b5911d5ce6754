#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>

namespace leaderboard {

inline constexpr int kPlaces = 5;

struct LeaderBoardEntry {
  int score = 0;
  std::string name;
  friend bool operator==(const LeaderBoardEntry&, const LeaderBoardEntry&) = default;
};

// Places 1 to 5 at indexes 0 to 4, place 1 the best.
using LeaderBoard = std::array<LeaderBoardEntry, kPlaces>;

// The store of the ten values, bound to the game's key by the caller.
class ValueStore {
 public:
  virtual ~ValueStore() = default;
  // On failure `text` keeps what it held.
  virtual bool ReadString(std::string_view valueName, std::string& text) = 0;
  virtual bool WriteString(std::string_view valueName, std::string_view text) = 0;
};

// "Highscore1" to "Highscore5" and "Name1" to "Name5" for places 1 to 5.
std::string ScoreValueName(int place);
std::string NameValueName(int place);

// Puts `score` at the first place whose score is lower, moving the places
// below it down one and dropping place 5. Returns that place, 1 to 5, with
// an empty name for the caller to fill, or 0 when the score earns none.
int InsertScore(LeaderBoard& table, int score);

// Scores 1 to 5, then names 1 to 5. A score that cannot be read is 0; a name
// that cannot be read keeps the text `table` held.
void ReadLeaderBoard(ValueStore& store, LeaderBoard& table);

// Every score, then every name, each with its own write; false when any failed.
bool WriteLeaderBoard(ValueStore& store, const LeaderBoard& table);

// The end of a game: reads the table, inserts `score`, asks the name only
// when a place is earned, and writes the whole table back. Returns whether
// every write succeeded.
bool UpdateLeaderBoard(ValueStore& store, int score, const std::function<std::string()>& askName);

}  // namespace leaderboard
