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

// The same for the game's own values under its key, where the game keeps them:
// common::Settings(), which a TestEnvironment keeps in memory unless a test
// puts the store in its place.
std::string GameValue(const std::string& name);
[[nodiscard]] bool SetGameValue(const std::string& name, const std::string& text);

}  // namespace testsupport
