// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/files/copy_folder.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <memory>
#include <string>

#include "platform/files/unique_fd.h"
#include "platform/translation.h"

namespace platform {
namespace {

using detail::UniqueFd;

constexpr int kOpenFolder = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;
constexpr std::size_t kBufferSize = 256 * 1024;

// A file being copied over an existing entry is written under this stem, the
// copying process's id and a count, then renamed over it.
constexpr const char* kTempStem = ".brindle-copy-";

struct Name {
  std::string name;
  unsigned char type = DT_UNKNOWN;  // as the folder lists it; DT_UNKNOWN where the file system does not say
};

// The names in an open folder, read through a fresh handle of their own so the
// folder's descriptor stays usable for the *at calls.
std::vector<Name> ReadNames(int folder, int& error) {
  std::vector<Name> names;
  error = 0;
  const int own = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (own < 0) {
    error = errno;
    return names;
  }
  std::unique_ptr<DIR, int (*)(DIR*)> dir(::fdopendir(own), ::closedir);
  if (!dir) {
    error = errno;
    ::close(own);
    return names;
  }
  for (;;) {
    errno = 0;
    const dirent* entry = ::readdir(dir.get());
    if (entry == nullptr) {
      error = errno;
      break;
    }
    const char* name = entry->d_name;
    if (name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0'))) continue;
    names.push_back({name, entry->d_type});
  }
  return names;
}

// A link's target of any length.
bool ReadLink(int folder, const std::string& name, std::size_t sizeHint, std::string& target, int& error) {
  std::size_t size = std::max<std::size_t>(sizeHint + 1, 256);
  for (;;) {
    target.resize(size);
    const ssize_t n = ::readlinkat(folder, name.c_str(), target.data(), size);
    if (n < 0) {
      error = errno;
      return false;
    }
    if (static_cast<std::size_t>(n) < size) {
      target.resize(static_cast<std::size_t>(n));
      return true;
    }
    size *= 2;
  }
}

class Copier {
 public:
  Copier(CopyResult& result, const CopyReport& report, const struct stat& destinationRoot)
      : m_result(result), m_report(report), m_root(destinationRoot) {}

  void Placed(const std::string& path, EntryKind kind, bool existed) {
    m_result.written.push_back({path, kind, existed});
    if (m_report) m_report(m_result.written.back());
  }

  void Fail(const std::string& path, int code) { m_result.failures.push_back(MakeFileError(path, code)); }

  // `fresh`: the copy has just made the destination folder, so nothing can be in it yet.
  void CopyContents(int source, const std::string& sourcePath, int destination, const std::string& destinationPath,
                    bool fresh) {
    if (!fresh) RemoveDeadCopyFiles(destination);
    int error = 0;
    const std::vector<Name> names = ReadNames(source, error);
    if (error != 0) Fail(sourcePath, error);
    for (const auto& [name, type] : names) {
      const std::string from = JoinPath(sourcePath, name);
      const std::string to = JoinPath(destinationPath, name);
      // The folder's listing tells the kind without a look at each entry; what
      // is then opened is checked again, as the entry may have changed since.
      unsigned char kind = type;
      if (kind == DT_UNKNOWN) {
        struct stat st {};
        if (::fstatat(source, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
          Fail(from, errno);
          continue;
        }
        kind = IFTODT(st.st_mode);
      }
      if (kind == DT_DIR) {
        CopySubfolder(source, name, from, destination, to);
      } else if (kind == DT_REG) {
        CopyFile(source, name, from, destination, to);
      } else if (kind == DT_LNK) {
        CopyLink(source, name, from, destination, to);
      } else {
        m_result.skipped.push_back(from);
      }
    }
  }

 private:
  void CopySubfolder(int sourceDir, const std::string& name, const std::string& from, int destinationDir,
                     const std::string& to) {
    UniqueFd source(::openat(sourceDir, name.c_str(), kOpenFolder));
    struct stat opened {};
    if (!source.Valid() || ::fstat(source.Get(), &opened) != 0) {
      Fail(from, errno);
      return;
    }
    // A bind mount can bring the destination back inside the source.
    if (opened.st_dev == m_root.st_dev && opened.st_ino == m_root.st_ino) {
      m_result.failures.push_back(
          {from, ELOOP, Tr("Files", "This folder is the destination folder itself", "why a folder was not copied")});
      return;
    }
    bool existed = false;
    UniqueFd destination = MakeFolderIn(destinationDir, name, to, opened.st_mode, existed);
    if (!destination.Valid()) return;
    Placed(to, EntryKind::Folder, existed);
    CopyContents(source.Get(), from, destination.Get(), to, !existed);
  }

  UniqueFd MakeFolderIn(int parent, const std::string& name, const std::string& path, mode_t sourceMode,
                        bool& existed) {
    const mode_t mode = (sourceMode & 0777) | 0700;
    existed = false;
    if (::mkdirat(parent, name.c_str(), mode) != 0) {
      int error = errno;
      struct stat there {};
      if (error != EEXIST || ::fstatat(parent, name.c_str(), &there, AT_SYMLINK_NOFOLLOW) != 0) {
        Fail(path, error);
        return UniqueFd();
      }
      existed = true;
      if (!S_ISDIR(there.st_mode)) {
        // A file or link where a folder belongs is replaced; a link is never followed.
        if (::unlinkat(parent, name.c_str(), 0) != 0 || ::mkdirat(parent, name.c_str(), mode) != 0) {
          Fail(path, errno);
          return UniqueFd();
        }
      }
    }
    UniqueFd folder(::openat(parent, name.c_str(), kOpenFolder));
    if (!folder.Valid()) {
      Fail(path, errno);
      return folder;
    }
    struct stat made {};
    if (::fstat(folder.Get(), &made) == 0 && (made.st_mode & 0700) != 0700) {
      ::fchmod(folder.Get(), (made.st_mode & 07777) | 0700);
    }
    return folder;
  }

  // A new, unique name beside the final one; renaming it over the final name
  // replaces an old copy atomically, even one that is read-only or running.
  std::string NextTempName() { return m_tempPrefix + std::to_string(++m_counter); }

  // A new file is written under its own name, made by this copy alone
  // (O_EXCL: never an entry that was there, nor through a link). Should the
  // copy fail part way through it, it is removed here; should the process die,
  // the installation's list of what the copy was to make names it. Whatever
  // is there already is replaced only whole: the copy is written under a
  // temporary name and renamed over it.
  void CopyFile(int sourceDir, const std::string& name, const std::string& from, int destinationDir,
                const std::string& to) {
    // Non-blocking: should the entry have turned into a pipe, opening it must not hang.
    UniqueFd in(::openat(sourceDir, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!in.Valid()) {
      Fail(from, errno);
      return;
    }
    struct stat opened {};
    if (::fstat(in.Get(), &opened) != 0) {
      Fail(from, errno);
      return;
    }
    if (!S_ISREG(opened.st_mode)) {
      m_result.skipped.push_back(from);
      return;
    }

    const mode_t mode = (opened.st_mode & 0777) | 0600;
    constexpr int kCreate = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
    UniqueFd out(::openat(destinationDir, name.c_str(), kCreate, mode));
    const int createError = out.Valid() ? 0 : errno;
    const bool existed = createError == EEXIST;
    if (createError != 0 && !existed) {
      Fail(to, createError);
      return;
    }
    std::string temp;
    while (!out.Valid()) {
      temp = NextTempName();
      out.Reset(::openat(destinationDir, temp.c_str(), kCreate, mode));
      if (!out.Valid() && errno != EEXIST) {
        Fail(to, errno);
        return;
      }
    }
    const std::string& written = existed ? temp : name;
    auto discard = [&](const std::string& path, int error) {
      out.Reset();
      Fail(path, error);
      // A part of a new file that cannot be removed is listed, for the installation's undo to take.
      if (::unlinkat(destinationDir, written.c_str(), 0) != 0 && errno != ENOENT && !existed) {
        Placed(to, EntryKind::File, false);
      }
    };

    std::uint64_t copied = 0;
    int readError = 0;
    int writeError = 0;
    if (!CopyData(in.Get(), out.Get(), opened.st_size, copied, readError, writeError)) {
      discard(readError != 0 ? from : to, readError != 0 ? readError : writeError);
      return;
    }
    // The umask may have taken the owner's bits; the copy must stay usable by its owner.
    struct stat made {};
    const mode_t wanted = 0600 | (opened.st_mode & 0100);
    if (::fstat(out.Get(), &made) == 0 && (made.st_mode & wanted) != wanted) {
      ::fchmod(out.Get(), (made.st_mode & 07777) | wanted);
    }
    if (out.Close() != 0) {
      discard(to, errno);
      return;
    }
    if (existed && ::renameat(destinationDir, temp.c_str(), destinationDir, name.c_str()) != 0) {
      discard(to, errno);
      return;
    }
    m_result.bytesCopied += copied;
    Placed(to, EntryKind::File, existed);
  }

  // Copies in the kernel where it can, then reads and writes whatever remains
  // (also the rest of a file that grew, or a file system whose range copy
  // stops early).
  bool CopyData(int in, int out, off_t size, std::uint64_t& copied, int& readError, int& writeError) {
    bool useRange = true;
    while (useRange && copied < static_cast<std::uint64_t>(size)) {
      const std::size_t chunk = static_cast<std::size_t>(std::min<std::uint64_t>(size - copied, 1u << 30));
      const ssize_t n = ::copy_file_range(in, nullptr, out, nullptr, chunk, 0);
      if (n > 0) {
        copied += static_cast<std::uint64_t>(n);
      } else if (n == 0) {
        useRange = false;
      } else if (errno == EINTR) {
        continue;
      } else if (errno == ENOSYS || errno == EXDEV || errno == EINVAL || errno == EOPNOTSUPP || errno == EPERM ||
                 errno == ETXTBSY || errno == EBADF) {
        useRange = false;
      } else {
        // The call does not say which side failed; the failures it can leave
        // over (no space, quota, I/O) belong to the destination.
        writeError = errno;
        return false;
      }
    }
    if (!m_buffer) m_buffer = std::make_unique_for_overwrite<char[]>(kBufferSize);
    for (;;) {
      const ssize_t n = ::read(in, m_buffer.get(), kBufferSize);
      if (n == 0) return true;
      if (n < 0) {
        if (errno == EINTR) continue;
        readError = errno;
        return false;
      }
      std::size_t done = 0;
      while (done < static_cast<std::size_t>(n)) {
        const ssize_t w = ::write(out, m_buffer.get() + done, static_cast<std::size_t>(n) - done);
        if (w < 0) {
          if (errno == EINTR) continue;
          writeError = errno;
          return false;
        }
        done += static_cast<std::size_t>(w);
      }
      copied += static_cast<std::uint64_t>(n);
    }
  }

  // Like a file: a new link is made under its own name, one in the place of
  // an entry that is there is made beside it and renamed over it.
  void CopyLink(int sourceDir, const std::string& name, const std::string& from, int destinationDir,
                const std::string& to) {
    std::string target;
    int error = 0;
    if (!ReadLink(sourceDir, name, 0, target, error)) {
      Fail(from, error);
      return;
    }
    if (::symlinkat(target.c_str(), destinationDir, name.c_str()) == 0) {
      Placed(to, EntryKind::Symlink, false);
      return;
    }
    if (errno != EEXIST) {
      Fail(to, errno);
      return;
    }
    std::string temp;
    for (;;) {
      temp = NextTempName();
      if (::symlinkat(target.c_str(), destinationDir, temp.c_str()) == 0) break;
      if (errno != EEXIST) {
        Fail(to, errno);
        return;
      }
    }
    if (::renameat(destinationDir, temp.c_str(), destinationDir, name.c_str()) != 0) {
      const int renameError = errno;
      ::unlinkat(destinationDir, temp.c_str(), 0);
      Fail(to, renameError);
      return;
    }
    Placed(to, EntryKind::Symlink, true);
  }

  CopyResult& m_result;
  const CopyReport& m_report;
  struct stat m_root;
  std::unique_ptr<char[]> m_buffer;  // made when a file is first read and written through it
  const std::string m_tempPrefix = kTempStem + std::to_string(::getpid()) + "-";
  unsigned long m_counter = 0;
};

std::string RefusalFor(const std::string& source, const std::string& destination) {
  // The folder the copy fills is its own: never another place reached through a link.
  std::string own = destination;
  while (own.size() > 1 && own.back() == '/') own.pop_back();
  struct stat named {};
  if (::lstat(own.c_str(), &named) == 0 && S_ISLNK(named.st_mode)) {
    return Arg(Tr("Files", "The folder \"%1\" is a link to \"%2\": nothing is copied through it into another place."),
               {IsolatedPath(own), IsolatedPath(ResolvePath(own))});
  }
  const std::string from = ResolvePath(source);
  const std::string to = ResolvePath(destination);
  if (IsSameOrInside(to, from)) {
    return Arg(Tr("Files", "The folder \"%1\" cannot be filled from \"%2\": it lies inside it."),
               {IsolatedPath(to), IsolatedPath(from)});
  }
  if (IsSameOrInside(from, to)) {
    return Arg(Tr("Files", "The folder \"%1\" cannot be copied into \"%2\": it lies inside it."),
               {IsolatedPath(from), IsolatedPath(to)});
  }
  return {};
}

struct Measure {
  CopyTargetCheck& check;
  std::uint64_t block;

  std::uint64_t Blocks(std::uint64_t bytes) const { return (bytes + block - 1) / block * block; }

  // `destination`: the same folder at the destination, or -1 where there is none yet.
  void Folder(int folder, const std::string& path, int destination, const std::string& relative) {
    check.requiredBytes += block;
    int error = 0;
    const std::vector<Name> names = ReadNames(folder, error);
    if (error != 0) check.unreadable.push_back(MakeFileError(path, error));
    for (const auto& [name, type] : names) {
      const std::string entryPath = JoinPath(path, name);
      const std::string entryRelative = relative.empty() ? name : relative + "/" + name;
      struct stat there {};
      const bool taken = destination >= 0 && ::fstatat(destination, name.c_str(), &there, AT_SYMLINK_NOFOLLOW) == 0;
      // A file or link there gives way to the copy's; a folder where a file belongs makes the copy fail.
      const bool replaced = taken && !S_ISDIR(there.st_mode);
      struct stat st {};
      if (::fstatat(folder, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
        check.unreadable.push_back(MakeFileError(entryPath, errno));
      } else if (S_ISREG(st.st_mode)) {
        check.sourceBytes += static_cast<std::uint64_t>(st.st_size);
        check.requiredBytes += Blocks(static_cast<std::uint64_t>(st.st_size));
        if (replaced) check.present.push_back(entryRelative);
        if (!taken) check.planned.push_back({EntryKind::File, entryRelative});
      } else if (S_ISLNK(st.st_mode)) {
        check.requiredBytes += Blocks(static_cast<std::uint64_t>(st.st_size));
        if (replaced) check.present.push_back(entryRelative);
        if (!taken) check.planned.push_back({EntryKind::Symlink, entryRelative});
      } else if (S_ISDIR(st.st_mode)) {
        if (!taken) check.planned.push_back({EntryKind::Folder, entryRelative});
        UniqueFd sub(::openat(folder, name.c_str(), kOpenFolder));
        if (!sub.Valid()) {
          check.unreadable.push_back(MakeFileError(entryPath, errno));
          continue;
        }
        // A folder already there is filled.
        UniqueFd subThere(taken && S_ISDIR(there.st_mode) ? ::openat(destination, name.c_str(), kOpenFolder) : -1);
        Folder(sub.Get(), entryPath, subThere.Valid() ? subThere.Get() : -1, entryRelative);
      }
    }
  }
};

}  // namespace

// A copy that was killed part way through replacing a file leaves the new
// one under a temporary name, which holds the copying process's id.
void RemoveDeadCopyFiles(int folder) {
  int error = 0;
  for (const auto& [name, type] : ReadNames(folder, error)) {
    if (!name.starts_with(kTempStem)) continue;
    const std::string rest = name.substr(std::char_traits<char>::length(kTempStem));
    char* end = nullptr;
    const long pid = std::strtol(rest.c_str(), &end, 10);
    if (pid <= 0 || end == rest.c_str() || *end != '-' || pid == ::getpid()) continue;
    if (::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH) ::unlinkat(folder, name.c_str(), 0);
  }
}

CopyResult CopyFolder(const std::string& source, const std::string& destination, const CopyReport& report) {
  CopyResult result;
  result.refusal = RefusalFor(source, destination);
  if (!result.refusal.empty()) return result;

  bool existed = false;
  if (::mkdir(destination.c_str(), 0777) != 0) {
    const int error = errno;
    existed = error == EEXIST && PointsToFolder(destination);
    if (!existed) {
      result.failures.push_back(MakeFileError(destination, error == EEXIST ? ENOTDIR : error));
      return result;
    }
  }
  // Only the source named by the caller may be a link; nothing below either folder is followed.
  UniqueFd to(::open(destination.c_str(), kOpenFolder));
  struct stat root {};
  if (!to.Valid() || ::fstat(to.Get(), &root) != 0) {
    result.failures.push_back(MakeFileError(destination, errno));
    return result;
  }
  Copier copier(result, report, root);
  copier.Placed(destination, EntryKind::Folder, existed);

  UniqueFd from(::open(source.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!from.Valid()) {
    result.failures.push_back(MakeFileError(source, errno));
    return result;
  }
  copier.CopyContents(from.Get(), source, to.Get(), destination, !existed);
  return result;
}

CopyTargetCheck CheckCopyTarget(const std::string& source, const std::string& destination) {
  CopyTargetCheck check;
  check.refusal = RefusalFor(source, destination);

  std::string folder = ResolvePath(destination);
  while (!PointsToFolder(folder) && folder != "/") {
    folder = folder.substr(0, std::max<std::size_t>(folder.find_last_of('/'), 1));
  }
  check.measuredFolder = folder;

  std::uint64_t block = 4096;
  struct statvfs space {};
  if (::statvfs(folder.c_str(), &space) == 0) {
    check.freeBytes = static_cast<std::uint64_t>(space.f_bavail) * space.f_frsize;
    if (space.f_frsize > 0) block = space.f_frsize;
  } else {
    check.targetError = MakeFileError(folder, errno);
  }

  // A trial folder proves what permission bits cannot: read-only mounts, quotas, ACLs.
  // Folders lying inside each other get no trial folder: it could land in the source.
  for (int attempt = 0; check.refusal.empty() && attempt < 100; ++attempt) {
    const std::string trial =
        JoinPath(folder, ".brindle-check-" + std::to_string(::getpid()) + "-" + std::to_string(attempt));
    if (::mkdir(trial.c_str(), 0700) == 0) {
      check.writable = true;
      ::rmdir(trial.c_str());
      break;
    }
    if (errno != EEXIST) {
      if (!check.targetError) check.targetError = MakeFileError(folder, errno);
      break;
    }
  }

  UniqueFd from(::open(source.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!from.Valid()) {
    const FileError error = MakeFileError(source, errno);
    if (check.refusal.empty()) {
      check.refusal = Arg(Tr("Files", "The folder \"%1\" cannot be read: %2"), {IsolatedPath(source), error.reason});
    }
    check.unreadable.push_back(error);
    return check;
  }
  UniqueFd to(check.refusal.empty() ? ::open(destination.c_str(), kOpenFolder) : -1);
  Measure{check, block}.Folder(from.Get(), source, to.Valid() ? to.Get() : -1, {});
  return check;
}

}  // namespace platform
