// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/settings_values.h"

#include "common/registry_settings.h"

// Keeps the pointer behind Settings(), which starts at a RegistrySettings built on first use and
// is looked up at each call, so a replacement takes effect at the next one, along with the
// behaviour stores can inherit.
template <>
common::SettingsValues*& platform::ServiceInPlace<common::SettingsValues>() {
  static common::RegistrySettings store;
  static common::SettingsValues* current = &store;
  return current;
}

namespace common {

int SettingsValues::ReadMany(const std::string& key, std::span<const char* const> names, std::span<std::string> texts,
                             int /*waitMs*/) {
  if (texts.size() < names.size()) return 0;
  int read = 0;
  for (std::size_t i = 0; i < names.size(); ++i) read += Read(key, names[i], texts[i]) ? 1 : 0;
  return read;
}

bool SettingsValues::WriteFailureIsNews() {
  std::string here = Location();
  // Failures at A, A, then B give true, false, true.
  if (here == m_failureTold) return false;
  m_failureTold = std::move(here);
  return true;
}

SettingsValues& Settings() { return *platform::ServiceInPlace<SettingsValues>(); }

}  // namespace common
