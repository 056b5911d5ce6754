// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// For GoogleTest programs: a test body run as the unprivileged user, its
// assertions reported by the test that ran it.

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <functional>
#include <string>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "tests/support/unprivileged.h"

namespace testsupport {

namespace detail {

inline void PutField(std::string& out, const std::string& text) { out += std::to_string(text.size()) + ':' + text; }

inline bool TakeField(const std::string& in, std::size_t& at, std::string& text) {
  const std::size_t colon = in.find(':', at);
  if (colon == std::string::npos || colon == at || colon - at > 9) return false;
  for (std::size_t i = at; i < colon; ++i) {
    if (in[i] < '0' || in[i] > '9') return false;
  }
  const std::size_t size = std::stoul(in.substr(at, colon - at));
  if (colon + 1 + size > in.size()) return false;
  text = in.substr(colon + 1, size);
  at = colon + 1 + size;
  return true;
}

}  // namespace detail

// Runs `body` in a forked child as the unprivileged user (when the tests run
// as root; else as the same user), after handing `folder`, the test's own
// temporary folder, to that user. The folders above it must let every user
// through, as /tmp does. Each failed assertion of the body fails the calling
// test at the body's line, with its message; so does a child that crashed or
// could not give up root or reach `folder`. Returns whether the body passed.
inline bool AsUnprivilegedUser(const std::string& folder, const std::function<void()>& body) {
  const std::string handed = HandToUnprivilegedUser(folder);
  if (!handed.empty()) {
    ADD_FAILURE() << handed;
    return false;
  }
  const ChildOutcome outcome = InChild([&] {
    std::string out;
    if (!DropRoot()) {
      detail::PutField(out, "");
      detail::PutField(out, "0");
      detail::PutField(out, "cannot give up root: " + std::string(std::strerror(errno)));
      return out;
    }
    if (::access(folder.c_str(), R_OK | W_OK | X_OK) != 0) {
      detail::PutField(out, "");
      detail::PutField(out, "0");
      detail::PutField(out, "user " + std::to_string(::geteuid()) + " cannot work in " + folder + ": " +
                                std::strerror(errno) + " (the folders above it must let every user through)");
      return out;
    }
    ::testing::TestPartResultArray results;
    {
      const ::testing::ScopedFakeTestPartResultReporter intercept(
          ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ALL_THREADS, &results);
      body();
    }
    for (int i = 0; i < results.size(); ++i) {
      const ::testing::TestPartResult& result = results.GetTestPartResult(i);
      if (!result.failed() && !result.skipped()) continue;
      detail::PutField(out, result.file_name() != nullptr ? result.file_name() : "");
      detail::PutField(out, std::to_string(result.line_number()));
      detail::PutField(out, std::string(result.skipped() ? "skipped, which a test run this way must not be: " : "") +
                                result.message());
    }
    return out;
  });

  bool passed = true;
  std::size_t at = 0;
  std::string file, line, message;
  while (at < outcome.output.size() && detail::TakeField(outcome.output, at, file) &&
         detail::TakeField(outcome.output, at, line) && detail::TakeField(outcome.output, at, message)) {
    passed = false;
    const std::string as = "as user " + std::to_string(::geteuid() == 0 ? UnprivilegedUid() : ::geteuid()) + ": ";
    if (file.empty()) {
      ADD_FAILURE() << as << message;
    } else {
      ADD_FAILURE_AT(file.c_str(), std::stoi(line)) << as << message;
    }
  }
  if (at != outcome.output.size() || !outcome.Succeeded()) {
    ADD_FAILURE() << "the child running the test as an unprivileged user " << outcome.Ending()
                  << "; it handed back: " << outcome.output.substr(at);
    passed = false;
  }
  return passed;
}

}  // namespace testsupport
