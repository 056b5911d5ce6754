// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

// ParseDecimal against the C library's strtol, clamped to 32 bits, and
// FormatDecimal read back.

#include <cerrno>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "common/decimal.h"

namespace {

int Reference(std::string_view text) {
  // strtol stops at the first zero byte, as ParseDecimal stops at any non-digit.
  const std::string copy(text);
  errno = 0;
  const long long value = std::strtoll(copy.c_str(), nullptr, 10);
  if (value > INT_MAX) return INT_MAX;
  if (value < INT_MIN) return INT_MIN;
  return static_cast<int>(value);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const int parsed = common::ParseDecimal(text);
  if (parsed != Reference(text)) __builtin_trap();
  if (common::ParseDecimal(common::FormatDecimal(parsed)) != parsed) __builtin_trap();
  return 0;
}
