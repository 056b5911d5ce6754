// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/registry/registry_store.h"

#include "platform/registry/store_schema.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <strings.h>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <limits>
#include <thread>
#include <utility>

namespace platform {

namespace {

using Clock = std::chrono::steady_clock;

struct DatabaseCloser {
  void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
struct StatementFinalizer {
  void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Database = std::unique_ptr<sqlite3, DatabaseCloser>;
using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

Statement Prepare(sqlite3* db, const char* sql) {
  sqlite3_stmt* raw = nullptr;
  sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
  return Statement(raw);
}

// A cached statement in use by one operation; made ready for the next one on
// every way out.
class Use {
 public:
  explicit Use(const Statement& statement) : m_statement(statement.get()) {}
  ~Use() {
    sqlite3_reset(m_statement);
    sqlite3_clear_bindings(m_statement);
  }
  Use(const Use&) = delete;
  Use& operator=(const Use&) = delete;

  // Bound without copying: the text outlives the step, and the bindings are
  // cleared when the use ends.
  bool Text(int index, std::string_view text) {
    return sqlite3_bind_text(m_statement, index, text.empty() ? "" : text.data(), static_cast<int>(text.size()),
                             SQLITE_STATIC) == SQLITE_OK;
  }
  bool Step(int expected) { return sqlite3_step(m_statement) == expected; }
  sqlite3_stmt* get() const { return m_statement; }

 private:
  sqlite3_stmt* m_statement;
};

bool FitsBinding(std::string_view text) {
  return text.size() <= static_cast<std::size_t>(std::numeric_limits<int>::max());
}

// "HKEY_LOCAL_MACHINE\Software\Brindle2"; empty when the key path has an empty
// part (leading, trailing or doubled backslash) or the text is too long to bind.
std::string FullPath(RegistryRoot root, std::string_view keyPath) {
  if (root.name == nullptr || *root.name == '\0') return {};
  std::string path = root.name;
  if (path.find('\\') != std::string::npos) return {};
  if (!keyPath.empty()) {
    if (keyPath.front() == '\\' || keyPath.back() == '\\' || keyPath.find("\\\\") != std::string_view::npos) {
      return {};
    }
    path += '\\';
    path += keyPath;
  }
  return FitsBinding(path) ? path : std::string();
}

// The type and data of a value row, from `typeColumn` and the column after it.
bool TakeValue(sqlite3_stmt* statement, int typeColumn, StoredValue& value) {
  const sqlite3_int64 type = sqlite3_column_int64(statement, typeColumn);
  if (type < 0 || type > std::numeric_limits<std::uint32_t>::max()) return false;
  const auto* bytes = static_cast<const std::uint8_t*>(sqlite3_column_blob(statement, typeColumn + 1));
  const int size = sqlite3_column_bytes(statement, typeColumn + 1);
  StoredValue found;
  found.type = static_cast<std::uint32_t>(type);
  if (bytes != nullptr && size > 0) found.data.assign(bytes, bytes + size);
  value = std::move(found);
  return true;
}

bool SameState(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino && a.st_size == b.st_size &&
         a.st_mtim.tv_sec == b.st_mtim.tv_sec && a.st_mtim.tv_nsec == b.st_mtim.tv_nsec &&
         a.st_ctim.tv_sec == b.st_ctim.tv_sec && a.st_ctim.tv_nsec == b.st_ctim.tv_nsec;
}

}  // namespace

class RegistryStore::Connection {
  // Declared first, so that every statement below is finalized before it closes.
  Database m_db;

 public:
  enum class Schema { Empty, Ours, Foreign, Failed };

