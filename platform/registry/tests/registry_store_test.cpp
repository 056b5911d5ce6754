// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/registry/registry_store.h"

#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/private_world.h"
#include "tests/support/unprivileged_gtest.h"

namespace {

namespace fs = std::filesystem;
using platform::HKEY_LOCAL_MACHINE;
using platform::ReadResult;
using platform::RegistryStore;
using platform::StoredValue;

// Exercises the store through its public calls and then checks the result from outside, by
// querying the SQLite file directly or comparing its bytes and folder listing. The fixture gives a
// test its own world, path and store object, and nothing is on disk until a test writes or puts
// something there. Damage cases plug into the same fixture: a function spoils the file first, then
// one shared body runs the operations against it. Tests that need a second view of the file open
// another store, a raw SQLite connection or forked processes on the same path.
std::vector<std::uint8_t> Bytes(std::string_view text) { return {text.begin(), text.end()}; }

// Type codes of values the programs never write: a number and raw bytes, as other programs store them.
constexpr std::uint32_t kNumberType = 4, kBytesType = 3;

// A fresh folder per test; the store lies in a subfolder that does not exist yet.
class RegistryStoreTest : public testing::Test {
 public:
  // Appends the zero byte that ends a stored text, so "3" is written as the two bytes 33 00. Tests
  // that read such a value back must count that byte in what they expect.
  bool WriteText(std::string_view keyPath, std::string_view name, std::string_view text) {
    std::vector<std::uint8_t> data = Bytes(text);
    data.push_back(0);
    return store.WriteValue(HKEY_LOCAL_MACHINE, keyPath, name, platform::REG_SZ, data);
  }

  // Rows of a table as an outside tool sees them.
  std::vector<std::string> Column(const char* sql) {
    // A failed open or a failed query leaves this list empty instead of reporting an error.
    // Callers therefore compare with lists that hold at least one row, so a failure cannot pass as
    // a match.
    std::vector<std::string> rows;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(storePath.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
      sqlite3_stmt* statement = nullptr;
      if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) == SQLITE_OK) {
        while (sqlite3_step(statement) == SQLITE_ROW) {
          // The text is copied as a C string and so ends at the first zero byte; a blob cast to
          // text loses its terminator here. The copy is needed because SQLite's pointer does not
          // outlive the next step.
          rows.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
        }
      }
      // Finalizing is harmless when the prepare failed, since the statement is then null. It must
      // come before the close, which SQLite refuses while statements are outstanding.
      sqlite3_finalize(statement);
    }
    // Closed even when the open failed, because SQLite normally hands out a handle in that case
    // too.
    sqlite3_close(db);
    return rows;
  }

  // The order of these four members matters: the paths are taken from the world and the store from
  // the path. Destruction runs the other way, so the store lets go of its file before the world
  // goes.
  testsupport::PrivateWorld world{"brindle/registry.db"};
  const fs::path folder = world.Path();
  const fs::path storePath = world.StorePath();
  RegistryStore store{storePath.string()};
};

TEST_F(RegistryStoreTest, ReadsOfAbsentStoreFailAndCreateNothing) {
  StoredValue value;
  // A store that is not there answers like one without the key, not like a broken one.
  EXPECT_EQ(store.ReadValue(HKEY_LOCAL_MACHINE, "Software\\Brindle2", "Difficulty", value), ReadResult::KeyMissing);
  EXPECT_FALSE(store.KeyExists(HKEY_LOCAL_MACHINE, "Software\\Brindle2"));
  EXPECT_FALSE(store.DeleteValue(HKEY_LOCAL_MACHINE, "Software\\Brindle2", "Difficulty"));
  EXPECT_FALSE(store.DeleteKeyTree(HKEY_LOCAL_MACHINE, "Software\\Brindle2"));
  // Checks the folder and not just the file, since creating the folder alone would already be a
  // side effect of reading.
  EXPECT_FALSE(fs::exists(storePath.parent_path()));
}

