// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

namespace testsupport {

// What the settings store ($BRINDLE_REGISTRY, as a PrivateWorld names it)
// holds as `name` in the local-machine key `key`; "<missing>" when nothing.
std::string Stored(const std::string& key, const std::string& name);

// Writes `text` as `name` in the local-machine key `key` of the settings store;
// whether it was written.
[[nodiscard]] bool Store(const std::string& key, const std::string& name, const std::string& text);

}  // namespace testsupport
