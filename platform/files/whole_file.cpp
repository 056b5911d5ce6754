// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/files/whole_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdint>

#include "platform/files/paths.h"
#include "platform/files/unique_fd.h"
#include "platform/translation.h"

namespace platform {

using detail::UniqueFd;

// Reads regular files up to a size limit and replaces files in one step, handing file errors back
// as values. Reading checks the opened descriptor, not the path, so the file that was checked is
// the file that is read. Writing fills a temporary file and renames it over the target, so a
// reader finds the old contents or the new, not a part. An error such as EACCES still counts as
// something existing at the path; ENOENT and ENOTDIR do not.
bool FileContents::Exists() const {
  return bytes.has_value() || (error && error->code != ENOENT && error->code != ENOTDIR);
}

FileContents ReadWholeFile(const std::string& path, std::size_t limit) {
  const auto refused = [&](int code, std::string reason) {
    return FileContents{std::nullopt, FileError{path, code, std::move(reason)}};
  };
  const auto tooLarge = [&] {
    // The count is an int, so a larger limit is capped and cannot turn negative in the message.
    const int bytes = static_cast<int>(std::min<std::size_t>(limit, INT_MAX));
    return refused(EFBIG, TrN("Files", "it is larger than %n bytes", "why a file was not read", bytes));
  };
  // Without blocking: opening a FIFO for reading would wait for a writer.
  UniqueFd in(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK | O_NOFOLLOW));
  if (!in.Valid()) {
    // Saved at once, since later calls may change errno.
    const int code = errno;
    // O_NOFOLLOW makes open fail with ELOOP when the last part of the path is a link.
    if (code == ELOOP) return refused(code, Tr("Files", "it is a link, not a file", "why a file was not read"));
    return {std::nullopt, MakeFileError(path, code)};
  }
  struct stat info {};
  if (::fstat(in.Get(), &info) != 0) return {std::nullopt, MakeFileError(path, errno)};
  if (!S_ISREG(info.st_mode)) {
    return refused(EINVAL, Tr("Files", "it is not a regular file", "why a file was not read"));
  }
  if (static_cast<std::uint64_t>(info.st_size) > limit) return tooLarge();
  std::string bytes;
  // Reserved only after the limit check, so a huge file cannot claim the memory first.
  bytes.reserve(static_cast<std::size_t>(info.st_size));
  char buffer[1 << 16];
  for (;;) {
    const ssize_t n = ::read(in.Get(), buffer, sizeof buffer);
    if (n < 0) {
      if (errno == EINTR) continue;
      return {std::nullopt, MakeFileError(path, errno)};
    }
    if (n == 0) break;
    // It may have grown since it was measured.
    if (bytes.size() + static_cast<std::size_t>(n) > limit) return tooLarge();
    bytes.append(buffer, static_cast<std::size_t>(n));
  }
  return {std::move(bytes), std::nullopt};
}

std::optional<FileError> WriteFileAtomically(const std::string& path, std::string_view bytes, unsigned mode) {
  const std::string folder = FolderOf(path);
  // In the same folder because rename cannot cross file systems. mkostemp replaces the X's in
  // place, so temp then holds the real name.
  std::string temp = (folder == "/" ? std::string() : folder) + "/.brindle-write-XXXXXX";
  UniqueFd out(::mkostemp(temp.data(), O_CLOEXEC));
  if (!out.Valid()) return MakeFileError(path, errno);
  // Takes the error by value, since the cleanup may overwrite errno.
  auto fail = [&](int error) {
    out.Reset();
    ::unlink(temp.c_str());
    return MakeFileError(path, error);
  };
  std::size_t done = 0;
  while (done < bytes.size()) {
    // A write may take fewer bytes than asked: after 4 of 10, the next starts at 4 and asks for 6.
    const ssize_t n = ::write(out.Get(), bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return fail(errno);
    }
    done += static_cast<std::size_t>(n);
  }
  // mkostemp creates the file with mode 0600. The data is flushed before the rename, so that a
  // crash cannot leave the new name on unwritten contents.
  if (::fchmod(out.Get(), static_cast<mode_t>(mode)) != 0 || ::fsync(out.Get()) != 0) return fail(errno);
  if (out.Close() != 0) return fail(errno);
  if (::rename(temp.c_str(), path.c_str()) != 0) return fail(errno);
  // The rename itself reaches the disk with the folder.
  UniqueFd dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir.Valid()) ::fsync(dir.Get());
  return std::nullopt;
}

}  // namespace platform
