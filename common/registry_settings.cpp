// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/registry_settings.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <limits>
#include <new>
#include <span>
#include <string_view>
#include <vector>

namespace common {

namespace {

// A null key path is the root itself and a null value name the key's unnamed
// value, as the platform's own calls take them.
std::string_view OrEmpty(const char* text) { return text == nullptr ? std::string_view() : std::string_view(text); }

// The stored bytes and type in a buffer of their own.
bool Fill(RegistryValueBuffer& buffer, const platform::StoredValue& value) {
  if (value.data.size() > std::numeric_limits<std::uint32_t>::max()) return false;
  const auto bytes = static_cast<std::uint32_t>(value.data.size());
  if (buffer.Allocate(bytes) == nullptr) return false;
  if (bytes > 0) std::memcpy(buffer.data, value.data.data(), bytes);
  buffer.type = value.type;
  return true;
}

}  // namespace

RegistryValueBuffer::RegistryValueBuffer() = default;

RegistryValueBuffer::~RegistryValueBuffer() = default;

std::uint8_t* RegistryValueBuffer::Allocate(std::uint32_t bytes) {
  Release();
  try {
    m_block = std::make_unique_for_overwrite<std::uint8_t[]>(bytes);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
  data = m_block.get();
  size = bytes;
  return data;
}

void RegistryValueBuffer::Release() {
  m_block.reset();
  data = nullptr;
  size = 0;
}

void RegistryValueBuffer::SetText(const char* text, bool expandable) {
  const std::string_view characters = OrEmpty(text);
  if (characters.size() >= std::numeric_limits<std::uint32_t>::max()) {
    Release();
    return;
  }
  const auto bytes = static_cast<std::uint32_t>(characters.size() + 1);
  if (Allocate(bytes) == nullptr) return;
  if (!characters.empty()) std::memcpy(data, characters.data(), characters.size());
  data[characters.size()] = 0;
  type = expandable ? platform::REG_EXPAND_SZ : platform::REG_SZ;
}

int RegistryValueBuffer::GetText(std::string& text) const {
  if (type != platform::REG_SZ && type != platform::REG_EXPAND_SZ && type != platform::REG_LINK) return 0;
  if (data == nullptr || size == 0) {
    text.clear();
    return 1;
  }
  const void* zero = std::memchr(data, 0, size);
  const std::size_t length = zero == nullptr ? size : static_cast<const std::uint8_t*>(zero) - data;
  try {
    text.assign(reinterpret_cast<const char*>(data), length);
  } catch (const std::bad_alloc&) {
    return 0;
  }
  return 1;
}

RegistrySettings::RegistrySettings(platform::RegistryRoot root) : m_root(root) {}

RegistrySettings::~RegistrySettings() = default;

int RegistrySettings::ReadString(const char* keyPath, const char* valueName, std::string& text) {
  RegistryValueBuffer buffer;
  return ReadValue(keyPath, valueName, buffer) == 1 && buffer.GetText(text) == 1 ? 1 : 0;
}

int RegistrySettings::WriteString(const char* keyPath, const char* valueName, const char* text) {
  RegistryValueBuffer buffer;
  buffer.SetText(text, false);
  if (buffer.data == nullptr) return 0;
  return WriteValue(keyPath, valueName, buffer);
}

int RegistrySettings::ReadValue(const char* keyPath, const char* valueName, RegistryValueBuffer& buffer) {
  platform::StoredValue value;
  if (platform::RegistryStore::Shared().ReadValue(m_root, OrEmpty(keyPath), OrEmpty(valueName), value) !=
      platform::ReadResult::Found) {
    return 0;
  }
  return Fill(buffer, value) ? 1 : 0;
}

int RegistrySettings::WriteValue(const char* keyPath, const char* valueName, const RegistryValueBuffer& buffer) {
  const std::span<const std::uint8_t> bytes(buffer.data, buffer.data == nullptr ? 0 : buffer.size);
  return platform::RegistryStore::Shared().WriteValue(m_root, OrEmpty(keyPath), OrEmpty(valueName), buffer.type, bytes)
             ? 1
             : 0;
}

int RegistrySettings::ReadStrings(const char* keyPath, std::span<const char* const> valueNames,
                                  std::span<std::string> texts, int waitMs) {
  if (texts.size() < valueNames.size()) return 0;
  std::vector<std::string_view> names;
  names.reserve(valueNames.size());
  for (const char* name : valueNames) names.push_back(OrEmpty(name));
  std::vector<platform::StoredValue> values;
  const std::vector<platform::ReadResult> results = platform::RegistryStore::Shared().ReadValues(
      m_root, OrEmpty(keyPath), names, values, std::chrono::milliseconds(std::max(waitMs, 0)));
  int read = 0;
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (results[i] != platform::ReadResult::Found) continue;
    RegistryValueBuffer buffer;
    if (Fill(buffer, values[i]) && buffer.GetText(texts[i]) == 1) ++read;
  }
  return read;
}

int RegistrySettings::RunTransaction(const std::function<bool()>& body) {
  return platform::RegistryStore::Shared().Transaction(body) ? 1 : 0;
}

int RegistrySettings::DeleteValue(const char* keyPath, const char* valueName) {
  platform::RegistryStore& store = platform::RegistryStore::Shared();
  platform::StoredValue value;
  switch (store.ReadValue(m_root, OrEmpty(keyPath), OrEmpty(valueName), value)) {
    case platform::ReadResult::KeyMissing:
    case platform::ReadResult::ValueMissing: return 1;
    case platform::ReadResult::Found: return store.DeleteValue(m_root, OrEmpty(keyPath), OrEmpty(valueName)) ? 1 : 0;
    default: return 0;
  }
}

int RegistrySettings::DeleteKeyTree(const char* keyPath) {
  platform::RegistryStore& store = platform::RegistryStore::Shared();
  if (!store.KeyExists(m_root, OrEmpty(keyPath))) return 1;
  return store.DeleteKeyTree(m_root, OrEmpty(keyPath)) ? 1 : 0;
}

std::string RegistrySettings::Location() { return platform::RegistryStore::SharedPath(); }

}  // namespace common