  // Opens the file and checks that it is an intact store (or an empty file);
  // nothing is written on the way.
  static std::unique_ptr<Connection> Open(const std::string& path, bool create, Clock::time_point& deadline) {
    sqlite3* raw = nullptr;
    // Never through a link at the store's name: it would read and write, or make, a file elsewhere.
    const int flags =
        SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_NOFOLLOW | (create ? SQLITE_OPEN_CREATE : 0);
    const int rc = sqlite3_open_v2(path.c_str(), &raw, flags, nullptr);
    auto connection = std::make_unique<Connection>(Database(raw), deadline);
    if (rc != SQLITE_OK) return nullptr;

    // The default rollback journal: the store stays one self-contained file for
    // outside tools, reads need no write access to its folder, and an
    // interrupted write is rolled back by the next opener.
    sqlite3_busy_handler(raw, &Connection::WaitForLock, connection.get());

    const Schema schema = connection->Examine();
    if (schema == Schema::Failed || schema == Schema::Foreign) return nullptr;
    if (!connection->IntegrityCheck()) return nullptr;
    connection->m_begin = Prepare(raw, "BEGIN IMMEDIATE");
    connection->m_commit = Prepare(raw, "COMMIT");
    connection->m_rollback = Prepare(raw, "ROLLBACK");
    if (!connection->m_begin || !connection->m_commit || !connection->m_rollback) return nullptr;
    if (schema == Schema::Ours && !connection->PrepareStatements()) return nullptr;
    // Taken last: opening may have rolled back an interrupted write.
    if (lstat(path.c_str(), &connection->stamp) != 0 || !S_ISREG(connection->stamp.st_mode)) return nullptr;
    return connection;
  }

  // For reads: Ours once the tables exist, which another process may have
  // brought about since this connection was made; never Foreign.
  Schema Tables() {
    if (m_prepared) return Schema::Ours;
    const Schema schema = Examine();
    if (schema == Schema::Ours) return PrepareStatements() ? Schema::Ours : Schema::Failed;
    return schema == Schema::Empty ? Schema::Empty : Schema::Failed;
  }

  // Inside a write transaction: creates the tables in a new store.
  bool EnsureTables() {
    if (m_prepared) return true;
    const Schema schema = Examine();
    if (schema == Schema::Empty) {
      if (sqlite3_exec(m_db.get(), kStoreSchema, nullptr, nullptr, nullptr) != SQLITE_OK) return false;
    } else if (schema != Schema::Ours) {
      return false;
    }
    return PrepareStatements();
  }

  template <typename Body>
  bool Transaction(Body&& body) {
    // Inside an enclosing transaction the body is part of it: the enclosing
    // one commits or rolls back everything.
    if (sqlite3_get_autocommit(m_db.get()) == 0) {
      if (body()) return true;
      failedInside = true;
      return false;
    }
    if (!Run(m_begin)) {
      NoteFailure(sqlite3_errcode(m_db.get()));
      return false;
    }
    const bool done = body() && !failedInside;
    failedInside = false;
    // A commit waits for readers to let go; that wait is its own.
    m_deadline = Clock::now() + kLockWait;
    if (done && Run(m_commit)) return true;
    NoteFailure(sqlite3_errcode(m_db.get()));
    if (sqlite3_get_autocommit(m_db.get()) == 0) Run(m_rollback);
    return false;
  }

  // A statement that met a damaged page: the file is not written through this
  // connection again, and nothing more is read from it.
  void NoteFailure(int rc) {
    const int primary = rc & 0xFF;
    if (primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB) damaged = true;
  }
  bool damaged = false;
  // Something inside the enclosing transaction failed: it must not commit.
  bool failedInside = false;

  Connection(Database db, Clock::time_point& deadline) : m_db(std::move(db)), m_deadline(deadline) {}

  // Called by SQLite while another connection holds the lock it needs; true
  // to try again until the operation's deadline, so that one operation waits
  // once, however many statements it runs. SQLite's own timeout polls ever
  // more slowly, 100 ms apart in the end, and loses every race to a process
  // that writes again at once; polling every millisecond keeps a waiting
  // writer in the race.
  static int WaitForLock(void* self, int) {
    auto& connection = *static_cast<Connection*>(self);
    if (Clock::now() >= connection.m_deadline) return 0;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return 1;
  }

  sqlite3* db() const { return m_db.get(); }

  // The file as this connection last left it (see Connect).
  struct stat stamp {};

