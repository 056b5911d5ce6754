// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/unprivileged.h"

#include <grp.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <exception>
#include <filesystem>
#include <system_error>

namespace testsupport {

namespace {

// Runs work in a forked child and brings its output and wait status back through a pipe, with the
// means to give up root. InChild runs a function and sends the string it returns;
// RunProgramUnprivileged executes a program whose standard output and error go into the pipe. Both
// fork through ForkWithPipe, and the parent ends in Collect. InChild does not change the user, so
// its work calls DropRoot itself. HandToUnprivilegedUser has an effect only while the process is
// root, so it comes before that.
void WriteAll(int fd, const std::string& text) {
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    done += static_cast<std::size_t>(n);
  }
}

// A child forked with a pipe to its parent: in the child (pid 0), `fd` is the
// pipe's writing end; in the parent, its reading end. The other end is closed.
struct PipedChild {
  pid_t pid = -1;  // -1 when there is no child; `failure` then says why
  int fd = -1;
  std::string failure;
};

PipedChild ForkWithPipe() {
  int fds[2];
  if (::pipe(fds) != 0) return {-1, -1, "pipe: " + std::string(std::strerror(errno))};
  const pid_t child = ::fork();
  if (child < 0) {
    // Kept before the two closes, which may overwrite errno.
    const int error = errno;
    ::close(fds[0]);
    ::close(fds[1]);
    return {-1, -1, "fork: " + std::string(std::strerror(error))};
  }
  ::close(fds[child == 0 ? 0 : 1]);
  // pipe puts the reading end in fds[0] and the writing end in fds[1]. Were the parent's writing
  // end left open, its reads would never see the end.
  return {child, fds[child == 0 ? 1 : 0], {}};
}

// Reads the pipe to its end, then waits for the child.
ChildOutcome Collect(int fd, pid_t child) {
  ChildOutcome outcome;
  char buffer[4096];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    // Zero is the end of the pipe. Waiting for the child comes after reading, because a child with
    // more output than the pipe holds blocks until someone reads.
    if (n <= 0) break;
    outcome.output.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(fd);
  // A wait interrupted by a signal is tried again; on another failure, status keeps its -1.
  while (::waitpid(child, &outcome.status, 0) < 0 && errno == EINTR) {
  }
  return outcome;
}

}  // namespace

bool ChildOutcome::Succeeded() const { return status != -1 && WIFEXITED(status) && WEXITSTATUS(status) == 0; }

std::string ChildOutcome::Ending() const {
  if (status == -1) return "could not be started";
  if (WIFEXITED(status)) return "exited with status " + std::to_string(WEXITSTATUS(status));
  if (WIFSIGNALED(status)) {
    return "was killed by signal " + std::to_string(WTERMSIG(status)) + " (" + ::strsignal(WTERMSIG(status)) + ")";
  }
  return "ended with wait status " + std::to_string(status);
}

uid_t UnprivilegedUid() {
  const passwd* user = ::getpwnam("nobody");
  return user != nullptr ? user->pw_uid : 65534;
}

gid_t UnprivilegedGid() {
  const passwd* user = ::getpwnam("nobody");
  return user != nullptr ? user->pw_gid : 65534;
}

ChildOutcome InChild(const std::function<std::string()>& work) {
  const PipedChild child = ForkWithPipe();
  if (child.pid < 0) return {child.failure, -1};
  if (child.pid == 0) {
    int status = 0;
    std::string out;
    try {
      out = work();
    } catch (const std::exception& error) {
      // This does not parse as a length-prefixed field, so AsUnprivilegedUser reports it as
      // leftover output.
      out = std::string("\nthe child's work threw: ") + error.what();
      status = 1;
    } catch (...) {
      out = "\nthe child's work threw";
      status = 1;
    }
    WriteAll(child.fd, out);
    ::_exit(status);
  }
  return Collect(child.fd, child.pid);
}

bool DropRoot() {
  if (::geteuid() != 0) return true;
  const uid_t uid = UnprivilegedUid();
  const gid_t gid = UnprivilegedGid();
  // The user changes last: once setuid has given up root, the process may no longer change its
  // groups.
  return ::setgroups(0, nullptr) == 0 && ::setgid(gid) == 0 && ::setuid(uid) == 0 && ::geteuid() == uid;
}

std::string HandToUnprivilegedUser(const std::string& path) {
  if (::geteuid() != 0) return {};
  namespace fs = std::filesystem;
  const uid_t uid = UnprivilegedUid();
  const gid_t gid = UnprivilegedGid();
  // The walk below yields what lies inside path but not path itself.
  if (::lchown(path.c_str(), uid, gid) != 0) return "cannot give " + path + " away: " + std::strerror(errno);
  std::error_code error;
  for (fs::recursive_directory_iterator entry(path, error), end; !error && entry != end; entry.increment(error)) {
    if (::lchown(entry->path().c_str(), uid, gid) != 0) {
      return "cannot give " + entry->path().string() + " away: " + std::strerror(errno);
    }
  }
  // A failed step also ends the loop, so the error code tells a broken walk from a finished one.
  if (error) return "cannot walk " + path + ": " + error.message();
  return {};
}

ChildOutcome RunProgramUnprivileged(const std::vector<std::string>& argv) {
  if (argv.empty()) return {"no program to run", -1};
  // Everything the child needs is made before the fork: between fork and
  // exec it makes system calls only.
  std::vector<char*> args;
  for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
  // execv finds the end of the arguments by this null pointer; the others point into argv's own
  // strings.
  args.push_back(nullptr);
  const std::string cannotDrop = "cannot give up root\n";
  const std::string cannotRun = "cannot run " + argv[0] + " as an unprivileged user\n";
  const uid_t uid = UnprivilegedUid();
  const gid_t gid = UnprivilegedGid();
  const bool root = ::geteuid() == 0;

  const PipedChild child = ForkWithPipe();
  if (child.pid < 0) return {child.failure, -1};
  if (child.pid == 0) {
    ::dup2(child.fd, STDOUT_FILENO);
    ::dup2(child.fd, STDERR_FILENO);
    ::close(child.fd);
    // The same order as in DropRoot, with the ids looked up before the fork. A failure here or in
    // execv ends the child with status 127.
    if (root && (::setgroups(0, nullptr) != 0 || ::setgid(gid) != 0 || ::setuid(uid) != 0)) {
      (void)!::write(STDERR_FILENO, cannotDrop.data(), cannotDrop.size());
      ::_exit(127);
    }
    ::execv(args[0], args.data());
    (void)!::write(STDERR_FILENO, cannotRun.data(), cannotRun.size());
    ::_exit(127);
  }
  return Collect(child.fd, child.pid);
}

}  // namespace testsupport
