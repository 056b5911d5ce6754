/*
 * Takes an installation apart from a list of its entries, working through folder descriptors so
 * that a link put in place of a subfolder is refused, not entered. RemoveEntries opens the top
 * folder once and holds it; OpenParent walks down from there one component at a time, and the last
 * name is checked and removed relative to the descriptor it returns. Files and links go in a first
 * pass and folders in a second. A problem with one entry is recorded in the report and the rest
 * still get their turn.
 */
#include "installer/manifest/remove_entries.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "platform/files/unique_fd.h"

namespace installer {
namespace {

using platform::detail::UniqueFd;

constexpr int kOpenFolder = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;

// Yields at least one component, so parts.back() is valid even for an empty path:
// "images/Pic1.bmp" gives "images" and "Pic1.bmp", and "" gives one empty string.
std::vector<std::string> Components(const std::string& path) {
  std::vector<std::string> parts;
  std::size_t pos = 0;
  while (pos <= path.size()) {
    std::size_t end = path.find('/', pos);
    if (end == std::string::npos) end = path.size();
    parts.push_back(path.substr(pos, end - pos));
    pos = end + 1;
  }
  return parts;
}

std::string Join(const std::string& folder, const std::string& relative) {
  return !folder.empty() && folder.back() == '/' ? folder + relative : folder + "/" + relative;
}

// The folder holding the entry's last component, reached without following links.
UniqueFd OpenParent(int top, const std::vector<std::string>& parts, int& error) {
  // Starts from a duplicate because the returned descriptor is closed by its owner while top must
  // stay open. An entry with a single component gets this duplicate itself, as the loop then has
  // nothing to open.
  UniqueFd current(::fcntl(top, F_DUPFD_CLOEXEC, 0));
  for (std::size_t i = 0; current.Valid() && i + 1 < parts.size(); ++i) {
    current = UniqueFd(::openat(current.Get(), parts[i].c_str(), kOpenFolder));
  }
  if (!current.Valid()) error = errno;
  return current;
}

}  // namespace

RemovalReport RemoveEntries(const std::string& folder, const std::vector<ManifestEntry>& entries) {
  RemovalReport report;
  UniqueFd top(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!top.Valid()) {
    if (errno != ENOENT) report.failures.push_back(platform::MakeFileError(folder, errno));
    return report;
  }

  std::vector<const ManifestEntry*> folders;
  for (const ManifestEntry& entry : entries) {
    // O_NOFOLLOW does not stop "..", so the walk relies on this check. A refused entry is skipped
    // without a line in the report.
    if (!IsSafeRelativePath(entry.path)) continue;
    if (entry.kind == ManifestKind::Folder) {
      folders.push_back(&entry);
      continue;
    }
    const std::string path = Join(folder, entry.path);
    const std::vector<std::string> parts = Components(entry.path);
    int error = 0;
    UniqueFd parent = OpenParent(top.Get(), parts, error);
    if (!parent.Valid()) {
      // A folder on the way that is gone took the entry with it; one turned into a link is not ours to enter.
      if (error != ENOENT) {
        // With O_DIRECTORY and O_NOFOLLOW together a link can show up as either error, depending
        // on the system.
        if (error == ENOTDIR || error == ELOOP) {
          report.changedEntries.push_back(path);
        } else {
          report.failures.push_back(platform::MakeFileError(path, error));
        }
      }
      continue;
    }
    struct stat st {};
    if (::fstatat(parent.Get(), parts.back().c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
      if (errno != ENOENT) report.failures.push_back(platform::MakeFileError(path, errno));
      continue;
    }
    const bool same = entry.kind == ManifestKind::File ? S_ISREG(st.st_mode) : S_ISLNK(st.st_mode);
    if (!same) {
      report.changedEntries.push_back(path);
      continue;
    }
    if (::unlinkat(parent.Get(), parts.back().c_str(), 0) != 0 && errno != ENOENT) {
      report.failures.push_back(platform::MakeFileError(path, errno));
    }
  }

  // Deepest first, so a folder's subfolders are gone before it is tried; the folder itself last.
  std::stable_sort(folders.begin(), folders.end(), [](const ManifestEntry* a, const ManifestEntry* b) {
    // "." counts 0, "images" 1 and "images/Level1" 2, so the larger number is tried first.
    const auto depth = [](const ManifestEntry* e) {
      return e->path == "." ? 0 : 1 + std::count(e->path.begin(), e->path.end(), '/');
    };
    return depth(a) > depth(b);
  });
  for (const ManifestEntry* entry : folders) {
    int result = 0;
    std::string path = folder;
    if (entry->path == ".") {
      // From here on top is closed and no further entry could be reached through it, which is why
      // "." has to sort last.
      top.Reset();
      result = ::rmdir(folder.c_str());
    } else {
      path = Join(folder, entry->path);
      const std::vector<std::string> parts = Components(entry->path);
      int error = 0;
      UniqueFd parent = OpenParent(top.Get(), parts, error);
      if (!parent.Valid()) {
        if (error != ENOENT) report.failures.push_back(platform::MakeFileError(path, error));
        continue;
      }
      struct stat st {};
      if (::fstatat(parent.Get(), parts.back().c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
        if (errno != ENOENT) report.failures.push_back(platform::MakeFileError(path, errno));
        continue;
      }
      if (!S_ISDIR(st.st_mode)) {
        report.changedEntries.push_back(path);
        continue;
      }
      result = ::unlinkat(parent.Get(), parts.back().c_str(), AT_REMOVEDIR);
    }
    if (result != 0) {
      // The removal call is itself the test for emptiness; POSIX allows either error for a folder
      // that still holds something.
      if (errno == ENOTEMPTY || errno == EEXIST) {
        report.keptFolders.push_back(path);
      } else if (errno != ENOENT) {
        report.failures.push_back(platform::MakeFileError(path, errno));
      }
    }
  }
  return report;
}

}  // namespace installer