  Statement selectValue;
  Statement selectKeyValues;
  Statement selectKey;
  Statement insertKey;
  Statement upsertValue;
  Statement deleteValue;
  Statement deleteKeyTreeKeys;
  Statement deleteKeyTreeValues;

 private:
  static bool Run(const Statement& statement) {
    Use use(statement);
    return use.Step(SQLITE_DONE);
  }

  // Reading the schema is also where a file that is not a database, or whose
  // first page is damaged, shows itself.
  Schema Examine() {
    const Statement statement = Prepare(m_db.get(), "SELECT type, name FROM sqlite_schema");
    if (!statement) return Schema::Failed;
    bool key = false, value = false, other = false;
    int rc;
    while ((rc = sqlite3_step(statement.get())) == SQLITE_ROW) {
      const auto* type = reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), 0));
      const auto* name = reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), 1));
      if (type == nullptr || name == nullptr) return Schema::Failed;
      if (strcasecmp(type, "table") != 0) continue;
      if (strcasecmp(name, "key") == 0) {
        key = true;
      } else if (strcasecmp(name, "value") == 0) {
        value = true;
      } else {
        other = true;
      }
    }
    if (rc != SQLITE_DONE) return Schema::Failed;
    if (key && value) return Schema::Ours;
    if (!key && !value && !other) return Schema::Empty;
    return Schema::Foreign;
  }

  // The full check, not the quick one: an index out of step with its table
  // passes the quick check, and a write through such an index makes it worse.
  // The store is a few pages; the check costs well under a millisecond.
  bool IntegrityCheck() {
    const Statement statement = Prepare(m_db.get(), "PRAGMA integrity_check(1)");
    if (!statement || sqlite3_step(statement.get()) != SQLITE_ROW) return false;
    const auto* result = reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), 0));
    return result != nullptr && std::string_view(result) == "ok";
  }

  bool PrepareStatements() {
    sqlite3* db = m_db.get();
    selectValue = Prepare(db, "SELECT type, data FROM value WHERE path = ?1 AND name = ?2");
    selectKeyValues = Prepare(db, "SELECT name, type, data FROM value WHERE path = ?1");
    selectKey = Prepare(db, "SELECT 1 FROM key WHERE path = ?1");
    insertKey = Prepare(db, "INSERT OR IGNORE INTO key (path) VALUES (?1)");
    upsertValue = Prepare(db,
                          "INSERT INTO value (path, name, type, data) VALUES (?1, ?2, ?3, ?4)"
                          " ON CONFLICT (path, name) DO UPDATE SET type = excluded.type, data = excluded.data");
    deleteValue = Prepare(db, "DELETE FROM value WHERE path = ?1 AND name = ?2");
    // A key's subkeys are the paths between "key\" and "key]" under the
    // column's NOCASE order: '\' and ']' are neighbours and no letter folds
    // between them, and unlike LIKE no character of a name is a wildcard.
    deleteKeyTreeKeys = Prepare(db, "DELETE FROM key WHERE path = ?1 OR (path > ?1 || '\\' AND path < ?1 || ']')");
    deleteKeyTreeValues = Prepare(db, "DELETE FROM value WHERE path = ?1 OR (path > ?1 || '\\' AND path < ?1 || ']')");
    m_prepared = selectValue && selectKeyValues && selectKey && insertKey && upsertValue && deleteValue &&
                 deleteKeyTreeKeys && deleteKeyTreeValues;
    return m_prepared;
  }

  bool m_prepared = false;
  Clock::time_point& m_deadline;
  Statement m_begin;
  Statement m_commit;
  Statement m_rollback;
};

RegistryStore::RegistryStore(std::string path) : m_path(std::move(path)) {}

RegistryStore::~RegistryStore() = default;

std::string RegistryStore::SharedPath() {
  const char* explicitPath = std::getenv("BRINDLE_REGISTRY");
  if (explicitPath != nullptr && *explicitPath != '\0') return explicitPath;
  std::string dataHome;
  // A relative XDG_DATA_HOME is invalid and ignored, as the base directory rules say.
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg != nullptr && xdg[0] == '/') {
    dataHome = xdg;
  } else {
    const char* home = std::getenv("HOME");
    if (home == nullptr || *home == '\0') return {};
    dataHome = std::string(home) + "/.local/share";
  }
  return dataHome + "/brindle/registry.db";
}

