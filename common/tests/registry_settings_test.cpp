// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/registry_settings.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/private_world.h"
#include "tests/support/unprivileged_gtest.h"

namespace {

namespace fs = std::filesystem;
using common::RegistrySettings;
using platform::HKEY_LOCAL_MACHINE;
using platform::ReadResult;
using platform::RegistryStore;
using platform::StoredValue;

// Exercises RegistrySettings against a store file from both sides: values planted straight through
// RegistryStore are read back as text, and texts written through the class are checked as stored
// type and bytes. Both routes go through RegistryStore::Shared(), so they meet in the same file.
// Later tests change what lies beneath the class: a second writer on the file, a switched
// BRINDLE_REGISTRY, and stores that refuse writes. The refusal that rests on permission bits runs
// as an unprivileged user.
constexpr const char* kKey = "Software\\Brindle2";
// Type codes of values the programs never write: a number and raw bytes, as other programs store them.
constexpr std::uint32_t kNumberType = 4, kBytesType = 3;

std::vector<std::uint8_t> Bytes(std::string_view text) { return {text.begin(), text.end()}; }

// Points the process's store at a fresh file in a folder of this test's own.
class RegistrySettingsTest : public testing::Test {
 public:
  // Stores raw bytes the way an outside tool could, bypassing RegistrySettings.
  void Plant(const char* name, std::uint32_t type, std::string_view bytes) {
    // A failed ASSERT returns from Plant alone; the test that called it carries on.
    ASSERT_TRUE(RegistryStore::Shared().WriteValue(HKEY_LOCAL_MACHINE, kKey, name, type, Bytes(bytes)));
  }

  StoredValue Stored(const char* keyPath, const char* name) {
    StoredValue value;
    // EXPECT and not ASSERT, as ASSERT can't be used in a function that returns a value. After a
    // failure the caller gets whatever the read left in value.
    EXPECT_EQ(RegistryStore::Shared().ReadValue(HKEY_LOCAL_MACHINE, keyPath, name, value), ReadResult::Found)
        << keyPath << " " << name;
    return value;
  }

  // Members are initialised in the order they are declared, so world must stay above folder and
  // storePath, which are taken from it.
  testsupport::PrivateWorld world{"brindle/registry.db"};
  const fs::path folder = world.Path();
  const fs::path storePath = world.StorePath();
  RegistrySettings settings{HKEY_LOCAL_MACHINE};
};

struct StoredText {
  const char* name;
  std::uint32_t type;
  std::string_view bytes;
  bool result;
  const char* text;  // what the caller's string holds afterwards
};

class ReadTest : public RegistrySettingsTest, public testing::WithParamInterface<StoredText> {};

TEST_P(ReadTest, ReadsTextTypesAsStoredAndLeavesTheStringAloneOtherwise) {
  const StoredText& stored = GetParam();
  Plant("Value", stored.type, stored.bytes);
  // A text no case stores, so a refused value, which leaves "default", can be told from an empty
  // one, which replaces it with "".
  std::string text = "default";
  EXPECT_EQ(settings.Read(kKey, "Value", text), stored.result);
  EXPECT_EQ(text, stored.text);
}

using namespace std::string_literals;
using namespace std::string_view_literals;

// The sv suffix keeps zero bytes inside the literal: "ab\0cd\0"sv is six bytes, where a plain C
// string would end after "ab". The first field becomes part of the test's name, so it has to be
// unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(Values, ReadTest,
                         testing::Values(StoredText{"Text", platform::REG_SZ, "42\0"sv, 1, "42"},
                                         StoredText{"ExpandableUnexpanded", platform::REG_EXPAND_SZ,
                                                    "$HOME/%USERPROFILE%\0"sv, 1, "$HOME/%USERPROFILE%"},
                                         StoredText{"LinkAsText", platform::REG_LINK, "target\0"sv, 1, "target"},
                                         StoredText{"ZeroBytesReadEmpty", platform::REG_SZ, ""sv, 1, ""},
                                         StoredText{"UnterminatedReadsToTheEnd", platform::REG_SZ, "Ann"sv, 1, "Ann"},
                                         StoredText{"StopsAtFirstZero", platform::REG_SZ, "ab\0cd\0"sv, 1, "ab"},
                                         StoredText{"Utf8KeptAsBytes", platform::REG_SZ, "Zo\xc3\xab\0"sv, 1,
                                                    "Zo\xc3\xab"},
                                         StoredText{"NumberRefused", kNumberType, "\3\0\0\0"sv, 0, "default"},
                                         StoredText{"BytesRefused", kBytesType, "3\0"sv, 0, "default"},
                                         StoredText{"NoneRefused", platform::REG_NONE, "3\0"sv, 0, "default"}),
                         [](const testing::TestParamInfo<StoredText>& info) { return std::string(info.param.name); });

