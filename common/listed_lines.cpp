// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/listed_lines.h"

#include "platform/translation.h"

namespace common {

std::string ListedLines(const std::vector<std::string>& lines) {
  constexpr std::size_t kShown = 10;
  std::string text;
  // Each path kept whole and readable inside a sentence written from the right.
  for (std::size_t i = 0; i < lines.size() && i < kShown; ++i) text += "\n" + platform::IsolatedPath(lines[i]);
  if (lines.size() > kShown) {
    const int more = static_cast<int>(lines.size() - kShown);
    text += "\n" + platform::TrN("Dialogs", "... and %n more.", "after a list of paths cut short", more);
  }
  return text;
}

}  // namespace common