TEST_F(RegistryStoreTest, WriteCreatesFolderSchemaAndEveryKeyAlongThePath) {
  ASSERT_TRUE(WriteText("Software\\Brindle2\\Deep", "Difficulty", "3"));

  EXPECT_EQ(Column("SELECT path FROM key ORDER BY path"),
            (std::vector<std::string>{"HKEY_LOCAL_MACHINE", "HKEY_LOCAL_MACHINE\\Software",
                                      "HKEY_LOCAL_MACHINE\\Software\\Brindle2",
                                      "HKEY_LOCAL_MACHINE\\Software\\Brindle2\\Deep"}));
  // The row reads path, name, type 1 for REG_SZ, then the data in hex: 33 is the digit 3 and 00
  // the terminator.
  EXPECT_EQ(Column("SELECT path || '|' || name || '|' || type || '|' || hex(data) FROM value"),
            (std::vector<std::string>{"HKEY_LOCAL_MACHINE\\Software\\Brindle2\\Deep|Difficulty|1|3300"}));
  // SQLite keeps a table's definition as it was written, spacing included, so even a change of
  // blanks in the schema fails here. Existing files carry this same text.
  EXPECT_EQ(Column("SELECT sql FROM sqlite_schema WHERE type = 'table' ORDER BY name"),
            (std::vector<std::string>{
                "CREATE TABLE key   (path TEXT PRIMARY KEY COLLATE NOCASE)",
                "CREATE TABLE value (path TEXT NOT NULL COLLATE NOCASE, name TEXT NOT NULL COLLATE NOCASE, "
                "type INTEGER NOT NULL, data BLOB NOT NULL, PRIMARY KEY (path, name))"}));
}

TEST_F(RegistryStoreTest, ReadTellsMissingKeyFromMissingValueAndCreatesNoKey) {
  ASSERT_TRUE(WriteText("Software\\Brindle2", "Name1", "Ann"));
  // Filled with a recognisable type and byte beforehand, so that the checks below can tell whether
  // a failed read touched it.
  StoredValue value{kNumberType, {9}};
  EXPECT_EQ(store.ReadValue(HKEY_LOCAL_MACHINE, "Software\\Other", "Name1", value), ReadResult::KeyMissing);
  EXPECT_EQ(store.ReadValue(HKEY_LOCAL_MACHINE, "Software\\Brindle2", "Name2", value), ReadResult::ValueMissing);
  EXPECT_EQ(value.type, kNumberType);
  EXPECT_EQ(value.data, std::vector<std::uint8_t>{9});
  EXPECT_FALSE(store.KeyExists(HKEY_LOCAL_MACHINE, "Software\\Other"));
  // Three keys are the root, Software and Brindle2; a fourth would mean that a read had created
  // the key it looked for.
  EXPECT_EQ(Column("SELECT count(*) FROM key"), std::vector<std::string>{"3"});
}

TEST_F(RegistryStoreTest, ValuesKeepTheirTypeAndExactBytes) {
  // The cases cover what a careless conversion would lose: zero bytes inside the data, a text
  // without a terminator, a type code with its top bit set, and no data at all. The empty one
  // matters because SQLite binds a null pointer as NULL, which the NOT NULL data column would
  // refuse.
  const std::vector<StoredValue> cases = {
      {platform::REG_SZ, Bytes(std::string_view("3\0", 2))},
      {platform::REG_SZ, {}},
      {kBytesType, {0, 1, 0, 255}},
      {kNumberType, {3, 0, 0, 0}},
      {platform::REG_LINK, Bytes("no terminator")},
      {0xFFFFFFFFu, {7}},
  };
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const std::string name = "V" + std::to_string(i);
    ASSERT_TRUE(store.WriteValue(HKEY_LOCAL_MACHINE, "Software", name, cases[i].type, cases[i].data));
    StoredValue read;
    ASSERT_EQ(store.ReadValue(HKEY_LOCAL_MACHINE, "Software", name, read), ReadResult::Found) << i;
    EXPECT_EQ(read.type, cases[i].type) << i;
    EXPECT_EQ(read.data, cases[i].data) << i;
  }
  // A rewrite replaces both type and data.
  ASSERT_TRUE(WriteText("Software", "V3", "x"));
  // V3 held a four-byte number before, so a leftover type or leftover bytes would show in the two
  // checks that follow.
  StoredValue read;
  ASSERT_EQ(store.ReadValue(HKEY_LOCAL_MACHINE, "Software", "V3", read), ReadResult::Found);
  EXPECT_EQ(read.type, platform::REG_SZ);
  EXPECT_EQ(read.data, Bytes(std::string_view("x\0", 2)));
}

