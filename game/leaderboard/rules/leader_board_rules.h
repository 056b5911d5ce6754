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
  // Runs `body` as one transaction: the reads and writes it makes see no other
  // writer and are all kept, or none when body returns false or any of them fails.
  virtual bool Transact(const std::function<bool()>& body) = 0;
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

// Every score, then every name; false when any write failed.
bool WriteLeaderBoard(ValueStore& store, const LeaderBoard& table);

// The end of a game: reads the table and asks the name only when `score`
// earns a place; then, in one transaction, reads the table again (another
// game may have ended meanwhile), inserts the score with that name where it
// now belongs, and writes the whole table back. Returns whether the table was
// written; when not, nothing was.
bool UpdateLeaderBoard(ValueStore& store, int score, const std::function<std::string()>& askName);

}  // namespace leaderboard
