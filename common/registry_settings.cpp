// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/registry_settings.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <exception>
#include <string_view>
#include <vector>

namespace common {

namespace {

using platform::ReadResult;
using platform::RegistryStore;

// The text a stored value holds; false, with `text` untouched, when the value is no text.
bool TakeText(const platform::StoredValue& value, std::string& text) {
  // The type is checked before the data is looked at, so a number or raw bytes never reach the
  // caller as text.
  if (value.type != platform::REG_SZ && value.type != platform::REG_EXPAND_SZ && value.type != platform::REG_LINK) {
    return false;
  }
  // With no zero byte, end is the end of the data and the whole value is taken; a value of no
  // bytes gives an empty text.
  const auto end = std::find(value.data.begin(), value.data.end(), std::uint8_t{0});
  // Copying a long value can run out of memory. That counts as an unreadable value, and a failed
  // assign leaves text as it was.
  try {
    text.assign(value.data.begin(), end);
  } catch (const std::exception&) {
    return false;
  }
  return true;
}

// The interface states its longest wait as a plain number. This stops the build if that number and
// the store's own lock wait drift apart.
static_assert(std::chrono::milliseconds(SettingsValues::kLongestWaitMs) == RegistryStore::kLockWait);

}  // namespace

RegistrySettings::RegistrySettings(platform::RegistryRoot root) : m_root(root) {}

bool RegistrySettings::Read(const std::string& key, const std::string& name, std::string& text) {
  platform::StoredValue value;
  return RegistryStore::Shared().ReadValue(m_root, key, name, value) == ReadResult::Found && TakeText(value, text);
}

int RegistrySettings::ReadMany(const std::string& key, std::span<const char* const> names, std::span<std::string> texts,
                               int waitMs) {
  // Checked before the store is touched, as texts is indexed by the positions of names below.
  if (texts.size() < names.size()) return 0;
  const std::vector<std::string_view> views(names.begin(), names.end());
  std::vector<platform::StoredValue> values;
  const std::vector<ReadResult> results =
      RegistryStore::Shared().ReadValues(m_root, key, views, values, std::chrono::milliseconds(std::max(waitMs, 0)));
  int read = 0;
  for (std::size_t i = 0; i < views.size(); ++i) {
    // The count doesn't say which names were read: three names with the second missing give 2,
    // with texts[1] unchanged.
    if (results[i] == ReadResult::Found && TakeText(values[i], texts[i])) ++read;
  }
  return read;
}

bool RegistrySettings::Write(const std::string& key, const std::string& name, const std::string& text) {
  // The text up to its first zero byte, and that zero byte.
  const std::string_view characters(text.c_str());
  // The + 1 takes in the terminator that c_str() guarantees, so "42" is stored as three bytes.
  return RegistryStore::Shared().WriteValue(
      m_root, key, name, platform::REG_SZ,
      std::span(reinterpret_cast<const std::uint8_t*>(characters.data()), characters.size() + 1));
}

bool RegistrySettings::Delete(const std::string& key, const std::string& name) {
  RegistryStore& store = RegistryStore::Shared();
  platform::StoredValue value;
  // Reading first tells a value that is already gone, which is success, from a store that can't be
  // read, which is failure without trying to delete.
  switch (store.ReadValue(m_root, key, name, value)) {
    case ReadResult::KeyMissing:
    case ReadResult::ValueMissing: return true;
    case ReadResult::Found: return store.DeleteValue(m_root, key, name);
    default: return false;
  }
}

bool RegistrySettings::DeleteKey(const std::string& key) {
  RegistryStore& store = RegistryStore::Shared();
  return !store.KeyExists(m_root, key) || store.DeleteKeyTree(m_root, key);
}

bool RegistrySettings::Transact(const std::function<bool()>& body) { return RegistryStore::Shared().Transaction(body); }

std::string RegistrySettings::Location() const { return RegistryStore::SharedPath(); }

}  // namespace common