TEST_F(RegistryStoreTest, KeyPathsAndValueNamesIgnoreAsciiCase) {
  ASSERT_TRUE(WriteText("Software\\Brindle2", "Difficulty", "3"));
  // Differs from the first write in case alone, so it must replace that value and not add a second
  // one.
  ASSERT_TRUE(WriteText("SOFTWARE\\brindle2", "DIFFICULTY", "5"));

  StoredValue value;
  ASSERT_EQ(store.ReadValue(HKEY_LOCAL_MACHINE, "software\\BRINDLE2", "difficulty", value), ReadResult::Found);
  EXPECT_EQ(value.data, Bytes(std::string_view("5\0", 2)));
  // The root's name is part of the stored path and is matched without regard to case as well.
  EXPECT_TRUE(store.KeyExists(platform::RegistryRoot{"hkey_local_machine"}, "sOfTwArE"));
  // One key per path and one value, spelt as first written.
  EXPECT_EQ(Column("SELECT path FROM key ORDER BY path"),
            (std::vector<std::string>{"HKEY_LOCAL_MACHINE", "HKEY_LOCAL_MACHINE\\Software",
                                      "HKEY_LOCAL_MACHINE\\Software\\Brindle2"}));
  // The second write changed the data but not the spelling of the name, which stays as the first
  // write gave it.
  EXPECT_EQ(Column("SELECT name FROM value"), std::vector<std::string>{"Difficulty"});
}

TEST_F(RegistryStoreTest, MalformedKeyPathsAreRefused) {
  // An empty component is what makes these malformed: before the first separator, after the last,
  // between two, or on both sides of a lone one. An empty path is different, as it names the root.
  for (const char* keyPath : {"\\Software", "Software\\", "Software\\\\Brindle2", "\\"}) {
    EXPECT_FALSE(WriteText(keyPath, "Name", "x")) << keyPath;
    StoredValue value;
    EXPECT_EQ(store.ReadValue(HKEY_LOCAL_MACHINE, keyPath, "Name", value), ReadResult::KeyMissing) << keyPath;
  }
  // The refused writes did not even create the file, so a bad path leaves no trace on disk.
  EXPECT_FALSE(fs::exists(storePath));
}

TEST_F(RegistryStoreTest, DeleteKeyTreeTakesSubkeysButNotNamesharingSiblings) {
  // The siblings probe the edge of the subtree. Three of them begin with "Brindle2" but go on
  // without a separator, and "]" is the character right after the backslash in ASCII, where a
  // range that reached one too far would catch it. "%" and "_" are wildcards in SQL patterns.
  for (const char* keyPath : {"Software\\Brindle2", "Software\\Brindle2\\Sub\\Deeper", "Software\\Brindle2Other",
                              "Software\\Brindle2]", "Software\\Brindle%", "Software\\Brindle2_x"}) {
    ASSERT_TRUE(WriteText(keyPath, "Path", keyPath));
  }

  // Removes the key's one value, so the second attempt finds nothing. The key itself must outlive
  // its last value.
  EXPECT_TRUE(store.DeleteValue(HKEY_LOCAL_MACHINE, "Software\\Brindle2Other", "PATH"));
  EXPECT_FALSE(store.DeleteValue(HKEY_LOCAL_MACHINE, "Software\\Brindle2Other", "Path"));
  EXPECT_TRUE(store.KeyExists(HKEY_LOCAL_MACHINE, "Software\\Brindle2Other"));

  // Spelt in lower case to show that the subtree is matched without regard to case. The repeat in
  // the stored spelling then has nothing left to remove.
  EXPECT_TRUE(store.DeleteKeyTree(HKEY_LOCAL_MACHINE, "software\\brindle2"));
  EXPECT_FALSE(store.DeleteKeyTree(HKEY_LOCAL_MACHINE, "Software\\Brindle2"));
  // The empty path means the root, which must be refused even though the root has keys below it.
  EXPECT_FALSE(store.DeleteKeyTree(HKEY_LOCAL_MACHINE, ""));
  // The order follows the column's NOCASE collation, which compares capitals as small letters: "O"
  // counts as "o" and sorts after "]" and "_". In plain byte order Brindle2Other would come before
  // both.
  EXPECT_EQ(Column("SELECT path FROM key ORDER BY path"),
            (std::vector<std::string>{
                "HKEY_LOCAL_MACHINE", "HKEY_LOCAL_MACHINE\\Software", "HKEY_LOCAL_MACHINE\\Software\\Brindle%",
                "HKEY_LOCAL_MACHINE\\Software\\Brindle2]", "HKEY_LOCAL_MACHINE\\Software\\Brindle2_x",
                "HKEY_LOCAL_MACHINE\\Software\\Brindle2Other"}));
  // Brindle2Other is missing here although its key is still listed above, because its value was
  // deleted on its own earlier.
  EXPECT_EQ(
      Column("SELECT path FROM value ORDER BY path"),
      (std::vector<std::string>{"HKEY_LOCAL_MACHINE\\Software\\Brindle%", "HKEY_LOCAL_MACHINE\\Software\\Brindle2]",
                                "HKEY_LOCAL_MACHINE\\Software\\Brindle2_x"}));
}

