// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/files/file_error.h"

#include "platform/system_error.h"

namespace platform {

FileError MakeFileError(std::string path, int code) { return FileError{std::move(path), code, SystemErrorText(code)}; }

}  // namespace platform
