// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Any file as a card picture: a null bitmap or one of the card's size, and
// never a crash, a hang or unbounded memory on the way.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/bitmap.h"

namespace {
std::string g_path;
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  const char* base = access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
  static std::string folder = std::string(base) + "/card_picture_fuzzer.XXXXXX";
  if (mkdtemp(folder.data()) == nullptr) std::abort();
  std::atexit([] { std::filesystem::remove_all(folder); });
  g_path = folder + "/Pic1.bmp";
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  {
    std::ofstream out(g_path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  const platform::Bitmap face = platform::Bitmap::FromFile(g_path, 125, 125);
  if (!face.IsNull() && (face.GetSize().width != 125 || face.GetSize().height != 125)) __builtin_trap();
  return 0;
}