// Ways the file at the store's path can be something other than an intact store.
struct Damage {
  // Becomes the last part of the test's name, so it may hold only letters, digits and underscores.
  const char* name;
  // Runs before the test takes its snapshot of the file and may use the fixture's own store, which
  // then meets the damage with a connection it has already made.
  std::function<void(RegistryStoreTest&)> apply;
};

// Writes 40 values of 300 bytes, 12000 bytes of data before names and paths, so the file spans
// several pages and there is something to damage beyond the first. Value1, which the damage test
// asks for, is among them.
void Populate(RegistryStore& store) {
  for (int i = 0; i < 40; ++i) {
    const std::string name = "Value" + std::to_string(i);
    const std::vector<std::uint8_t> data(300, static_cast<std::uint8_t>(i));
    ASSERT_TRUE(store.WriteValue(HKEY_LOCAL_MACHINE, "Software\\Brindle2", name, kBytesType, data));
  }
}

class DamagedStoreTest : public RegistryStoreTest, public testing::WithParamInterface<Damage> {};

TEST_P(DamagedStoreTest, FailsEveryOperationAndNeverWritesTheFile) {
  GetParam().apply(*this);
  // The listing is taken as well as the bytes, so a journal or any other file created beside the
  // store is noticed.
  const std::set<fs::path> before(fs::directory_iterator(storePath.parent_path()), fs::directory_iterator());
  const std::string bytes = testsupport::ReadFile(storePath);

  RegistryStore fresh(storePath.string());
  // The fresh store is tried twice, since a first failure must not leave it in a state where the
  // next attempt succeeds or writes. The fixture's store comes last; where the damage began with
  // Populate, it was already in use when the file changed.
  for (RegistryStore* tried : {&fresh, &fresh, &store}) {
    StoredValue value;
    EXPECT_EQ(tried->ReadValue(HKEY_LOCAL_MACHINE, "Software\\Brindle2", "Value1", value), ReadResult::StoreFailed);
    // One write aims at a value that may exist and the next at a new key, so both replacing and
    // creating are refused.
    EXPECT_FALSE(tried->WriteValue(HKEY_LOCAL_MACHINE, "Software\\Brindle2", "Value1", platform::REG_SZ,
                                   Bytes(std::string_view("x", 2))));
    EXPECT_FALSE(tried->WriteValue(HKEY_LOCAL_MACHINE, "New", "Value", platform::REG_SZ, {}));
    EXPECT_FALSE(tried->KeyExists(HKEY_LOCAL_MACHINE, "Software"));
    EXPECT_FALSE(tried->DeleteValue(HKEY_LOCAL_MACHINE, "Software\\Brindle2", "Value1"));
    EXPECT_FALSE(tried->DeleteKeyTree(HKEY_LOCAL_MACHINE, "Software"));
  }

  EXPECT_EQ(testsupport::ReadFile(storePath), bytes);
  const std::set<fs::path> after(fs::directory_iterator(storePath.parent_path()), fs::directory_iterator());
  EXPECT_EQ(after, before);
}

std::string RandomBytes(std::size_t count) {
  // A fixed seed gives the same bytes on each run, so a failure can be repeated.
  std::mt19937 generator(20240601);
  std::string bytes(count, '\0');
  for (char& byte : bytes) byte = static_cast<char>(generator());
  return bytes;
}

