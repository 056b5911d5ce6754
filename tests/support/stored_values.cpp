// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/stored_values.h"

#include "common/registry_settings.h"
#include "common/store_names.h"

namespace testsupport {
namespace {

// Reads and writes single values for tests, either in a registry store opened for the one call or
// in whatever common::Settings() gives. The placeholder goes in before the read, whose result is
// dropped, so a failed read that leaves `text` alone gives "<missing>" too.
std::string ReadOrMissing(common::SettingsValues& values, const std::string& key, const std::string& name) {
  std::string text = "<missing>";
  values.Read(key, name, text);
  return text;
}

}  // namespace

std::string Stored(const std::string& key, const std::string& name) {
  common::RegistrySettings store;
  return ReadOrMissing(store, key, name);
}

bool Store(const std::string& key, const std::string& name, const std::string& text) {
  return common::RegistrySettings().Write(key, name, text);
}

// Asks common::Settings() at each call, so it follows a change of the settings in use.
std::string GameValue(const std::string& name) { return ReadOrMissing(common::Settings(), common::kSettingsKey, name); }

bool SetGameValue(const std::string& name, const std::string& text) {
  return common::Settings().Write(common::kSettingsKey, name, text);
}

}  // namespace testsupport
