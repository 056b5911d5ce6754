/*
 * Passes the leader board's reads, writes and transactions to the settings store under one fixed
 * key, reporting success only when the store returns exactly 1.
 */
#include "game/leaderboard/leader_board_store.h"

#include "common/store_names.h"

namespace leaderboard {

using common::kSettingsKey;

bool SettingsValueStore::ReadString(std::string_view valueName, std::string& text) {
  return m_settings.ReadString(kSettingsKey, std::string(valueName).c_str(), text) == 1;
}

bool SettingsValueStore::WriteString(std::string_view valueName, std::string_view text) {
  return m_settings.WriteString(kSettingsKey, std::string(valueName).c_str(), std::string(text).c_str()) == 1;
}

bool SettingsValueStore::Transact(const std::function<bool()>& body) { return m_settings.RunTransaction(body) == 1; }

}  // namespace leaderboard
