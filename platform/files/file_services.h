#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/files/copy_folder.h"
#include "platform/files/desktop_entry.h"
#include "platform/files/directory.h"
#include "platform/files/drives.h"

namespace platform {

// What the folder tree reads: tests hand it a fake machine.
class FolderBrowser {
 public:
  virtual ~FolderBrowser() = default;
  virtual std::vector<Drive> Drives() = 0;
  virtual DirectoryListing Folders(const std::string& path) = 0;
};

// What an installation does to the file system: tests record the calls.
class InstallFiles {
 public:
  virtual ~InstallFiles() = default;
  virtual MakeFolderResult MakeFolder(const std::string& path) = 0;
  virtual CopyTargetCheck CheckCopyTarget(const std::string& source, const std::string& destination) = 0;
  virtual CopyResult CopyFolder(const std::string& source, const std::string& destination,
                                const CopyReport& report) = 0;
  virtual FolderResult StartMenuProgramsFolder() = 0;
  virtual std::optional<FileError> WriteDesktopEntry(const std::string& filePath,
                                                     const DesktopEntry& fields) = 0;
};

// The real machine.
FolderBrowser& SystemFolderBrowser();
InstallFiles& SystemInstallFiles();

}  // namespace platform
