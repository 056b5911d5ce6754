// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files/copy_folder.h"
#include "platform/files/desktop_entry.h"
#include "platform/files/directory.h"
#include "platform/files/drives.h"
#include "platform/files/remove_listed.h"
#include "platform/files/whole_file.h"
#include "platform/services.h"

namespace platform {

// What the folder tree reads: tests put a fake machine in its place.
class FolderBrowser {
 public:
  virtual ~FolderBrowser() = default;
  virtual std::vector<Drive> Drives() = 0;
  virtual DirectoryListing Folders(const std::string& path) = 0;
};

// Everything an installation and an uninstallation do to the file system, in
// one place: the real machine's (SystemFileOperations), or a test's fake.
class FileOperations {
 public:
  virtual ~FileOperations() = default;

  // Listing and reading.
  virtual DirectoryListing List(const std::string& folder) = 0;
  // A file the programs made, read within `limit` bytes (see ReadWholeFile).
  virtual FileContents ReadFile(const std::string& path, std::size_t limit) = 0;
  virtual CopyTargetCheck CheckCopyTarget(const std::string& source, const std::string& destination) = 0;
  virtual FolderResult StartMenuProgramsFolder() = 0;

  // Writing, each whole or not at all.
  virtual MakeFolderResult MakeFolder(const std::string& path) = 0;
  virtual std::optional<FileError> WriteFileAtomically(const std::string& path, std::string_view bytes) = 0;
  virtual std::optional<FileError> WriteDesktopEntry(const std::string& filePath, const DesktopEntry& fields) = 0;
  virtual CopyResult CopyFolder(const std::string& source, const std::string& destination,
                                const CopyReport& report) = 0;

  // Removing.
  virtual RemovalReport RemoveListed(const std::string& folder, const std::vector<PlacedEntry>& entries) = 0;
};

// The real machine's file system, whatever is in place.
FileOperations& SystemFileOperations();

// The folder browser and file operations in force: the real machine's, unless
// a test puts its own in place with a ScopedService.
FolderBrowser& CurrentFolderBrowser();
FileOperations& CurrentFileOperations();

template <>
FolderBrowser*& ServiceInPlace<FolderBrowser>();
template <>
FileOperations*& ServiceInPlace<FileOperations>();
using ScopedFolderBrowser = ScopedService<FolderBrowser>;
using ScopedFileOperations = ScopedService<FileOperations>;

}  // namespace platform
