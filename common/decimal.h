// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

namespace common {

// Reads a decimal number the way the C library's atoi does (leading white
// space, an optional sign, then digits up to the first other character; no
// digits gives 0), except that a number outside the 32-bit range is clamped to
// the nearest end of it instead of overflowing: stored values are outside input.
int ParseDecimal(std::string_view text);

// "%d": a minus sign for negative numbers, no leading zeros, no spaces.
std::string FormatDecimal(int value);

}  // namespace common
