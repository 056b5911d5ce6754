// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Permission bits do not bind root, and the build machines run the tests as
// root: a test of what an unreadable or unwritable file does runs its check in
// a forked child that has given up root for an unprivileged user. Run by
// another user, the same child simply keeps that user.

#include <sys/types.h>

#include <functional>
#include <string>
#include <vector>

namespace testsupport {

// How a child process ended, and what it handed back.
struct ChildOutcome {
  std::string output;
  int status = -1;  // as waitpid gives it; -1 when there was no child

  // Whether it exited with status 0.
  bool Succeeded() const;
  // "exited with status 1", "was killed by signal 6", ...
  std::string Ending() const;
};

// The user (and group) a child becomes when the tests run as root: nobody.
uid_t UnprivilegedUid();
gid_t UnprivilegedGid();

// Runs `work` in a forked child and hands back what it returned. The child
// ends with _exit after `work`, also when `work` throws: it never returns into
// the caller's stack, runs no exit handlers, and writes none of the parent's
// buffered output again.
ChildOutcome InChild(const std::function<std::string()>& work);

// For a child: gives up root for the unprivileged user, its supplementary
// groups first. True when that is done, or when the process was not root.
bool DropRoot();

// When running as root, gives `path` and everything below it (links not
// followed) to the unprivileged user, so a child that dropped root can work
// there as the owner a test made them for. Empty on success, else why not.
std::string HandToUnprivilegedUser(const std::string& path);

// Runs the program `argv` (argv[0] its path) in a child that has dropped root,
// with its standard output and error captured.
ChildOutcome RunProgramUnprivileged(const std::vector<std::string>& argv);

}  // namespace testsupport