TEST_F(RegistrySettingsTest, MissingKeyOrValueLeavesTheStringAndCreatesNothing) {
  std::string text = "shown so far";
  EXPECT_FALSE(settings.Read(kKey, "Name1", text));
  EXPECT_EQ(text, "shown so far");
  // Reading from a store that doesn't exist yet must not even create its folder.
  EXPECT_FALSE(fs::exists(storePath.parent_path()));

  // Now the store and the key Software exist, so the next two reads fail for different reasons:
  // the first lacks the key, the second just the value.
  ASSERT_TRUE(settings.Write("Software", "Other", "x"));
  EXPECT_FALSE(settings.Read(kKey, "Name1", text));
  EXPECT_FALSE(settings.Read("Software", "Name1", text));
  EXPECT_EQ(text, "shown so far");
  EXPECT_FALSE(RegistryStore::Shared().KeyExists(HKEY_LOCAL_MACHINE, kKey));
}

TEST_F(RegistrySettingsTest, WriteStoresTextUpToAZeroByteAndOneZeroByteAsRegSz) {
  const struct {
    std::string text;
    // The s suffix gives a five-character string with a zero byte in the middle, of which three
    // bytes are stored: a, b and the zero. The empty text is stored as a single zero byte, not as
    // no data.
    std::string_view bytes;
  } cases[] = {{"", "\0"sv}, {"ab\0cd"s, "ab\0"sv}, {"42", "42\0"sv}, {"Zo\xc3\xab", "Zo\xc3\xab\0"sv}};
  // The cases share one value name, so each write after the first also shows that the former data
  // is replaced whole. The last one is read back below.
  for (const auto& written : cases) {
    ASSERT_TRUE(settings.Write(kKey, "Name1", written.text));
    const StoredValue value = Stored(kKey, "Name1");
    EXPECT_EQ(value.type, platform::REG_SZ);
    EXPECT_EQ(value.data, Bytes(written.bytes)) << written.text;
  }
  std::string text;
  EXPECT_TRUE(settings.Read(kKey, "Name1", text));
  EXPECT_EQ(text, "Zo\xc3\xab");
}

TEST_F(RegistrySettingsTest, WriteCreatesEveryKeyAlongThePath) {
  ASSERT_TRUE(
      settings.Write("Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Brindle2", "DisplayName", "Brindle 2"));
  // The empty path is the root itself. The other six are the steps of the path, from one write.
  for (const char* keyPath :
       {"", "Software", "Software\\Microsoft", "Software\\Microsoft\\Windows",
        "Software\\Microsoft\\Windows\\CurrentVersion", "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall",
        "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Brindle2"}) {
    EXPECT_TRUE(RegistryStore::Shared().KeyExists(HKEY_LOCAL_MACHINE, keyPath)) << keyPath;
  }
}

TEST_F(RegistrySettingsTest, KeyPathsAndValueNamesIgnoreCase) {
  ASSERT_TRUE(settings.Write(kKey, "Difficulty", "3"));
  // Must overwrite the value written above, not add a second one beside it; the read in a third
  // spelling then finds 5.
  ASSERT_TRUE(settings.Write("SOFTWARE\\brindle2", "DIFFICULTY", "5"));
  std::string text;
  EXPECT_TRUE(settings.Read("software\\BRINDLE2", "difficulty", text));
  EXPECT_EQ(text, "5");
}

TEST_F(RegistrySettingsTest, EveryReadSeesWhatAnotherWriterStoredMeanwhile) {
  ASSERT_TRUE(settings.Write(kKey, "Difficulty", "3"));
  std::string text;
  ASSERT_TRUE(settings.Read(kKey, "Difficulty", text));

  // A second store object on the same file plays another process. Its value has no closing zero
  // byte and still reads as "1".
  RegistryStore other(storePath.string());
  ASSERT_TRUE(other.WriteValue(HKEY_LOCAL_MACHINE, kKey, "Difficulty", platform::REG_SZ, Bytes("1"sv)));
  ASSERT_TRUE(settings.Read(kKey, "Difficulty", text));
  EXPECT_EQ(text, "1");
}

