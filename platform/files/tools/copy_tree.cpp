// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Copies a folder's contents with CopyFolder, to time it against cp -r:
//   brindle_copy_tree <source> <destination>
#include <cstdio>

#include "platform/files/copy_folder.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s <source> <destination>\n", argv[0]);
    return 2;
  }
  const platform::CopyResult result = platform::CopyFolder(argv[1], argv[2]);
  if (!result.refusal.empty()) {
    std::fprintf(stderr, "%s\n", result.refusal.c_str());
    return 1;
  }
  for (const auto& failure : result.failures) {
    std::fprintf(stderr, "%s: %s\n", failure.path.c_str(), failure.reason.c_str());
  }
  for (const auto& skipped : result.skipped) {
    std::fprintf(stderr, "skipped: %s\n", skipped.c_str());
  }
  std::printf("%zu entries, %llu bytes\n", result.written.size(), static_cast<unsigned long long>(result.bytesCopied));
  return result.failures.empty() ? 0 : 1;
}
