// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <vector>

#include "platform/files/directory.h"
#include "platform/files/file_services.h"

namespace testsupport {

// Drives of the test's choosing; folders straight from the disk.
class TestBrowser final : public platform::FolderBrowser {
 public:
  std::vector<platform::Drive> Drives() override { return drives; }
  platform::DirectoryListing Folders(const std::string& path) override {
    listed.push_back(path);
    return platform::ListFolders(path);
  }

  std::vector<platform::Drive> drives;
  std::vector<std::string> listed;
};

}  // namespace testsupport
