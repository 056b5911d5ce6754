// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Type codes of stored values; every value the programs write is REG_SZ, and
// the three text types are the ones they read. Any other code is kept as it is.
inline constexpr std::uint32_t REG_NONE = 0;
inline constexpr std::uint32_t REG_SZ = 1;
inline constexpr std::uint32_t REG_EXPAND_SZ = 2;
inline constexpr std::uint32_t REG_LINK = 6;

// A predefined root; its name begins the path of every key below it.
struct RegistryRoot {
  const char* name;
};

inline constexpr RegistryRoot HKEY_LOCAL_MACHINE{"HKEY_LOCAL_MACHINE"};

struct StoredValue {
  std::uint32_t type = REG_NONE;
  std::vector<std::uint8_t> data;
};

enum class ReadResult { Found, KeyMissing, ValueMissing, StoreFailed };

// Keys and typed values below predefined roots, kept in one SQLite file.
// Owns one connection to that file and the statements prepared on it; the
// connection is made on first use and made afresh when the file changes under it.
//
// Key paths are backslash-separated ("Software\Brindle2"; empty means the root
// itself) and, like value names, compare without regard to ASCII case. Every
// operation is self-contained. A file that cannot be opened, is damaged or is
// not this program's store makes every operation fail and is never written.
// One thread at a time.
class RegistryStore {
 public:
  // Opens nothing yet: a read of a store that does not exist must not make it.
  explicit RegistryStore(std::string path);
  ~RegistryStore();
  RegistryStore(const RegistryStore&) = delete;
  RegistryStore& operator=(const RegistryStore&) = delete;

  // The process's store, at SharedPath(). The same object on every call; it
  // moves to the new file when the environment names another one.
  static RegistryStore& Shared();

  // How long an operation waits for another process's lock: long enough for
  // any other writer's transaction, since writes must wait, not be lost.
  static constexpr std::chrono::milliseconds kLockWait{5000};
  // $BRINDLE_REGISTRY if set, else $XDG_DATA_HOME/brindle/registry.db, with
  // XDG_DATA_HOME defaulting to $HOME/.local/share. Empty when neither is known.
  static std::string SharedPath();

  const std::string& Path() const { return m_path; }

  // Fills value only on Found. Never creates the file, its folder or a key.
  ReadResult ReadValue(RegistryRoot root, std::string_view keyPath, std::string_view valueName, StoredValue& value);

  // Creates the folder, the file and every missing key along the path as
  // needed, and sets the value, in one transaction.
  bool WriteValue(RegistryRoot root, std::string_view keyPath, std::string_view valueName, std::uint32_t type,
                  std::span<const std::uint8_t> data);

  // Several values of one key, read together: one consistent view of the key
  // and at most one wait of `wait` for another process's lock, however many
  // values. results[i] and values[i] answer valueNames[i] as ReadValue would,
  // and inside Transaction a value that fails undoes it, as with ReadValue.
  std::vector<ReadResult> ReadValues(RegistryRoot root, std::string_view keyPath,
                                     std::span<const std::string_view> valueNames, std::vector<StoredValue>& values,
                                     std::chrono::milliseconds wait);

  // Runs `body` as one write transaction: the reads and writes it makes on
  // this store see no other process's changes and are committed together, or
  // not at all when body returns false, a write fails, or a read fails for
  // another reason than a missing key or value. Creates the store as a write does.
  bool Transaction(const std::function<bool()>& body);

  bool KeyExists(RegistryRoot root, std::string_view keyPath);

  // True when something was removed; false when there was nothing to remove or
  // the store failed.
  bool DeleteValue(RegistryRoot root, std::string_view keyPath, std::string_view valueName);
  // The key, every key below it and all their values. A root cannot be deleted.
  bool DeleteKeyTree(RegistryRoot root, std::string_view keyPath);

 private:
  class Connection;
  enum class Link { Ready, Absent, Failed };

  Link Connect(bool create, std::chrono::milliseconds wait = kLockWait);
  bool WriteOne(RegistryRoot root, std::string_view keyPath, std::string_view valueName, std::uint32_t type,
                std::span<const std::uint8_t> data);
  ReadResult ReadOne(RegistryRoot root, std::string_view keyPath, std::string_view valueName, StoredValue& value);
  std::vector<ReadResult> ReadMany(RegistryRoot root, std::string_view keyPath,
                                   std::span<const std::string_view> valueNames, std::vector<StoredValue>& values,
                                   std::chrono::milliseconds wait);
  // Found when the store is there with its tables and can be read; else what a read answers.
  ReadResult ReadyToRead(std::chrono::milliseconds wait);
  // For a value that was not found: whether its key is there.
  ReadResult KeyState(const std::string& path);
  // After this connection's own write, so that the write is not taken for a
  // change made by someone else.
  void Restamp();

  std::string m_path;
  std::unique_ptr<Connection> m_connection;
  // When the current operation stops waiting for another process's lock.
  std::chrono::steady_clock::time_point m_deadline;
  bool m_inTransaction = false;
};

}  // namespace platform
