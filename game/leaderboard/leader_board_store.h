#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "common/registry_settings.h"
#include "game/leaderboard/rules/leader_board_rules.h"

namespace leaderboard {

// The leader board's ten values under the game's key in the settings store.
class SettingsValueStore final : public ValueStore {
 public:
  bool ReadString(std::string_view valueName, std::string& text) override;
  bool WriteString(std::string_view valueName, std::string_view text) override;
  bool Transact(const std::function<bool()>& body) override;

 private:
  common::RegistrySettings m_settings{platform::HKEY_LOCAL_MACHINE};
};

}  // namespace leaderboard
