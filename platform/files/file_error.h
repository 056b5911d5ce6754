// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

namespace platform {

// One failed operation on one path: the system's error number and why it
// failed, as a clause a sentence of the player's language takes in.
struct FileError {
  std::string path;
  int code = 0;
  std::string reason;
};

// The failure with the text SystemErrorText gives for `code`.
FileError MakeFileError(std::string path, int code);

}  // namespace platform
