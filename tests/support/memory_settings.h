// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "common/settings_values.h"

namespace testsupport {

// Settings values kept in memory, for the tests of what reads and writes them.
// Transactions are all or nothing, as the store's are. Given other values (as
// the settings store of a test's PrivateWorld), it keeps them there instead:
// every step is passed through to them, recorded and failed as below.
class MemorySettings final : public common::SettingsValues {
 public:
  using Values = std::map<std::string, std::string>;  // value name to text
  using Keys = std::map<std::string, Values>;         // key to its values

  MemorySettings() = default;
  explicit MemorySettings(Keys stored) : keys(std::move(stored)) {}
  explicit MemorySettings(common::SettingsValues& through) : m_through(&through) {}

  // "key\name": how writes, deletes and failures are named.
  static std::string Path(const std::string& key, const std::string& name) { return key + "\\" + name; }

  bool Read(const std::string& key, const std::string& name, std::string& text) override;
  bool Write(const std::string& key, const std::string& name, const std::string& text) override;
  bool Delete(const std::string& key, const std::string& name) override;
  bool DeleteKey(const std::string& key) override;
  bool Transact(const std::function<bool()>& body) override;
  std::string Location() const override;

  Keys keys;                         // unused when the values are kept elsewhere
  std::vector<std::string> writes;   // "key\name=text", in order
  std::vector<std::string> deletes;  // "key\name" or "key", in order
  std::set<std::string> failing;     // "key\name" (or "key" for DeleteKey) whose writes and deletes fail
  bool unreadable = false;           // every read fails
  bool unwritable = false;           // every write fails

 private:
  common::SettingsValues* m_through = nullptr;
};

}  // namespace testsupport
