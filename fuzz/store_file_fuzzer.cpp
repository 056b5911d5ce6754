// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Any file at the store's path: reads either succeed or fail, and a store that
// fails a read must refuse every write and keep its bytes exactly.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/registry/registry_store.h"

namespace {

std::string g_path;

std::string Slurp() {
  std::ifstream in(g_path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  const char* base = access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
  static std::string folder = std::string(base) + "/store_file_fuzzer.XXXXXX";
  if (mkdtemp(folder.data()) == nullptr) std::abort();
  std::atexit([] { std::filesystem::remove_all(folder); });
  g_path = folder + "/registry.db";
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  unlink((g_path + "-journal").c_str());
  {
    std::ofstream out(g_path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  platform::RegistryStore store(g_path);
  bool failed = false;
  for (const char* name : {"Highscore1", "Name1", "Difficulty"}) {
    platform::StoredValue value;
    const platform::ReadResult result =
        store.ReadValue(platform::HKEY_LOCAL_MACHINE, "Software\\Brindle2", name, value);
    failed |= result == platform::ReadResult::StoreFailed;
    if (result == platform::ReadResult::Found && value.data.size() > (std::size_t{1} << 30)) __builtin_trap();
  }
  store.KeyExists(platform::HKEY_LOCAL_MACHINE, "Software");
  if (failed) {
    const std::string before = Slurp();
    const std::vector<std::uint8_t> text{'3', 0};
    if (store.WriteValue(platform::HKEY_LOCAL_MACHINE, "Software\\Brindle2", "Difficulty", platform::REG_SZ, text)) {
      __builtin_trap();  // written to a store it could not read
    }
    if (store.DeleteKeyTree(platform::HKEY_LOCAL_MACHINE, "Software")) __builtin_trap();
    if (Slurp() != before) __builtin_trap();
  }
  return 0;
}
