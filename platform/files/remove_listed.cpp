// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/files/remove_listed.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "platform/files/copy_folder.h"
#include "platform/files/paths.h"
#include "platform/files/unique_fd.h"

namespace platform {
namespace {

using detail::UniqueFd;

constexpr int kOpenFolder = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;

int Depth(const PlacedEntry& entry) {
  return entry.path == "." ? 0 : 1 + static_cast<int>(std::count(entry.path.begin(), entry.path.end(), '/'));
}

// Removes entries below one open folder, reaching each without following links.
class Remover {
 public:
  Remover(const std::string& folder, RemovalReport& report) : m_folder(folder), m_report(report) {}

  bool Open() {
    m_top = UniqueFd(::open(m_folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!m_top.Valid() && errno != ENOENT) m_report.failures.push_back(MakeFileError(m_folder, errno));
    return m_top.Valid();
  }

  void RemoveFileOrLink(const PlacedEntry& entry) {
    struct stat st {};
    UniqueFd parent;
    if (!Reach(entry, parent, st, true)) return;
    const bool same = entry.kind == EntryKind::File ? S_ISREG(st.st_mode) : S_ISLNK(st.st_mode);
    if (!same) {
      m_report.changedEntries.push_back(JoinPath(m_folder, entry.path));
    } else if (::unlinkat(parent.Get(), NameOf(entry.path).c_str(), 0) != 0 && errno != ENOENT) {
      Fail(JoinPath(m_folder, entry.path), errno);
    }
  }

  // A folder goes with what a killed copy left in it, which no list can name.
  void RemoveFolder(const PlacedEntry& entry) {
    if (entry.path == ".") {
      RemoveDeadCopyFiles(m_top.Get());
      m_top.Reset();
      Removed(m_folder, ::rmdir(m_folder.c_str()));
      return;
    }
    struct stat st {};
    UniqueFd parent;
    if (!Reach(entry, parent, st, false)) return;
    const std::string path = JoinPath(m_folder, entry.path);
    if (!S_ISDIR(st.st_mode)) {
      m_report.changedEntries.push_back(path);
      return;
    }
    if (UniqueFd folder(::openat(parent.Get(), NameOf(entry.path).c_str(), kOpenFolder)); folder.Valid()) {
      RemoveDeadCopyFiles(folder.Get());
    }
    Removed(path, ::unlinkat(parent.Get(), NameOf(entry.path).c_str(), AT_REMOVEDIR));
  }

 private:
  // Opens the folder holding the entry and looks at the entry itself; false
  // when there is nothing to remove (or it cannot be reached, which is reported).
  bool Reach(const PlacedEntry& entry, UniqueFd& parent, struct stat& st, bool changedWhenBlocked) {
    const std::string path = JoinPath(m_folder, entry.path);
    const std::vector<std::string> parts = SplitPath(entry.path);
    parent = UniqueFd(::fcntl(m_top.Get(), F_DUPFD_CLOEXEC, 0));
    for (std::size_t i = 0; parent.Valid() && i + 1 < parts.size(); ++i) {
      parent = UniqueFd(::openat(parent.Get(), parts[i].c_str(), kOpenFolder));
    }
    if (!parent.Valid()) {
      // A folder on the way that is gone took the entry with it; one turned into a link is not ours to enter.
      const int error = errno;
      if (changedWhenBlocked && (error == ENOTDIR || error == ELOOP)) {
        m_report.changedEntries.push_back(path);
      } else if (error != ENOENT) {
        Fail(path, error);
      }
      return false;
    }
    if (::fstatat(parent.Get(), parts.back().c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
      if (errno != ENOENT) Fail(path, errno);
      return false;
    }
    return true;
  }

  void Removed(const std::string& path, int result) {
    if (result == 0) return;
    if (errno == ENOTEMPTY || errno == EEXIST) {
      m_report.keptFolders.push_back(path);
    } else if (errno != ENOENT) {
      Fail(path, errno);
    }
  }

  void Fail(const std::string& path, int error) { m_report.failures.push_back(MakeFileError(path, error)); }

  const std::string& m_folder;
  RemovalReport& m_report;
  UniqueFd m_top;
};

}  // namespace

void RemovalReport::Add(const RemovalReport& more) {
  failures.insert(failures.end(), more.failures.begin(), more.failures.end());
  keptFolders.insert(keptFolders.end(), more.keptFolders.begin(), more.keptFolders.end());
  changedEntries.insert(changedEntries.end(), more.changedEntries.begin(), more.changedEntries.end());
}

RemovalReport RemoveListedEntries(const std::string& folder, const std::vector<PlacedEntry>& entries) {
  RemovalReport report;
  Remover remover(folder, report);
  if (!remover.Open()) return report;

  std::vector<const PlacedEntry*> folders;
  for (const PlacedEntry& entry : entries) {
    if (!IsSafeRelativePath(entry.path)) continue;
    if (entry.kind == EntryKind::Folder) {
      folders.push_back(&entry);
    } else {
      remover.RemoveFileOrLink(entry);
    }
  }
  // Deepest first, so a folder's subfolders are gone before it is tried; the folder itself last.
  std::stable_sort(folders.begin(), folders.end(),
                   [](const PlacedEntry* a, const PlacedEntry* b) { return Depth(*a) > Depth(*b); });
  for (const PlacedEntry* entry : folders) remover.RemoveFolder(*entry);
  return report;
}

}  // namespace platform
