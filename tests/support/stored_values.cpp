// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/stored_values.h"

#include "common/registry_settings.h"

namespace testsupport {

std::string Stored(const std::string& key, const std::string& name) {
  std::string text = "<missing>";
  common::RegistrySettings(platform::HKEY_LOCAL_MACHINE).ReadString(key.c_str(), name.c_str(), text);
  return text;
}

bool Store(const std::string& key, const std::string& name, const std::string& text) {
  return common::RegistrySettings(platform::HKEY_LOCAL_MACHINE).WriteString(key.c_str(), name.c_str(), text.c_str()) !=
         0;
}

}  // namespace testsupport