INSTANTIATE_TEST_SUITE_P(
    Damages, DamagedStoreTest,
    testing::Values(Damage{"RandomBytes",
                           [](RegistryStoreTest& test) {
                             fs::create_directories(test.storePath.parent_path());
                             testsupport::WriteFile(test.storePath, RandomBytes(8192), std::nullopt);
                           }},
                    Damage{"TextFile",
                           [](RegistryStoreTest& test) {
                             fs::create_directories(test.storePath.parent_path());
                             testsupport::WriteFile(test.storePath, "Difficulty=3\n", std::nullopt);
                           }},
                    // The store in use by the fixture was made before the file was cut.
                    Damage{"TruncatedToHalf",
                           [](RegistryStoreTest& test) {
                             Populate(test.store);
                             // The first page survives, so the file still looks like a database,
                             // but its header describes more pages than are left.
                             fs::resize_file(test.storePath, fs::file_size(test.storePath) / 2);
                           }},
                    Damage{"TruncatedInsideHeader",
                           [](RegistryStoreTest& test) {
                             Populate(test.store);
                             // SQLite's file header takes 100 bytes; 60 keep the signature at its
                             // start but cut the rest off.
                             fs::resize_file(test.storePath, 60);
                           }},
                    Damage{"PageOverwritten",
                           [](RegistryStoreTest& test) {
                             Populate(test.store);
                             std::string bytes = testsupport::ReadFile(test.storePath);
                             // The bytes replaced next are 12288 to 16383, the fourth page. The
                             // file must be longer than 16384 bytes for that page to lie wholly
                             // inside it and for the length to stay the same.
                             ASSERT_GT(bytes.size(), 4u * 4096u);
                             bytes.replace(3 * 4096, 4096, RandomBytes(4096));
                             testsupport::WriteFile(test.storePath, bytes, std::nullopt);
                           }},
                    // The quick check passes this one: a name changed in the table's
                    // pages but not in its index's, as a bad sector or a stray write might.
                    Damage{"IndexOutOfStepWithTable",
                           [](RegistryStoreTest& test) {
                             Populate(test.store);
                             std::string bytes = testsupport::ReadFile(test.storePath);
                             constexpr std::size_t kPage = 4096;
                             int patched = 0;
                             for (std::size_t page = 0; page * kPage < bytes.size(); ++page) {
                               const std::size_t start = page * kPage;
                               // A page's kind is its first byte, except on the first page, where
                               // the 100-byte file header comes before it. Skipping the other
                               // kinds leaves the index with the old names.
                               if (bytes[start + (page == 0 ? 100 : 0)] != 0x0D) continue;  // table leaves only
                               // The search is bounded by the page's end, because a match further
                               // on may lie in an index page that must stay as it is.
                               for (std::size_t at = bytes.find("Value1", start);
                                    at != std::string::npos && at < start + kPage; at = bytes.find("Value1", at + 1)) {
                                 // Turns "Value1" into "Valuf1", and Value10 to Value19 likewise.
                                 // The length is unchanged, so the page is still well formed and
                                 // just disagrees with the index.
                                 bytes[at + 4] = 'f';
                                 ++patched;
                               }
                             }
                             // Without this, a change in the page layout could leave the file
                             // intact and the case would no longer test damage.
                             ASSERT_GT(patched, 0);
                             testsupport::WriteFile(test.storePath, bytes, std::nullopt);
                           }},
                    Damage{"SomeoneElsesDatabase",
                           [](RegistryStoreTest& test) {
                             fs::create_directories(test.storePath.parent_path());
                             sqlite3* db = nullptr;
                             // A perfectly sound database, so no check for damage can reject it;
                             // it has to be recognised by its tables as foreign.
                             sqlite3_open(test.storePath.c_str(), &db);
                             sqlite3_exec(db, "CREATE TABLE notes (text TEXT); INSERT INTO notes VALUES ('mine');",
                                          nullptr, nullptr, nullptr);
                             sqlite3_close(db);
                           }}),
    [](const testing::TestParamInfo<Damage>& info) { return std::string(info.param.name); });

TEST_F(RegistryStoreTest, AFolderAtTheStorePathOrAboveIsNotAStore) {
  // Makes a folder at the very path where the file belongs.
  fs::create_directories(storePath);
  StoredValue value;
  // Something is there but cannot be a store, so the answer is a failure and not a missing key as
  // for an absent file.
  EXPECT_EQ(store.ReadValue(HKEY_LOCAL_MACHINE, "Software", "Name", value), ReadResult::StoreFailed);
  EXPECT_FALSE(WriteText("Software", "Name", "x"));
  EXPECT_TRUE(fs::is_empty(storePath));

  // Both folders are removed, the inner one first, so that a plain file can take the parent's
  // place. The write then cannot create the folder it needs.
  fs::remove(storePath);
  fs::remove(storePath.parent_path());
  testsupport::WriteFile(storePath.parent_path(), "a file where the folder belongs", std::nullopt);
  EXPECT_FALSE(WriteText("Software", "Name", "x"));
  EXPECT_EQ(testsupport::ReadFile(storePath.parent_path()), "a file where the folder belongs");
}

