// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/private_world.h"

namespace testsupport {

// The members' order matters: the folder exists before the paths and variables that name it, and
// being destroyed last, goes after the variables are put back.
PrivateWorld::PrivateWorld(const std::string& store)
    : m_storePath(m_folder / store),
      m_store("BRINDLE_REGISTRY", m_storePath),
      m_home("HOME", m_folder / "home"),
      m_share("XDG_DATA_HOME", m_folder / "share") {}

std::string PrivateWorld::Path(const std::string& relative) const {
  return relative.empty() ? m_folder.Path() : m_folder / relative;
}

}  // namespace testsupport
