// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

// A value of any type, key path, name and bytes goes into the store and comes
// back: what was written is read back exactly, and the settings class reads
// it as text only when it is text, never past its data. Input: [type][key length][key][name length][name][data].

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

#include "common/decimal.h"
#include "common/registry_settings.h"
#include "platform/registry/registry_store.h"

namespace {

// The text types, and one the programs never write; a selector of 240 and
// up is a type code of its own, as other programs may store.
constexpr std::uint32_t kTypes[] = {platform::REG_SZ, platform::REG_EXPAND_SZ, platform::REG_LINK, platform::REG_NONE};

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

  // Into the store and back as it is, then as text by the settings class
  // the programs read through.
  platform::RegistryStore& store = platform::RegistryStore::Shared();
  const std::string keyPath = "Software\\Fuzz" + (key.empty() ? std::string() : "\\" + key);
  const std::span<const std::uint8_t> raw(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
  if (store.WriteValue(platform::HKEY_LOCAL_MACHINE, keyPath, name, type, raw)) {
    platform::StoredValue back;
    Check(store.ReadValue(platform::HKEY_LOCAL_MACHINE, keyPath, name, back) == platform::ReadResult::Found);
    Check(back.type == type && std::ranges::equal(back.data, raw));

    common::RegistrySettings settings;
    std::string text = "untouched";
    const bool isText = settings.Read(keyPath, name, text);
    const bool textType = type == platform::REG_SZ || type == platform::REG_EXPAND_SZ || type == platform::REG_LINK;
    Check(isText == textType);
    if (isText) {
      Check(text == bytes.substr(0, bytes.find('\0')));
      common::ParseDecimal(text);
    } else {
      Check(text == "untouched");
    }
  }
  // The next input starts from an empty key; deleting is part of the path under test.
  platform::RegistryStore::Shared().DeleteKeyTree(platform::HKEY_LOCAL_MACHINE, "Software\\Fuzz");
  return 0;
}
