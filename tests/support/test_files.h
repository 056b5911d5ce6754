// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files/file_services.h"

namespace testsupport {

// The machine's file system (or another), every step passed through to it,
// but for those a test alters below.
class TestFiles final : public platform::FileOperations {
 public:
  explicit TestFiles(platform::FileOperations& real = platform::SystemFileOperations()) : m_real(real) {}

  platform::DirectoryListing List(const std::string& folder) override { return m_real.List(folder); }
  platform::FileContents ReadFile(const std::string& path, std::size_t limit) override {
    return m_real.ReadFile(path, limit);
  }
  platform::CopyTargetCheck CheckCopyTarget(const std::string& source, const std::string& destination) override;
  platform::FolderResult StartMenuProgramsFolder() override { return m_real.StartMenuProgramsFolder(); }
  platform::MakeFolderResult MakeFolder(const std::string& path) override { return m_real.MakeFolder(path); }
  std::optional<platform::FileError> WriteFileAtomically(const std::string& path, std::string_view bytes) override {
    return m_real.WriteFileAtomically(path, bytes);
  }
  std::optional<platform::FileError> WriteDesktopEntry(const std::string& filePath,
                                                       const platform::DesktopEntry& fields) override;
  platform::CopyResult CopyFolder(const std::string& source, const std::string& destination,
                                  const platform::CopyReport& report) override;
  platform::RemovalReport RemoveListed(const std::string& folder,
                                       const std::vector<platform::PlacedEntry>& entries) override {
    return m_real.RemoveListed(folder, entries);
  }

  // The free space each check of a copy's target finds, in place of the real.
  std::optional<std::uint64_t> freeBytes;
  // What each desktop entry's writing fails with, in place of writing it.
  std::optional<platform::FileError> entryError;
  // Runs as the copy from `source` into `destination` reports each entry it
  // made, before the caller hears of it.
  std::function<void(const std::string& source, const std::string& destination, const platform::CopiedEntry& entry)>
      duringCopy;
  // How many copies were asked for.
  int copies = 0;

 private:
  platform::FileOperations& m_real;
};

}  // namespace testsupport
