#include "platform/files/whole_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <iterator>

#include "platform/files/paths.h"
#include "platform/files/unique_fd.h"

namespace platform {

using detail::UniqueFd;

std::optional<std::string> ReadWholeFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return std::nullopt;
  return bytes;
}

std::optional<FileError> WriteFileAtomically(const std::string& path, std::string_view bytes, unsigned mode) {
  const std::string folder = FolderOf(path);
  std::string temp = (folder == "/" ? std::string() : folder) + "/.brindle-write-XXXXXX";
  UniqueFd out(::mkostemp(temp.data(), O_CLOEXEC));
  if (!out.Valid()) return MakeFileError(path, errno);
  auto fail = [&](int error) {
    out.Reset();
    ::unlink(temp.c_str());
    return MakeFileError(path, error);
  };
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(out.Get(), bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return fail(errno);
    }
    done += static_cast<std::size_t>(n);
  }
  if (::fchmod(out.Get(), static_cast<mode_t>(mode)) != 0 || ::fsync(out.Get()) != 0) return fail(errno);
  if (out.Close() != 0) return fail(errno);
  if (::rename(temp.c_str(), path.c_str()) != 0) return fail(errno);
  // The rename itself reaches the disk with the folder.
  UniqueFd dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir.Valid()) ::fsync(dir.Get());
  return std::nullopt;
}

}  // namespace platform
