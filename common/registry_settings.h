// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>

#include "platform/registry/registry_store.h"

namespace common {

// The raw data of one value, made by a single read or write and dropped with
// it. The block is plain owned storage; data and size always describe it.
class RegistryValueBuffer {
 public:
  std::uint8_t* data = nullptr;
  std::uint32_t size = 0;
  std::uint32_t type = 0;

  RegistryValueBuffer();
  ~RegistryValueBuffer();
  RegistryValueBuffer(const RegistryValueBuffer&) = delete;
  RegistryValueBuffer& operator=(const RegistryValueBuffer&) = delete;

  // Frees the current block and takes one of exactly `bytes` (a zero-byte
  // block is a real block); nullptr, with no block, when none can be had.
  std::uint8_t* Allocate(std::uint32_t bytes);
  // No block, size 0; the type stays.
  void Release();
  // The text and one zero byte, typed REG_EXPAND_SZ or REG_SZ; nullptr is
  // the empty text. Leaves no block when the text cannot be held.
  void SetText(const char* text, bool expandable);
  // For REG_SZ, REG_EXPAND_SZ and REG_LINK: the data up to the first zero
  // byte, or all of it, and 1. Otherwise 0 and text is left alone.
  int GetText(std::string& text) const;

 private:
  std::unique_ptr<std::uint8_t[]> m_block;
};

// Single text values below one registry root, each operation on its own: no
// key stays open and nothing is cached. Results are 1 or 0; a failed read
// leaves the caller's string exactly as it was, so it keeps the caller's default.
class RegistrySettings {
 public:
  explicit RegistrySettings(platform::RegistryRoot root);
  virtual ~RegistrySettings();

  int ReadString(const char* keyPath, const char* valueName, std::string& text);
  // Always REG_SZ; nullptr is the empty text.
  int WriteString(const char* keyPath, const char* valueName, const char* text);
  int ReadValue(const char* keyPath, const char* valueName, RegistryValueBuffer& buffer);
  int WriteValue(const char* keyPath, const char* valueName, const RegistryValueBuffer& buffer);

  // Several text values of one key in one read of the store, waiting at most
  // `waitMs` for another process's lock. texts[i] changes only where
  // valueNames[i] was read, as with ReadString; returns how many were.
  int ReadStrings(const char* keyPath, std::span<const char* const> valueNames, std::span<std::string> texts,
                  int waitMs);
  // Runs `body` as one transaction: the reads and writes it makes see no other
  // process's changes and are committed together, or none of them when body
  // returns false, a write fails or a value cannot be read for another reason
  // than its absence. 1 or 0.
  int RunTransaction(const std::function<bool()>& body);

  // The value is gone afterwards: 1 also when it was never there; 0 when it
  // could not be read or removed.
  int DeleteValue(const char* keyPath, const char* valueName);
  // The key and everything below it, as DeleteValue.
  int DeleteKeyTree(const char* keyPath);
  // Where the store keeps its values, for messages.
  static std::string Location();

 private:
  platform::RegistryRoot m_root;
};

}  // namespace common
