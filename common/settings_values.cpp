// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/settings_values.h"

#include "common/registry_settings.h"

namespace common {
namespace {

SettingsValues* g_inPlace = nullptr;

class MachineRoot final : public SettingsValues {
 public:
  bool Read(const std::string& key, const std::string& name, std::string& text) override {
    return m_settings.ReadString(key.c_str(), name.c_str(), text) == 1;
  }
  int ReadMany(const std::string& key, std::span<const char* const> names, std::span<std::string> texts,
               int waitMs) override {
    return m_settings.ReadStrings(key.c_str(), names, texts, waitMs);
  }
  bool Write(const std::string& key, const std::string& name, const std::string& text) override {
    return m_settings.WriteString(key.c_str(), name.c_str(), text.c_str()) == 1;
  }
  bool Delete(const std::string& key, const std::string& name) override {
    return m_settings.DeleteValue(key.c_str(), name.c_str()) == 1;
  }
  bool DeleteKey(const std::string& key) override { return m_settings.DeleteKeyTree(key.c_str()) == 1; }
  bool Transact(const std::function<bool()>& body) override { return m_settings.RunTransaction(body) == 1; }
  std::string Location() const override { return RegistrySettings::Location(); }

 private:
  RegistrySettings m_settings{platform::HKEY_LOCAL_MACHINE};
};

}  // namespace

int SettingsValues::ReadMany(const std::string& key, std::span<const char* const> names,
                             std::span<std::string> texts, int /*waitMs*/) {
  if (texts.size() < names.size()) return 0;
  int read = 0;
  for (std::size_t i = 0; i < names.size(); ++i) read += Read(key, names[i], texts[i]) ? 1 : 0;
  return read;
}

SettingsValues& MachineSettings() {
  static MachineRoot root;
  return root;
}

SettingsValues& Settings() { return g_inPlace != nullptr ? *g_inPlace : MachineSettings(); }

ScopedSettings::ScopedSettings(SettingsValues& values) : m_previous(g_inPlace) { g_inPlace = &values; }
ScopedSettings::~ScopedSettings() { g_inPlace = m_previous; }

}  // namespace common
