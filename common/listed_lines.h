// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <vector>

namespace common {

// Paths as the programs show them to the player (IsolatedPath): each on a line of its own
// after a line break, the first ten, then how many more there are.
std::string ListedLines(const std::vector<std::string>& lines);

}  // namespace common
