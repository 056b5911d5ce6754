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
using common::RegistryValueBuffer;
using platform::HKEY_LOCAL_MACHINE;
using platform::ReadResult;
using platform::RegistryStore;
using platform::StoredValue;

constexpr const char* kKey = "Software\\Brindle2";

std::vector<std::uint8_t> Bytes(std::string_view text) { return {text.begin(), text.end()}; }

// Points the process's store at a fresh file in a folder of this test's own.
class RegistrySettingsTest : public testing::Test {
 public:
  // Stores raw bytes the way an outside tool could, bypassing RegistrySettings.
  void Plant(const char* name, std::uint32_t type, std::string_view bytes) {
    ASSERT_TRUE(RegistryStore::Shared().WriteValue(HKEY_LOCAL_MACHINE, kKey, name, type, Bytes(bytes)));
  }

  StoredValue Stored(const char* keyPath, const char* name) {
    StoredValue value;
    EXPECT_EQ(RegistryStore::Shared().ReadValue(HKEY_LOCAL_MACHINE, keyPath, name, value), ReadResult::Found)
        << keyPath << " " << name;
    return value;
  }

  testsupport::PrivateWorld world{"brindle/registry.db"};
  const fs::path folder = world.Path();
  const fs::path storePath = world.StorePath();
  RegistrySettings settings{HKEY_LOCAL_MACHINE};
};

struct StoredText {
  const char* name;
  std::uint32_t type;
  std::string_view bytes;
  int result;
  const char* text;  // what the caller's string holds afterwards
};

class ReadStringTest : public RegistrySettingsTest, public testing::WithParamInterface<StoredText> {};

TEST_P(ReadStringTest, ReadsTextTypesAsStoredAndLeavesTheStringAloneOtherwise) {
  const StoredText& stored = GetParam();
  Plant("Value", stored.type, stored.bytes);
  std::string text = "default";
  EXPECT_EQ(settings.ReadString(kKey, "Value", text), stored.result);
  EXPECT_EQ(text, stored.text);
}

using namespace std::string_view_literals;

INSTANTIATE_TEST_SUITE_P(Values, ReadStringTest,
                         testing::Values(StoredText{"Text", platform::REG_SZ, "42\0"sv, 1, "42"},
                                         StoredText{"ExpandableUnexpanded", platform::REG_EXPAND_SZ,
                                                    "$HOME/%USERPROFILE%\0"sv, 1, "$HOME/%USERPROFILE%"},
                                         StoredText{"LinkAsText", platform::REG_LINK, "target\0"sv, 1, "target"},
                                         StoredText{"ZeroBytesReadEmpty", platform::REG_SZ, ""sv, 1, ""},
                                         StoredText{"UnterminatedReadsToTheEnd", platform::REG_SZ, "Ann"sv, 1, "Ann"},
                                         StoredText{"StopsAtFirstZero", platform::REG_SZ, "ab\0cd\0"sv, 1, "ab"},
                                         StoredText{"Utf8KeptAsBytes", platform::REG_SZ, "Zo\xc3\xab\0"sv, 1,
                                                    "Zo\xc3\xab"},
                                         StoredText{"DwordRefused", platform::REG_DWORD, "\3\0\0\0"sv, 0, "default"},
                                         StoredText{"BinaryRefused", platform::REG_BINARY, "3\0"sv, 0, "default"},
                                         StoredText{"NoneRefused", platform::REG_NONE, "3\0"sv, 0, "default"}),
                         [](const testing::TestParamInfo<StoredText>& info) { return std::string(info.param.name); });

TEST_F(RegistrySettingsTest, MissingKeyOrValueLeavesTheStringAndCreatesNothing) {
  std::string text = "shown so far";
  EXPECT_EQ(settings.ReadString(kKey, "Name1", text), 0);
  EXPECT_EQ(text, "shown so far");
  EXPECT_FALSE(fs::exists(storePath.parent_path()));

  ASSERT_EQ(settings.WriteString("Software", "Other", "x"), 1);
  EXPECT_EQ(settings.ReadString(kKey, "Name1", text), 0);
  EXPECT_EQ(settings.ReadString("Software", "Name1", text), 0);
  EXPECT_EQ(text, "shown so far");
  EXPECT_FALSE(RegistryStore::Shared().KeyExists(HKEY_LOCAL_MACHINE, kKey));
}

