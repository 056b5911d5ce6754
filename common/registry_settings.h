// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>
#include <span>
#include <string>

#include "common/settings_values.h"
#include "platform/registry/registry_store.h"

namespace common {

// The settings store's text values below one root, each operation on its
// own: no key stays open and nothing is cached, so every read sees what the
// store holds at that moment. What the programs use through Settings().
//
// A value is text when its type is REG_SZ, REG_EXPAND_SZ (handed back as
// stored, nothing expanded) or REG_LINK: its bytes up to the first zero byte,
// or all of them. Any other type reads as a value that cannot be read. Every
// write is REG_SZ: the text and one zero byte.
class RegistrySettings final : public SettingsValues {
 public:
  explicit RegistrySettings(platform::RegistryRoot root = platform::HKEY_LOCAL_MACHINE);

  bool Read(const std::string& key, const std::string& name, std::string& text) override;
  int ReadMany(const std::string& key, std::span<const char* const> names, std::span<std::string> texts,
               int waitMs) override;
  bool Write(const std::string& key, const std::string& name, const std::string& text) override;
  bool Delete(const std::string& key, const std::string& name) override;
  bool DeleteKey(const std::string& key) override;
  bool Transact(const std::function<bool()>& body) override;
  // The store's file.
  std::string Location() const override;

 private:
  platform::RegistryRoot m_root;
};

}  // namespace common
