// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

namespace platform {

// One failed operation on one path: the system's error number and its text.
struct FileError {
  std::string path;
  int code = 0;
  std::string reason;
};

// The system's text for an error number (strerror, thread-safe).
std::string SystemReason(int code);

FileError MakeFileError(std::string path, int code);

}  // namespace platform