TEST_F(RegistrySettingsTest, FollowsTheStoreTheEnvironmentNames) {
  ASSERT_TRUE(settings.Write(kKey, "Name1", "first"));
  const fs::path secondPath = folder / "second.db";
  // The same settings object follows the switch because it holds just its root and asks for the
  // shared store at each call.
  setenv("BRINDLE_REGISTRY", secondPath.c_str(), 1);
  std::string text = "unchanged";
  EXPECT_FALSE(settings.Read(kKey, "Name1", text));
  EXPECT_EQ(text, "unchanged");
  ASSERT_TRUE(settings.Write(kKey, "Name1", "second"));

  // Back at the first file, "first" proves that the write of "second" went to the other one.
  setenv("BRINDLE_REGISTRY", storePath.c_str(), 1);
  EXPECT_TRUE(settings.Read(kKey, "Name1", text));
  EXPECT_EQ(text, "first");
}

// Stores that refuse writes: every write fails, the caller's string and the
// file at the store's path stay exactly as they were.
struct Refusal {
  const char* name;
  std::function<void(RegistrySettingsTest&)> apply;
  bool needsUnprivileged;  // a check of permission bits, which do not bind root
  const char* readable;    // what a read still finds, or nullptr
};

class RefusedWriteTest : public RegistrySettingsTest, public testing::WithParamInterface<Refusal> {};

TEST_P(RefusedWriteTest, WriteFailsAndChangesNothing) {
  // Kept as one callable so it can run directly or under another user. The store is spoilt inside
  // it, so any files this makes belong to the user who then tries to write.
  const auto refused = [this] {
    GetParam().apply(*this);
    // Taken after apply, which may itself write the file. Where no regular file is at the path,
    // there are no bytes to compare, and the check at the end is skipped.
    const std::string bytes = fs::is_regular_file(storePath) ? testsupport::ReadFile(storePath) : std::string();

    // A second object, aimed at a key that doesn't exist, shows that the refusal comes from the
    // store and not from one object or one key.
    RegistrySettings another;
    EXPECT_FALSE(settings.Write(kKey, "Difficulty", "5"));
    EXPECT_FALSE(another.Write("Software\\New", "Name1", "x"));

    std::string text = "default";
    if (GetParam().readable == nullptr) {
      EXPECT_FALSE(settings.Read(kKey, "Difficulty", text));
      EXPECT_EQ(text, "default");
    } else {
      EXPECT_TRUE(settings.Read(kKey, "Difficulty", text));
      EXPECT_EQ(text, GetParam().readable);
    }
    // The key of the refused write must not show up in a later read either.
    EXPECT_FALSE(settings.Read("Software\\New", "Name1", text));
    if (fs::is_regular_file(storePath)) {
      EXPECT_EQ(testsupport::ReadFile(storePath), bytes);
    }
  };
  if (GetParam().needsUnprivileged) {
    // As the store's owner, and a user its permission bits bind.
    testsupport::AsUnprivilegedUser(folder.string(), refused);
  } else {
    refused();
  }
}

INSTANTIATE_TEST_SUITE_P(
    Stores, RefusedWriteTest,
    testing::Values(Refusal{"FolderAtStorePath",
                            [](RegistrySettingsTest& test) { fs::create_directories(test.storePath); }, false, nullptr},
                    Refusal{"FileWhereFolderBelongs",
                            [](RegistrySettingsTest& test) {
                              // A plain file takes the name of the store's folder, so the folder
                              // can't be created.
                              testsupport::WriteFile(test.storePath.parent_path(), "x", std::nullopt);
                            },
                            false, nullptr},
                    Refusal{"DamagedFile",
                            [](RegistrySettingsTest& test) {
                              fs::create_directories(test.storePath.parent_path());
                              // Content that is no store must be kept byte for byte, not replaced
                              // by a fresh store.
                              testsupport::WriteFile(test.storePath, std::string(5000, '\x5a'), std::nullopt);
                            },
                            false, nullptr},
                    Refusal{"ReadOnlyFileAndFolder",
                            [](RegistrySettingsTest& test) {
                              // The value has to be stored while writing is still allowed; it is
                              // the "3" that reads must go on finding.
                              ASSERT_TRUE(test.settings.Write(kKey, "Difficulty", "3"));
                              fs::permissions(test.storePath, fs::perms::owner_read);
                              // Without write permission on the folder no file can be created
                              // beside the store or put in its place. The execute bit stays, as
                              // without it the store couldn't be reached by its path and the read
                              // would fail too.
                              fs::permissions(test.storePath.parent_path(),
                                              fs::perms::owner_read | fs::perms::owner_exec);
                            },
                            true, "3"}),
    [](const testing::TestParamInfo<Refusal>& info) { return std::string(info.param.name); });

}  // namespace