TEST_F(RegistryStoreTest, ALinkAtTheStorePathIsNotFollowed) {
  // To an empty file that would become a store, and to nothing, where a store would be made.
  fs::create_directories(storePath.parent_path());
  const fs::path empty = folder / "someone-elses";
  const fs::path nowhere = folder / "made-through-the-link";
  testsupport::WriteFile(empty, "", std::nullopt);
  for (const fs::path& target : {empty, nowhere}) {
    fs::remove(storePath);
    fs::create_symlink(target, storePath);
    // A new store for each target, so that nothing learnt from the first link can affect the
    // second.
    RegistryStore linked(storePath.string());
    StoredValue value;
    // Whether the link counts as a failure or as an absent store is left open; it must just not be
    // read through.
    EXPECT_NE(linked.ReadValue(HKEY_LOCAL_MACHINE, "Software", "Name", value), ReadResult::Found) << target;
    EXPECT_FALSE(
        linked.WriteValue(HKEY_LOCAL_MACHINE, "Software", "Name", platform::REG_SZ, Bytes(std::string_view("x", 2))))
        << target;
  }
  EXPECT_EQ(testsupport::ReadFile(empty), "");
  EXPECT_FALSE(fs::exists(nowhere));
}

TEST_F(RegistryStoreTest, ReadOnlyStoreStillReadsAndRefusesWrites) {
  // As the store's owner, and a user its permission bits bind.
  testsupport::AsUnprivilegedUser(folder.string(), [this] {
    // The value has to be written before the permissions are taken away, as the folder and the
    // file do not exist until then.
    ASSERT_TRUE(WriteText("Software\\Brindle2", "Difficulty", "3"));
    fs::permissions(storePath, fs::perms::owner_read);
    // Without write permission on the folder no journal can be created beside the file, so reading
    // has to work without one.
    fs::permissions(storePath.parent_path(), fs::perms::owner_read | fs::perms::owner_exec);
    const std::string bytes = testsupport::ReadFile(storePath);

    RegistryStore fresh(storePath.string());
    EXPECT_FALSE(fresh.WriteValue(HKEY_LOCAL_MACHINE, "Software\\Brindle2", "Difficulty", platform::REG_SZ,
                                  Bytes(std::string_view("5", 2))));
    StoredValue value;
    ASSERT_EQ(fresh.ReadValue(HKEY_LOCAL_MACHINE, "Software\\Brindle2", "Difficulty", value), ReadResult::Found);
    // The length of 2 takes in the literal's own terminating zero, which matches the one WriteText
    // stored.
    EXPECT_EQ(value.data, Bytes(std::string_view("3", 2)));
    EXPECT_EQ(testsupport::ReadFile(storePath), bytes);
  });
}

TEST_F(RegistryStoreTest, AnEmptyFileIsANewStore) {
  fs::create_directories(storePath.parent_path());
  // SQLite takes a file of zero length for an empty database, so unlike the text file among the
  // damages this one may be filled.
  testsupport::WriteFile(storePath, "", std::nullopt);
  ASSERT_TRUE(WriteText("Software", "Name", "x"));
  EXPECT_TRUE(store.KeyExists(HKEY_LOCAL_MACHINE, "Software"));
}

TEST_F(RegistryStoreTest, AStoreFileReplacedByAnotherIsReadAfresh) {
  ASSERT_TRUE(WriteText("Software", "Name", "old"));
  const fs::path otherPath = folder / "other.db";
  RegistryStore other(otherPath.string());
  ASSERT_TRUE(other.WriteValue(HKEY_LOCAL_MACHINE, "Software", "Name", platform::REG_SZ, Bytes("new")));
  // The path stays the same but now leads to a different file, while the store's connection still
  // has the old one open. Without noticing that, it would go on answering "old".
  fs::rename(otherPath, storePath);

  StoredValue value;
  ASSERT_EQ(store.ReadValue(HKEY_LOCAL_MACHINE, "Software", "Name", value), ReadResult::Found);
  EXPECT_EQ(value.data, Bytes("new"));

  fs::remove(storePath);
  // With the file gone the store answers as for one that never existed, and the write after it
  // makes a new file.
  EXPECT_EQ(store.ReadValue(HKEY_LOCAL_MACHINE, "Software", "Name", value), ReadResult::KeyMissing);
  ASSERT_TRUE(WriteText("Software", "Name", "again"));
  EXPECT_TRUE(fs::exists(storePath));
}