TEST_F(RegistrySettingsTest, WriteStringStoresTextAndOneZeroByteAsRegSz) {
  const struct {
    const char* text;
    std::string_view bytes;
  } cases[] = {{"", "\0"sv}, {nullptr, "\0"sv}, {"42", "42\0"sv}, {"Zo\xc3\xab", "Zo\xc3\xab\0"sv}};
  for (const auto& written : cases) {
    ASSERT_EQ(settings.WriteString(kKey, "Name1", written.text), 1);
    const StoredValue value = Stored(kKey, "Name1");
    EXPECT_EQ(value.type, platform::REG_SZ);
    EXPECT_EQ(value.data, Bytes(written.bytes)) << (written.text ? written.text : "(null)");
  }
  std::string text;
  EXPECT_EQ(settings.ReadString(kKey, "Name1", text), 1);
  EXPECT_EQ(text, "Zo\xc3\xab");
}

TEST_F(RegistrySettingsTest, WriteCreatesEveryKeyAlongThePath) {
  ASSERT_EQ(settings.WriteString("Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Brindle2", "DisplayName",
                                 "Brindle 2"),
            1);
  for (const char* keyPath :
       {"", "Software", "Software\\Microsoft", "Software\\Microsoft\\Windows",
        "Software\\Microsoft\\Windows\\CurrentVersion", "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall",
        "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Brindle2"}) {
    EXPECT_TRUE(RegistryStore::Shared().KeyExists(HKEY_LOCAL_MACHINE, keyPath)) << keyPath;
  }
}

TEST_F(RegistrySettingsTest, KeyPathsAndValueNamesIgnoreCase) {
  ASSERT_EQ(settings.WriteString(kKey, "Difficulty", "3"), 1);
  ASSERT_EQ(settings.WriteString("SOFTWARE\\brindle2", "DIFFICULTY", "5"), 1);
  std::string text;
  EXPECT_EQ(settings.ReadString("software\\BRINDLE2", "difficulty", text), 1);
  EXPECT_EQ(text, "5");
}

TEST_F(RegistrySettingsTest, EveryReadSeesWhatAnotherWriterStoredMeanwhile) {
  ASSERT_EQ(settings.WriteString(kKey, "Difficulty", "3"), 1);
  std::string text;
  ASSERT_EQ(settings.ReadString(kKey, "Difficulty", text), 1);

  RegistryStore other(storePath.string());
  ASSERT_TRUE(other.WriteValue(HKEY_LOCAL_MACHINE, kKey, "Difficulty", platform::REG_SZ, Bytes("1"sv)));
  ASSERT_EQ(settings.ReadString(kKey, "Difficulty", text), 1);
  EXPECT_EQ(text, "1");
}

TEST_F(RegistrySettingsTest, FollowsTheStoreTheEnvironmentNames) {
  ASSERT_EQ(settings.WriteString(kKey, "Name1", "first"), 1);
  const fs::path secondPath = folder / "second.db";
  setenv("BRINDLE_REGISTRY", secondPath.c_str(), 1);
  std::string text = "unchanged";
  EXPECT_EQ(settings.ReadString(kKey, "Name1", text), 0);
  EXPECT_EQ(text, "unchanged");
  ASSERT_EQ(settings.WriteString(kKey, "Name1", "second"), 1);

  setenv("BRINDLE_REGISTRY", storePath.c_str(), 1);
  EXPECT_EQ(settings.ReadString(kKey, "Name1", text), 1);
  EXPECT_EQ(text, "first");
}

TEST_F(RegistrySettingsTest, RawValuesRoundTripThroughTheBuffer) {
  RegistryValueBuffer written;
  const std::uint8_t bytes[] = {0, 1, 2, 0, 255};
  std::copy(std::begin(bytes), std::end(bytes), written.Allocate(sizeof bytes));
  written.type = platform::REG_BINARY;
  ASSERT_EQ(settings.WriteValue(kKey, "Blob", written), 1);

  RegistryValueBuffer read;
  ASSERT_EQ(settings.ReadValue(kKey, "Blob", read), 1);
  EXPECT_EQ(read.type, platform::REG_BINARY);
  ASSERT_EQ(read.size, sizeof bytes);
  EXPECT_TRUE(std::equal(std::begin(bytes), std::end(bytes), read.data));

  RegistryValueBuffer empty;
  empty.type = platform::REG_SZ;
  ASSERT_EQ(settings.WriteValue(kKey, "Empty", empty), 1);
  ASSERT_EQ(settings.ReadValue(kKey, "Empty", read), 1);
  EXPECT_EQ(read.size, 0u);
  EXPECT_NE(read.data, nullptr);
}

