// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/files/file_error.h"

#include <cstring>

#include "platform/translation.h"

namespace platform {

std::string SystemReason(int code) {
  char buffer[256];
  // The GNU strerror_r returns a pointer that may or may not point into the buffer.
  const char* text = ::strerror_r(code, buffer, sizeof buffer);
  if (text != nullptr) return text;
  return Arg(Tr("Files", "Unknown error %1"), {std::to_string(code)});
}

FileError MakeFileError(std::string path, int code) { return FileError{std::move(path), code, SystemReason(code)}; }

}  // namespace platform
