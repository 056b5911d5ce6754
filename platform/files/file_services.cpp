// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/files/file_services.h"

namespace platform {
namespace {

// Connects the two service interfaces to the free functions that work on the real file system. The
// adapters hold no state and pass their arguments straight on. Callers reach them through one
// pointer per interface, which first names the real machine's object and can be pointed elsewhere.
class SystemBrowser final : public FolderBrowser {
 public:
  std::vector<Drive> Drives() override { return ListDrives(); }
  DirectoryListing Folders(const std::string& path) override { return ListFolders(path); }
};

class SystemFiles final : public FileOperations {
 public:
  DirectoryListing List(const std::string& folder) override { return ListDirectory(folder); }
  FileContents ReadFile(const std::string& path, std::size_t limit) override { return ReadWholeFile(path, limit); }
  // The platform:: prefix is needed wherever the two names match: the member hides the free
  // function, and an unqualified call would call itself without end.
  CopyTargetCheck CheckCopyTarget(const std::string& source, const std::string& destination) override {
    return platform::CheckCopyTarget(source, destination);
  }
  FolderResult StartMenuProgramsFolder() override { return platform::StartMenuProgramsFolder(); }
  MakeFolderResult MakeFolder(const std::string& path) override { return platform::MakeFolder(path); }
  std::optional<FileError> WriteFileAtomically(const std::string& path, std::string_view bytes) override {
    return platform::WriteFileAtomically(path, bytes);
  }
  std::optional<FileError> WriteDesktopEntry(const std::string& filePath, const DesktopEntry& fields) override {
    return platform::WriteDesktopEntry(filePath, fields);
  }
  CopyResult CopyFolder(const std::string& source, const std::string& destination, const CopyReport& report) override {
    return platform::CopyFolder(source, destination, report);
  }
  RemovalReport RemoveListed(const std::string& folder, const std::vector<PlacedEntry>& entries) override {
    return RemoveListedEntries(folder, entries);
  }
};

}  // namespace

FileOperations& SystemFileOperations() {
  static SystemFiles files;
  return files;
}

// The pointer is returned by reference so that a replacement can be written through it. The
// statics are built on first use, so initialization order between source files does not matter.
template <>
FolderBrowser*& ServiceInPlace<FolderBrowser>() {
  static SystemBrowser system;
  static FolderBrowser* current = &system;
  return current;
}

template <>
FileOperations*& ServiceInPlace<FileOperations>() {
  static FileOperations* current = &SystemFileOperations();
  return current;
}

// The pointer is followed on each call; a reference kept from before a swap still names the
// earlier object.
FolderBrowser& CurrentFolderBrowser() { return *ServiceInPlace<FolderBrowser>(); }
FileOperations& CurrentFileOperations() { return *ServiceInPlace<FileOperations>(); }

}  // namespace platform
