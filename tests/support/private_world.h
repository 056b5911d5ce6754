// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

#include "tests/support/temp_folder.h"

namespace testsupport {

// One test's own corner of the machine: a fresh temporary folder holding its
// settings store ($BRINDLE_REGISTRY), home ($HOME, "home") and menu folder
// ($XDG_DATA_HOME, "share"). Nothing is made in it but the folder itself; the
// variables are put back, and the folder removed, when the object goes.
class PrivateWorld {
 public:
  // `store`: where below the folder the store's file lies.
  explicit PrivateWorld(const std::string& store = "registry.db");
  PrivateWorld(const PrivateWorld&) = delete;
  PrivateWorld& operator=(const PrivateWorld&) = delete;

  // A path below the temporary folder; the folder itself with none.
  std::string Path(const std::string& relative = {}) const;
  std::string operator/(std::string_view relative) const { return Path(std::string(relative)); }
  // The store's file; it is made on the first write.
  const std::string& StorePath() const { return m_storePath; }

 private:
  TempFolder m_folder;
  std::string m_storePath;
  ScopedEnv m_store;
  ScopedEnv m_home;
  ScopedEnv m_share;
};

}  // namespace testsupport
