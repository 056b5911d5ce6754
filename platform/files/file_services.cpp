#include "platform/files/file_services.h"

namespace platform {
namespace {

class SystemBrowser final : public FolderBrowser {
 public:
  std::vector<Drive> Drives() override { return ListDrives(); }
  DirectoryListing Folders(const std::string& path) override { return ListFolders(path); }
};

class SystemInstall final : public InstallFiles {
 public:
  MakeFolderResult MakeFolder(const std::string& path) override { return platform::MakeFolder(path); }
  CopyTargetCheck CheckCopyTarget(const std::string& source, const std::string& destination) override {
    return platform::CheckCopyTarget(source, destination);
  }
  CopyResult CopyFolder(const std::string& source, const std::string& destination,
                        const CopyReport& report) override {
    return platform::CopyFolder(source, destination, report);
  }
  FolderResult StartMenuProgramsFolder() override { return platform::StartMenuProgramsFolder(); }
  std::optional<FileError> WriteDesktopEntry(const std::string& filePath,
                                             const DesktopEntry& fields) override {
    return platform::WriteDesktopEntry(filePath, fields);
  }
};

}  // namespace

FolderBrowser& SystemFolderBrowser() {
  static SystemBrowser browser;
  return browser;
}

InstallFiles& SystemInstallFiles() {
  static SystemInstall install;
  return install;
}

}  // namespace platform
