// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

// A value of any type, key path, name and bytes goes into the store and comes
// back: what was written is read back exactly, and reading it as text never
// goes past its data. Input: [type][key length][key][name length][name][data].

#include <sys/stat.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

#include "common/decimal.h"
#include "common/registry_settings.h"
#include "platform/registry/registry_store.h"

namespace {

constexpr std::uint32_t kTypes[] = {platform::REG_SZ,    platform::REG_EXPAND_SZ, platform::REG_LINK,
                                    platform::REG_DWORD, platform::REG_BINARY,    platform::REG_NONE};

std::string_view Take(std::span<const std::uint8_t>& input, std::size_t count) {
  count = std::min(count, input.size());
  const std::string_view part(reinterpret_cast<const char*>(input.data()), count);
  input = input.subspan(count);
  return part;
}

void Check(bool condition) {
  if (!condition) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // A store of its own in memory-backed storage where there is some, so that
  // the store's syncs cost little.
  const char* base = access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
  static std::string folder = std::string(base) + "/registry_value_fuzzer.XXXXXX";
  if (mkdtemp(folder.data()) == nullptr) std::abort();
  std::atexit([] { std::filesystem::remove_all(folder); });
  setenv("BRINDLE_REGISTRY", (folder + "/registry.db").c_str(), 1);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::span<const std::uint8_t> input(data, size);
  if (input.empty()) return 0;
  const std::uint8_t selector = input[0];
  input = input.subspan(1);
  const std::uint32_t type = selector < 240 ? kTypes[selector % std::size(kTypes)] : selector;
  const std::string key(Take(input, input.empty() ? 0 : static_cast<std::uint8_t>(Take(input, 1)[0]) % 48));
  const std::string name(Take(input, input.empty() ? 0 : static_cast<std::uint8_t>(Take(input, 1)[0]) % 24));
  const std::string_view bytes = Take(input, input.size());

  // The buffer as the settings class fills it, and its text.
  common::RegistryValueBuffer buffer;
  Check(buffer.Allocate(static_cast<std::uint32_t>(bytes.size())) != nullptr);
  if (!bytes.empty()) std::memcpy(buffer.data, bytes.data(), bytes.size());
  buffer.type = type;
  std::string text = "untouched";
  const int isText = buffer.GetText(text);
  const bool textType = type == platform::REG_SZ || type == platform::REG_EXPAND_SZ || type == platform::REG_LINK;
  Check(isText == (textType ? 1 : 0));
  if (isText) {
    Check(text == bytes.substr(0, bytes.find('\0')));
    common::ParseDecimal(text);
  } else {
    Check(text == "untouched");
  }

  // Through the store and back, by the settings class as the programs use it.
  common::RegistrySettings settings(platform::HKEY_LOCAL_MACHINE);
  const std::string keyPath = "Software\\Fuzz" + (key.empty() ? std::string() : "\\" + key);
  if (settings.WriteValue(keyPath.c_str(), name.c_str(), buffer) == 1) {
    common::RegistryValueBuffer back;
    Check(settings.ReadValue(keyPath.c_str(), name.c_str(), back) == 1);
    Check(back.type == type && back.size == bytes.size());
    Check(bytes.empty() || std::memcmp(back.data, bytes.data(), bytes.size()) == 0);
    std::string again = "untouched";
    Check(settings.ReadString(keyPath.c_str(), name.c_str(), again) == isText);
    if (isText) Check(again == text);
  }
  // The next input starts from an empty key; deleting is part of the path under test.
  platform::RegistryStore::Shared().DeleteKeyTree(platform::HKEY_LOCAL_MACHINE, "Software\\Fuzz");
  return 0;
}