// Stores that refuse writes: every write gives 0, the caller's string and the
// file at the store's path stay exactly as they were.
struct Refusal {
  const char* name;
  std::function<void(RegistrySettingsTest&)> apply;
  bool needsUnprivileged;  // a check of permission bits, which do not bind root
  const char* readable;    // what a read still finds, or nullptr
};

class RefusedWriteTest : public RegistrySettingsTest, public testing::WithParamInterface<Refusal> {};

TEST_P(RefusedWriteTest, WriteGivesZeroAndChangesNothing) {
  const auto refused = [this] {
    GetParam().apply(*this);
    const std::string bytes = fs::is_regular_file(storePath) ? testsupport::ReadFile(storePath) : std::string();

    RegistrySettings another(HKEY_LOCAL_MACHINE);
    EXPECT_EQ(settings.WriteString(kKey, "Difficulty", "5"), 0);
    EXPECT_EQ(another.WriteString("Software\\New", "Name1", "x"), 0);

    std::string text = "default";
    if (GetParam().readable == nullptr) {
      EXPECT_EQ(settings.ReadString(kKey, "Difficulty", text), 0);
      EXPECT_EQ(text, "default");
    } else {
      EXPECT_EQ(settings.ReadString(kKey, "Difficulty", text), 1);
      EXPECT_EQ(text, GetParam().readable);
    }
    EXPECT_EQ(settings.ReadString("Software\\New", "Name1", text), 0);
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
                              testsupport::WriteFile(test.storePath.parent_path(), "x", std::nullopt);
                            },
                            false, nullptr},
                    Refusal{"DamagedFile",
                            [](RegistrySettingsTest& test) {
                              fs::create_directories(test.storePath.parent_path());
                              testsupport::WriteFile(test.storePath, std::string(5000, '\x5a'), std::nullopt);
                            },
                            false, nullptr},
                    Refusal{"ReadOnlyFileAndFolder",
                            [](RegistrySettingsTest& test) {
                              ASSERT_EQ(test.settings.WriteString(kKey, "Difficulty", "3"), 1);
                              fs::permissions(test.storePath, fs::perms::owner_read);
                              fs::permissions(test.storePath.parent_path(),
                                              fs::perms::owner_read | fs::perms::owner_exec);
                            },
                            true, "3"}),
    [](const testing::TestParamInfo<Refusal>& info) { return std::string(info.param.name); });

TEST(RegistryValueBufferTest, BlockSizeAndTypeFollowTheOperations) {
  RegistryValueBuffer buffer;
  EXPECT_EQ(buffer.data, nullptr);
  EXPECT_EQ(buffer.size, 0u);
  EXPECT_EQ(buffer.type, 0u);

  buffer.SetText("3", false);
  EXPECT_EQ(buffer.type, platform::REG_SZ);
  ASSERT_EQ(buffer.size, 2u);
  EXPECT_EQ(std::string_view(reinterpret_cast<const char*>(buffer.data), 2), "3\0"sv);
  buffer.SetText("%PATH%", true);
  EXPECT_EQ(buffer.type, platform::REG_EXPAND_SZ);
  EXPECT_EQ(buffer.size, 7u);

  std::uint8_t* block = buffer.Allocate(3);
  EXPECT_EQ(block, buffer.data);
  EXPECT_EQ(buffer.size, 3u);

  buffer.Release();
  EXPECT_EQ(buffer.data, nullptr);
  EXPECT_EQ(buffer.size, 0u);
  EXPECT_EQ(buffer.type, platform::REG_EXPAND_SZ);
  std::string text = "old";
  EXPECT_EQ(buffer.GetText(text), 1);
  EXPECT_EQ(text, "");

  buffer.type = platform::REG_DWORD;
  text = "old";
  EXPECT_EQ(buffer.GetText(text), 0);
  EXPECT_EQ(text, "old");
}

}  // namespace