RegistryStore& RegistryStore::Shared() {
  static RegistryStore store{std::string()};
  try {
    std::string path = SharedPath();
    if (path != store.m_path) {
      store.m_connection.reset();
      store.m_path = std::move(path);
    }
  } catch (const std::exception&) {
    // Out of memory for a path: keep the store as it is.
  }
  return store;
}

RegistryStore::Link RegistryStore::Connect(bool create, std::chrono::milliseconds wait) {
  if (m_path.empty()) return Link::Failed;
  // Inside Transaction the connection holds the lock: nothing can have changed the file.
  if (m_inTransaction) return m_connection && !m_connection->damaged ? Link::Ready : Link::Failed;
  m_deadline = Clock::now() + wait;
  struct stat status {};
  if (stat(m_path.c_str(), &status) != 0) {
    m_connection.reset();
    if (errno != ENOENT) return Link::Failed;
    if (!create) return Link::Absent;
    const std::filesystem::path folder = std::filesystem::path(m_path).parent_path();
    std::error_code error;
    if (!folder.empty()) std::filesystem::create_directories(folder, error);
    if (error) return Link::Failed;
    m_connection = Connection::Open(m_path, true, m_deadline);
    return m_connection ? Link::Ready : Link::Failed;
  }
  if (!S_ISREG(status.st_mode)) {
    m_connection.reset();
    return Link::Failed;
  }
  // A file changed since this connection last used it may have been replaced,
  // written by another process or damaged by something that is not SQLite, and
  // a damaged file could hide behind the connection's page cache. A fresh
  // connection checks it again before anything is read from it or written to it.
  if (m_connection && SameState(m_connection->stamp, status)) {
    return m_connection->damaged ? Link::Failed : Link::Ready;
  }
  m_connection = Connection::Open(m_path, false, m_deadline);
  return m_connection ? Link::Ready : Link::Failed;
}

void RegistryStore::Restamp() {
  struct stat status {};
  if (m_connection && stat(m_path.c_str(), &status) == 0 && status.st_dev == m_connection->stamp.st_dev &&
      status.st_ino == m_connection->stamp.st_ino) {
    m_connection->stamp = status;
  }
}

ReadResult RegistryStore::ReadValue(RegistryRoot root, std::string_view keyPath, std::string_view valueName,
                                    StoredValue& value) {
  const ReadResult result = ReadOne(root, keyPath, valueName, value);
  // What a transaction reads it may write back: a read that failed must not
  // be taken for a missing value.
  if (result == ReadResult::StoreFailed && m_inTransaction && m_connection) m_connection->failedInside = true;
  return result;
}

ReadResult RegistryStore::ReadOne(RegistryRoot root, std::string_view keyPath, std::string_view valueName,
                                  StoredValue& value) {
  try {
    const std::string path = FullPath(root, keyPath);
    if (path.empty() || !FitsBinding(valueName)) return ReadResult::KeyMissing;
    if (const ReadResult ready = ReadyToRead(kLockWait); ready != ReadResult::Found) return ready;
    Connection& connection = *m_connection;
    {
      Use use(connection.selectValue);
      if (!use.Text(1, path) || !use.Text(2, valueName)) return ReadResult::StoreFailed;
      const int rc = sqlite3_step(use.get());
      if (rc == SQLITE_ROW) return TakeValue(use.get(), 0, value) ? ReadResult::Found : ReadResult::StoreFailed;
      if (rc != SQLITE_DONE) {
        connection.NoteFailure(rc);
        return ReadResult::StoreFailed;
      }
    }
    return KeyState(path);
  } catch (const std::exception&) {
    return ReadResult::StoreFailed;
  }
}

