// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/files/whole_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include <gtest/gtest.h>

#include "tests/support/temp_folder.h"

namespace platform {
namespace {

using testsupport::TempFolder;
using testsupport::WriteFile;

// What a program reads of its own files is a regular file of sane size:
// nothing at that path may make it wait, grow without end or read through a link.
TEST(WholeFileTest, ReadsARegularFileWithinItsLimitAndRefusesAnythingElseAtOnce) {
  TempFolder temp;
  WriteFile(temp / "list", "version 1\n");
  WriteFile(temp / "large", std::string(2048, 'x'));
  ASSERT_EQ(::mkfifo((temp / "fifo").c_str(), 0644), 0);
  ASSERT_EQ(::symlink((temp / "list").c_str(), (temp / "link").c_str()), 0);
  ASSERT_EQ(::symlink("/dev/zero", (temp / "zeros").c_str()), 0);
  ASSERT_EQ(::mkdir((temp / "folder").c_str(), 0755), 0);

  const FileContents list = ReadWholeFile(temp / "list", 1024);
  ASSERT_TRUE(list.bytes.has_value());
  EXPECT_EQ(*list.bytes, "version 1\n");
  EXPECT_TRUE(list.Exists());

  const struct {
    const char* name;
    int code;
    const char* reason;
  } refused[] = {
      {"large", EFBIG, "it is larger than 1024 bytes"},
      {"fifo", EINVAL, "it is not a regular file"},  // opened without waiting for a writer
      {"folder", EINVAL, "it is not a regular file"},
      {"link", ELOOP, "it is a link, not a file"},
      {"zeros", ELOOP, "it is a link, not a file"},
  };
  for (const auto& c : refused) {
    const FileContents read = ReadWholeFile(temp / c.name, 1024);
    EXPECT_FALSE(read.bytes.has_value()) << c.name;
    ASSERT_TRUE(read.error.has_value()) << c.name;
    EXPECT_EQ(read.error->code, c.code) << c.name;
    EXPECT_EQ(read.error->reason, c.reason) << c.name;
    EXPECT_EQ(read.error->path, temp / c.name);
    EXPECT_TRUE(read.Exists()) << c.name;
  }
  // A device read directly is no file either, and is never read to its end.
  const FileContents zeros = ReadWholeFile("/dev/zero", 1024);
  ASSERT_TRUE(zeros.error.has_value());
  EXPECT_EQ(zeros.error->reason, "it is not a regular file");

  const FileContents missing = ReadWholeFile(temp / "missing", 1024);
  EXPECT_FALSE(missing.Exists());
  EXPECT_EQ(missing.error->code, ENOENT);
}

}  // namespace
}  // namespace platform