TEST_F(RegistryStoreTest, SeveralProcessesWritingAtOnceLoseNoValue) {
  constexpr int kProcesses = 4;
  constexpr int kWrites = 12;
  // Children wait on this pipe and all start when the parent closes it, racing
  // even to create the folder, the file and the tables.
  int gate[2];
  ASSERT_EQ(pipe(gate), 0);
  std::vector<pid_t> children;
  for (int process = 0; process < kProcesses; ++process) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // The child must close its copy of the write end, or its own read would never see the end of
      // the pipe.
      close(gate[1]);
      char ignored;
      while (read(gate[0], &ignored, 1) < 0 && errno == EINTR) {
      }
      // Made after the fork, because an SQLite connection must not be carried into a child
      // process. The fixture's store has not been used yet, so there is no open one to inherit.
      RegistryStore own(storePath.string());
      int failures = 0;
      for (int write = 0; write < kWrites; ++write) {
        const std::string name = "P" + std::to_string(process) + "W" + std::to_string(write);
        const std::string subkey = "Software\\Brindle2\\P" + std::to_string(process);
        // Each name goes to the key all children share and to the child's own, so the processes
        // compete over common rows and over creating keys.
        failures +=
            own.WriteValue(HKEY_LOCAL_MACHINE, "Software\\Brindle2", name, platform::REG_SZ, Bytes(name)) ? 0 : 1;
        failures += own.WriteValue(HKEY_LOCAL_MACHINE, subkey, name, platform::REG_SZ, Bytes(name)) ? 0 : 1;
      }
      // Leaves without running destructors or the test framework's reporting, which belong to the
      // parent; the exit status carries the result.
      _exit(failures == 0 ? 0 : 1);
    }
    children.push_back(child);
  }
  close(gate[0]);
  // Closing the last write end is what releases the children: their blocked reads return 0 and the
  // race begins.
  close(gate[1]);
  for (const pid_t child : children) {
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a child's write failed";
  }

  for (int process = 0; process < kProcesses; ++process) {
    for (int write = 0; write < kWrites; ++write) {
      const std::string name = "P" + std::to_string(process) + "W" + std::to_string(write);
      const std::string subkey = "Software\\Brindle2\\P" + std::to_string(process);
      for (const std::string& keyPath : {std::string("Software\\Brindle2"), subkey}) {
        StoredValue value;
        ASSERT_EQ(store.ReadValue(HKEY_LOCAL_MACHINE, keyPath, name, value), ReadResult::Found) << keyPath << name;
        EXPECT_EQ(value.data, Bytes(name));
      }
    }
  }
  // Two keys, 4 processes and 12 writes give 96 values. The keys are the root, Software, Brindle2
  // and one per process, 7 in all, so a duplicate made in the race would show.
  EXPECT_EQ(Column("SELECT count(*) FROM value"), std::vector<std::string>{std::to_string(2 * kProcesses * kWrites)});
  EXPECT_EQ(Column("SELECT count(*) FROM key"), std::vector<std::string>{std::to_string(3 + kProcesses)});
}

TEST_F(RegistryStoreTest, ReadValuesAnswersEachNameAsReadValueWould) {
  ASSERT_TRUE(WriteText("Software\\Brindle2", "Highscore1", "40"));
  ASSERT_TRUE(WriteText("Software\\Brindle2", "Name1", "Ada"));
  // The missing name stands in the middle, so an implementation that skipped it or stopped there
  // would put the third answer in the wrong place.
  const std::vector<std::string_view> names{"HIGHSCORE1", "Name2", "name1"};
  std::vector<StoredValue> values;
  EXPECT_EQ(store.ReadValues(HKEY_LOCAL_MACHINE, "Software\\Brindle2", names, values, RegistryStore::kLockWait),
            (std::vector<ReadResult>{ReadResult::Found, ReadResult::ValueMissing, ReadResult::Found}));
  EXPECT_EQ(values[0].data, Bytes(std::string_view("40\0", 3)));
  EXPECT_EQ(values[2].data, Bytes(std::string_view("Ada\0", 4)));
  // A missing key still yields one answer per name.
  EXPECT_EQ(store.ReadValues(HKEY_LOCAL_MACHINE, "Software\\Other", names, values, RegistryStore::kLockWait),
            std::vector<ReadResult>(3, ReadResult::KeyMissing));
}