ReadResult RegistryStore::ReadyToRead(std::chrono::milliseconds wait) {
  switch (Connect(false, wait)) {
    case Link::Absent: return ReadResult::KeyMissing;
    case Link::Failed: return ReadResult::StoreFailed;
    case Link::Ready: break;
  }
  switch (m_connection->Tables()) {
    case Connection::Schema::Ours: return ReadResult::Found;
    case Connection::Schema::Empty: return ReadResult::KeyMissing;
    default: return ReadResult::StoreFailed;
  }
}

ReadResult RegistryStore::KeyState(const std::string& path) {
  Use use(m_connection->selectKey);
  if (!use.Text(1, path)) return ReadResult::StoreFailed;
  const int rc = sqlite3_step(use.get());
  if (rc == SQLITE_ROW) return ReadResult::ValueMissing;
  if (rc == SQLITE_DONE) return ReadResult::KeyMissing;
  m_connection->NoteFailure(rc);
  return ReadResult::StoreFailed;
}

bool RegistryStore::WriteValue(RegistryRoot root, std::string_view keyPath, std::string_view valueName,
                               std::uint32_t type, std::span<const std::uint8_t> data) {
  const bool written = WriteOne(root, keyPath, valueName, type, data);
  if (!written && m_inTransaction && m_connection) m_connection->failedInside = true;
  return written;
}

bool RegistryStore::WriteOne(RegistryRoot root, std::string_view keyPath, std::string_view valueName,
                             std::uint32_t type, std::span<const std::uint8_t> data) {
  try {
    const std::string path = FullPath(root, keyPath);
    if (path.empty() || !FitsBinding(valueName) ||
        data.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
      return false;
    }
    if (Connect(true) != Link::Ready) return false;
    Connection& connection = *m_connection;
    const bool written = connection.Transaction([&] {
      if (!connection.EnsureTables()) return false;
      // Every key along the path, the root's own row first.
      for (std::size_t end = path.find('\\');; end = path.find('\\', end + 1)) {
        Use use(connection.insertKey);
        if (!use.Text(1, std::string_view(path).substr(0, end)) || !use.Step(SQLITE_DONE)) return false;
        if (end == std::string::npos) break;
      }
      Use use(connection.upsertValue);
      // A zero-length blob needs a non-null pointer, or it would bind as NULL.
      static const std::uint8_t kNothing = 0;
      return use.Text(1, path) && use.Text(2, valueName) && sqlite3_bind_int64(use.get(), 3, type) == SQLITE_OK &&
             sqlite3_bind_blob(use.get(), 4, data.empty() ? &kNothing : data.data(), static_cast<int>(data.size()),
                               SQLITE_STATIC) == SQLITE_OK &&
             use.Step(SQLITE_DONE);
    });
    Restamp();
    return written;
  } catch (const std::exception&) {
    return false;
  }
}

std::vector<ReadResult> RegistryStore::ReadValues(RegistryRoot root, std::string_view keyPath,
                                                  std::span<const std::string_view> valueNames,
                                                  std::vector<StoredValue>& values, std::chrono::milliseconds wait) {
  std::vector<ReadResult> results = ReadMany(root, keyPath, valueNames, values, wait);
  // As with ReadValue: a read that failed must not be taken for missing values.
  if (m_inTransaction && m_connection && std::ranges::find(results, ReadResult::StoreFailed) != results.end()) {
    m_connection->failedInside = true;
  }
  return results;
}

