// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

namespace platform {

// Whether a process this user may see runs the program file at `path`
// (links resolved), as read from /proc.
bool IsProgramRunning(const std::string& path);

}  // namespace platform
