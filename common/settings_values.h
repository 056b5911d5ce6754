// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>
#include <span>
#include <string>

#include "platform/services.h"

namespace common {

// A place to read and write the programs' text values, by key and name: the
// settings store for the programs (RegistrySettings), a fake for their tests.
class SettingsValues {
 public:
  virtual ~SettingsValues() = default;

  // False when the value is missing or cannot be read; `text` then keeps what it held.
  virtual bool Read(const std::string& key, const std::string& name, std::string& text) = 0;
  // Several values of one key in one read, waiting at most `waitMs` for
  // another process that holds the values: texts[i] changes only where
  // names[i] was read, as with Read. Returns how many were. Inside Transact a
  // value that cannot be read undoes the transaction, as with Read.
  // The longest a read waits for another process: as long as a write does.
  static constexpr int kLongestWaitMs = 5000;
  virtual int ReadMany(const std::string& key, std::span<const char* const> names, std::span<std::string> texts,
                       int waitMs);
  virtual bool Write(const std::string& key, const std::string& name, const std::string& text) = 0;
  // True when the value is gone afterwards, whether or not it was there.
  virtual bool Delete(const std::string& key, const std::string& name) = 0;
  // The key and everything below it, as Delete.
  virtual bool DeleteKey(const std::string& key) = 0;
  // Runs `body` as one transaction: the reads and writes it makes see no
  // other writer and are all kept, or none when body returns false or any of
  // them fails.
  virtual bool Transact(const std::function<bool()>& body) = 0;
  // Where the values are kept, for messages.
  virtual std::string Location() const = 0;

  // Whether a write that failed here is news to the player: true once for
  // each Location(), as a write made again fails for the same reason.
  bool WriteFailureIsNews();

 private:
  std::string m_failureTold;  // the Location() the player was last told of
};

// The values the programs keep their settings and the leader board in: the
// settings store's local-machine root (a RegistrySettings), unless a
// ScopedSettings puts others in their place.
SettingsValues& Settings();

using ScopedSettings = platform::ScopedService<SettingsValues>;

}  // namespace common

template <>
common::SettingsValues*& platform::ServiceInPlace<common::SettingsValues>();