std::vector<ReadResult> RegistryStore::ReadMany(RegistryRoot root, std::string_view keyPath,
                                                std::span<const std::string_view> valueNames,
                                                std::vector<StoredValue>& values, std::chrono::milliseconds wait) {
  const std::vector<ReadResult> failed(valueNames.size(), ReadResult::StoreFailed);
  try {
    values.assign(valueNames.size(), StoredValue{});
    const std::string path = FullPath(root, keyPath);
    if (path.empty()) return std::vector<ReadResult>(valueNames.size(), ReadResult::KeyMissing);
    if (const ReadResult ready = ReadyToRead(wait); ready != ReadResult::Found) {
      return std::vector<ReadResult>(valueNames.size(), ready);
    }
    Connection& connection = *m_connection;
    // One statement: one snapshot of the key, and one wait for the lock.
    std::vector<ReadResult> results(valueNames.size(), ReadResult::ValueMissing);
    bool any = false;
    {
      Use use(connection.selectKeyValues);
      if (!use.Text(1, path)) return failed;
      int rc;
      while ((rc = sqlite3_step(use.get())) == SQLITE_ROW) {
        any = true;
        const auto* name = reinterpret_cast<const char*>(sqlite3_column_text(use.get(), 0));
        if (name == nullptr) return failed;
        const std::string_view stored(name, static_cast<std::size_t>(sqlite3_column_bytes(use.get(), 0)));
        for (std::size_t i = 0; i < valueNames.size(); ++i) {
          if (stored.size() != valueNames[i].size() ||
              strncasecmp(stored.data(), valueNames[i].data(), stored.size()) != 0) {
            continue;
          }
          if (!TakeValue(use.get(), 1, values[i])) return failed;
          results[i] = ReadResult::Found;
        }
      }
      if (rc != SQLITE_DONE) {
        connection.NoteFailure(rc);
        return failed;
      }
    }
    // No value at all: a missing key or a key without values, as ReadValue tells them.
    if (!any) return std::vector<ReadResult>(valueNames.size(), KeyState(path));
    return results;
  } catch (const std::exception&) {
    return failed;
  }
}

bool RegistryStore::Transaction(const std::function<bool()>& body) {
  if (m_inTransaction) return body();
  try {
    if (Connect(true) != Link::Ready) return false;
    Connection& connection = *m_connection;
    bool done = connection.Transaction([&] {
      if (!connection.EnsureTables()) return false;
      m_inTransaction = true;
      bool result = false;
      try {
        result = body();
      } catch (...) {
        m_inTransaction = false;
        throw;
      }
      m_inTransaction = false;
      return result;
    });
    Restamp();
    return done;
  } catch (const std::exception&) {
    m_inTransaction = false;
    return false;
  }
}

bool RegistryStore::KeyExists(RegistryRoot root, std::string_view keyPath) {
  try {
    const std::string path = FullPath(root, keyPath);
    if (path.empty() || Connect(false) != Link::Ready || m_connection->Tables() != Connection::Schema::Ours) {
      return false;
    }
    Use use(m_connection->selectKey);
    if (!use.Text(1, path)) return false;
    const int rc = sqlite3_step(use.get());
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) m_connection->NoteFailure(rc);
    return rc == SQLITE_ROW;
  } catch (const std::exception&) {
    return false;
  }
}

bool RegistryStore::DeleteValue(RegistryRoot root, std::string_view keyPath, std::string_view valueName) {
  try {
    const std::string path = FullPath(root, keyPath);
    if (path.empty() || !FitsBinding(valueName) || Connect(false) != Link::Ready ||
        m_connection->Tables() != Connection::Schema::Ours) {
      return false;
    }
    bool removed = false;
    {
      Use use(m_connection->deleteValue);
      const bool done = use.Text(1, path) && use.Text(2, valueName) && use.Step(SQLITE_DONE);
      if (!done) m_connection->NoteFailure(sqlite3_errcode(m_connection->db()));
      removed = done && sqlite3_changes(m_connection->db()) > 0;
    }
    Restamp();
    return removed;
  } catch (const std::exception&) {
    return false;
  }
}

bool RegistryStore::DeleteKeyTree(RegistryRoot root, std::string_view keyPath) {
  try {
    const std::string path = FullPath(root, keyPath);
    if (keyPath.empty() || path.empty() || Connect(false) != Link::Ready ||
        m_connection->Tables() != Connection::Schema::Ours) {
      return false;
    }
    Connection& connection = *m_connection;
    int removed = 0;
    const bool done = connection.Transaction([&] {
      for (const Statement* statement : {&connection.deleteKeyTreeValues, &connection.deleteKeyTreeKeys}) {
        Use use(*statement);
        if (!use.Text(1, path) || !use.Step(SQLITE_DONE)) return false;
        removed += sqlite3_changes(connection.db());
      }
      return true;
    });
    Restamp();
    return done && removed > 0;
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace platform
