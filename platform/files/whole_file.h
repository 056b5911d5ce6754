// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "platform/files/file_error.h"

namespace platform {

// A whole file's bytes, or why there are none.
struct FileContents {
  std::optional<std::string> bytes;
  std::optional<FileError> error;
  // Whether something stands at the path, readable or not.
  bool Exists() const;
};

// The whole contents of a regular file of at most `limit` bytes, whose own
// name is not a link. A link, a FIFO, a device or any other special file is
// refused without waiting on it, and so is a file over the limit: a file the
// programs made is none of these.
FileContents ReadWholeFile(const std::string& path, std::size_t limit);

// Writes bytes to path through a temporary file in the same folder, flushed to
// disk and renamed over the old file.
std::optional<FileError> WriteFileAtomically(const std::string& path, std::string_view bytes, unsigned mode = 0644);

}  // namespace platform
