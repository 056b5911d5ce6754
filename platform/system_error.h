// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

namespace platform {

// Why an operation failed, for the system's error number `code`, in the
// language in use: a clause that follows a colon or stands in brackets inside
// a sentence ("the disk is full"), lower case and without a full stop. The
// catalogues hold a text for every error a player can meet with files and
// folders; any other error gives the C library's own text, which is in the
// desktop's language where the system carries that, else English, isolated
// from the sentence's direction (Isolated).
std::string SystemErrorText(int code);

}  // namespace platform
