#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/files/file_error.h"

namespace platform {

// The whole contents of a file; none when it cannot be opened or read.
std::optional<std::string> ReadWholeFile(const std::string& path);

// Writes bytes to path through a temporary file in the same folder, flushed to
// disk and renamed over the old file.
std::optional<FileError> WriteFileAtomically(const std::string& path, std::string_view bytes, unsigned mode = 0644);

}  // namespace platform
