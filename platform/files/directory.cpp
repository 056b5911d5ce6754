// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/files/directory.h"

#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <memory>

namespace platform {
namespace {

// Lists folders, creates them singly or along a whole path, and finds the user's home and menu
// folders. Failures are returned as values with the path and the errno. ListFolders filters what
// ListDirectory read; StartMenuProgramsFolder falls back on HomeFolder and creates its result
// through MakeFolderPath. Listings report a link as a link, while IsFolder follows it, and the
// creating functions accept a link to a folder as an existing folder.
struct DirCloser {
  void operator()(DIR* dir) const { ::closedir(dir); }
};
using DirHandle = std::unique_ptr<DIR, DirCloser>;

EntryKind KindOfMode(mode_t mode) {
  if (S_ISDIR(mode)) return EntryKind::Folder;
  if (S_ISREG(mode)) return EntryKind::File;
  if (S_ISLNK(mode)) return EntryKind::Symlink;
  return EntryKind::Special;
}

bool IsFolder(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

}  // namespace

DirectoryListing ListDirectory(const std::string& path) {
  DirectoryListing listing;
  DirHandle dir(::opendir(path.c_str()));
  if (!dir) {
    listing.error = MakeFileError(path, errno);
    return listing;
  }
  const int dirFd = ::dirfd(dir.get());
  for (;;) {
    // readdir returns null both at the end and on failure, and only errno tells them apart. It is
    // cleared each round because other calls in the loop may have set it.
    errno = 0;
    const dirent* entry = ::readdir(dir.get());
    if (entry == nullptr) {
      // Entries read before the failure stay in the listing, so error and entries can both be set.
      if (errno != 0) listing.error = MakeFileError(path, errno);
      break;
    }
    const std::string name = entry->d_name;
    if (name == "." || name == "..") continue;
    EntryKind kind;
    switch (entry->d_type) {
      case DT_DIR: kind = EntryKind::Folder; break;
      case DT_REG: kind = EntryKind::File; break;
      case DT_LNK: kind = EntryKind::Symlink; break;
      case DT_UNKNOWN: {
        // Some file systems leave the type out; ask without following links.
        struct stat st {};
        // An entry that cannot be examined, for instance one deleted meanwhile, is left out
        // without an error.
        if (::fstatat(dirFd, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
        kind = KindOfMode(st.st_mode);
        break;
      }
      default: kind = EntryKind::Special; break;
    }
    listing.entries.push_back({name, kind});
  }
  return listing;
}

DirectoryListing ListFolders(const std::string& path) {
  DirectoryListing all = ListDirectory(path);
  DirectoryListing folders;
  folders.error = std::move(all.error);
  const std::string prefix = path.empty() || path.back() == '/' ? path : path + "/";
  for (auto& entry : all.entries) {
    // A link to a folder is kept, and its kind stays Symlink.
    if (entry.kind == EntryKind::Folder || (entry.kind == EntryKind::Symlink && IsFolder(prefix + entry.name))) {
      folders.entries.push_back(std::move(entry));
    }
  }
  return folders;
}

bool PointsToFolder(const std::string& path) { return IsFolder(path); }

MakeFolderResult MakeFolder(const std::string& path) {
  if (::mkdir(path.c_str(), 0777) == 0) return {MakeFolderStatus::Created, std::nullopt};
  // Saved at once, because the stat in IsFolder can overwrite errno.
  const int error = errno;
  if (error == EEXIST && IsFolder(path)) return {MakeFolderStatus::AlreadyExists, std::nullopt};
  return {MakeFolderStatus::Failed, MakeFileError(path, error)};
}

std::optional<FileError> MakeFolderPath(const std::string& path, unsigned mode) {
  if (path.empty()) return MakeFileError(path, ENOENT);
  std::size_t end = 0;
  while (end != std::string::npos) {
    // Searching from end + 1 skips a leading slash, so the root is never created. "/a//b" yields
    // "/a", then "/a/", which is skipped, then "/a//b"; the last round has end at npos and takes
    // the whole path.
    end = path.find('/', end + 1);
    const std::string prefix = path.substr(0, end);
    if (prefix.empty() || prefix.back() == '/') continue;  // doubled separators
    if (::mkdir(prefix.c_str(), static_cast<mode_t>(mode)) == 0) continue;
    const int error = errno;
    if (error == EEXIST && IsFolder(prefix)) continue;
    // EEXIST here means something other than a folder holds the name, which ENOTDIR says more
    // plainly.
    return MakeFileError(prefix, error == EEXIST ? ENOTDIR : error);
  }
  return std::nullopt;
}

std::string HomeFolder() {
  // An empty HOME counts as unset, and the user database is asked instead.
  if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') return home;
  long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
  std::string buffer(size > 0 ? static_cast<std::size_t>(size) : 16384, '\0');
  passwd record{};
  passwd* found = nullptr;
  // ERANGE means the buffer was too small for the record, so it doubles until the record fits.
  while (::getpwuid_r(::getuid(), &record, buffer.data(), buffer.size(), &found) == ERANGE) {
    buffer.resize(buffer.size() * 2);
  }
  // pw_dir points into the local buffer; returning a std::string copies it before the buffer goes.
  return found != nullptr && found->pw_dir != nullptr ? found->pw_dir : "/";
}

FolderResult StartMenuProgramsFolder() {
  std::string dataHome;
  // A relative XDG_DATA_HOME is ignored, as the result would depend on the working directory.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && xdg[0] == '/') {
    dataHome = xdg;
  } else {
    dataHome = HomeFolder() + "/.local/share";
  }
  FolderResult result;
  result.path = dataHome + "/applications";
  // Folders made here hold only this user's data.
  result.error = MakeFolderPath(result.path, 0700);
  return result;
}

}  // namespace platform