TEST_F(RegistryStoreTest, ReadValuesGivesUpAfterItsWaitWhileAnotherProcessHoldsTheStore) {
  ASSERT_TRUE(WriteText("Software\\Brindle2", "Highscore1", "40"));
  RegistryStore reader(storePath.string());
  sqlite3* holder = nullptr;
  ASSERT_EQ(sqlite3_open(storePath.c_str(), &holder), SQLITE_OK);
  // An exclusive transaction takes its lock at once and shuts out readers too, as another process
  // in the middle of a commit would.
  ASSERT_EQ(sqlite3_exec(holder, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
  const std::vector<std::string_view> names{"Highscore1", "Name1"};
  std::vector<StoredValue> values;
  // With a wait of zero the read gives up at once, and the failure is reported for both names.
  EXPECT_EQ(reader.ReadValues(HKEY_LOCAL_MACHINE, "Software\\Brindle2", names, values, std::chrono::milliseconds(0)),
            std::vector<ReadResult>(2, ReadResult::StoreFailed));
  sqlite3_exec(holder, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(holder);
  // The same reader succeeds once the lock is gone, so a busy store is a passing failure that must
  // not be remembered like damage.
  EXPECT_EQ(reader.ReadValues(HKEY_LOCAL_MACHINE, "Software\\Brindle2", names, values, std::chrono::milliseconds(0)),
            (std::vector<ReadResult>{ReadResult::Found, ReadResult::ValueMissing}));
}

TEST_F(RegistryStoreTest, ATransactionKeepsAllItsWritesOrNone) {
  ASSERT_TRUE(WriteText("Software\\Brindle2", "A", "old"));
  // Committed together, and what the body reads is what it wrote before.
  EXPECT_TRUE(store.Transaction([&] {
    StoredValue value;
    // The chain stops at the first step that fails and returns false, which would undo the writes
    // before it.
    return WriteText("Software\\Brindle2", "A", "new") && WriteText("Software\\Brindle2", "B", "new") &&
           store.ReadValue(HKEY_LOCAL_MACHINE, "Software\\Brindle2", "A", value) == ReadResult::Found &&
           value.data == Bytes(std::string_view("new\0", 4));
  }));
  // The stored zero byte ends the text that Column copies, so the rows read "new" without it.
  EXPECT_EQ(Column("SELECT CAST(data AS TEXT) FROM value ORDER BY name"), (std::vector<std::string>{"new", "new"}));

  const struct {
    const char* name;
    std::function<bool()> body;
  } failures[] = {
      {"the body says no", [&] { return WriteText("Software\\Brindle2", "A", "lost") && false; }},
      // A refused write fails the whole, even when the body does not look at it.
      {"a write fails",
       [&] {
         // This write succeeds inside the transaction, the next is refused for its doubled
         // separator, and the body still returns true. The undoing therefore depends on the store
         // having noted the refusal.
         WriteText("Software\\Brindle2", "A", "lost");
         WriteText("Software\\\\Bad", "B", "lost");
         return true;
       }},
  };
  for (const auto& failure : failures) {
    EXPECT_FALSE(store.Transaction(failure.body)) << failure.name;
    // Neither "lost" nor a changed number of rows may show to an outside reader after either
    // failure.
    EXPECT_EQ(Column("SELECT CAST(data AS TEXT) FROM value ORDER BY name"), (std::vector<std::string>{"new", "new"}))
        << failure.name;
  }
  // The store takes single writes again afterwards.
  EXPECT_TRUE(WriteText("Software\\Brindle2", "C", "after"));
}

TEST(RegistryStoreSharedTest, FollowsTheEnvironmentAndStaysOneObject) {
  // Each variable is put back as it was when the test ends.
  const testsupport::ScopedEnv registry("BRINDLE_REGISTRY"), dataHome("XDG_DATA_HOME"), home("HOME");
  // Taken before the variables change, so the comparison below spans two changes of path.
  RegistryStore& first = RegistryStore::Shared();
  // No store is opened at these paths; the test asks for the path alone, so they need not exist.
  setenv("BRINDLE_REGISTRY", "/nonexistent/a.db", 1);
  EXPECT_EQ(RegistryStore::Shared().Path(), "/nonexistent/a.db");
  setenv("BRINDLE_REGISTRY", "/nonexistent/b.db", 1);
  EXPECT_EQ(RegistryStore::Shared().Path(), "/nonexistent/b.db");
  EXPECT_EQ(&RegistryStore::Shared(), &first);

  // Has to go first, since it takes precedence over the two variables tested next.
  unsetenv("BRINDLE_REGISTRY");
  setenv("XDG_DATA_HOME", "/nonexistent/data", 1);
  EXPECT_EQ(RegistryStore::SharedPath(), "/nonexistent/data/brindle/registry.db");
  // A relative XDG_DATA_HOME is ignored, so the path comes from HOME just as when the variable is
  // unset.
  setenv("XDG_DATA_HOME", "relative/data", 1);
  setenv("HOME", "/nonexistent/home", 1);
  EXPECT_EQ(RegistryStore::SharedPath(), "/nonexistent/home/.local/share/brindle/registry.db");
  unsetenv("XDG_DATA_HOME");
  EXPECT_EQ(RegistryStore::SharedPath(), "/nonexistent/home/.local/share/brindle/registry.db");
  unsetenv("HOME");
  EXPECT_EQ(RegistryStore::SharedPath(), "");
}

}  // namespace
