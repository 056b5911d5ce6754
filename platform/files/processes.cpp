// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/files/processes.h"

#include <dirent.h>
#include <unistd.h>

#include <cctype>
#include <memory>

#include "platform/files/paths.h"

namespace platform {

bool IsProgramRunning(const std::string& path) {
  const std::string program = ResolvePath(path);
  std::unique_ptr<DIR, int (*)(DIR*)> proc(::opendir("/proc"), ::closedir);
  if (!proc) return false;
  while (const dirent* entry = ::readdir(proc.get())) {
    if (!std::isdigit(static_cast<unsigned char>(entry->d_name[0]))) continue;
    char target[4096];
    const std::string link = std::string("/proc/") + entry->d_name + "/exe";
    const ssize_t n = ::readlink(link.c_str(), target, sizeof target);
    // Processes of other users cannot be read, and need not be.
    if (n > 0 && static_cast<std::size_t>(n) < sizeof target && std::string(target, n) == program) return true;
  }
  return false;
}

}  // namespace platform
