// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/system_error.h"

#include <cerrno>
#include <cstring>

#include <QtGlobal>

#include "platform/translation.h"

namespace platform {

namespace {

struct ErrorText {
  int code;
  const char* text;
};

// What a player can meet while the programs read, write, copy and remove files and folders.
constexpr ErrorText kErrorTexts[] = {
    {ENOSPC, QT_TRANSLATE_NOOP("SystemError", "the disk is full")},
    {EDQUOT, QT_TRANSLATE_NOOP("SystemError", "this user's share of the disk is used up")},
    {EACCES, QT_TRANSLATE_NOOP("SystemError", "access is not allowed")},
    {EPERM, QT_TRANSLATE_NOOP("SystemError", "the operation is not allowed")},
    {EROFS, QT_TRANSLATE_NOOP("SystemError", "the disk can be read but not written")},
    {ENOENT, QT_TRANSLATE_NOOP("SystemError", "there is no such file or folder")},
    {ENOTDIR, QT_TRANSLATE_NOOP("SystemError", "a part of the path is not a folder")},
    {EISDIR, QT_TRANSLATE_NOOP("SystemError", "it is a folder, not a file")},
    {EEXIST, QT_TRANSLATE_NOOP("SystemError", "something of that name is already there")},
    {ENOTEMPTY, QT_TRANSLATE_NOOP("SystemError", "the folder is not empty")},
    {ENAMETOOLONG, QT_TRANSLATE_NOOP("SystemError", "the name is too long")},
    {ELOOP, QT_TRANSLATE_NOOP("SystemError", "the path has too many links")},
    {EIO, QT_TRANSLATE_NOOP("SystemError", "reading or writing the disk failed")},
    {EBUSY, QT_TRANSLATE_NOOP("SystemError", "it is in use")},
    {ETXTBSY, QT_TRANSLATE_NOOP("SystemError", "it is a program that is running")},
    {EMFILE, QT_TRANSLATE_NOOP("SystemError", "this program has too many files open")},
    {ENFILE, QT_TRANSLATE_NOOP("SystemError", "the computer has too many files open")},
    {ENOMEM, QT_TRANSLATE_NOOP("SystemError", "there is not enough memory")},
    {EXDEV, QT_TRANSLATE_NOOP("SystemError", "the two places are on different disks")},
    {EINVAL, QT_TRANSLATE_NOOP("SystemError", "the request is not valid")},
    {EFBIG, QT_TRANSLATE_NOOP("SystemError", "the file is too large")},
};

}  // namespace

std::string SystemErrorText(int code) {
  for (const ErrorText& known : kErrorTexts) {
    if (known.code == code) return Tr("SystemError", known.text);
  }
  char buffer[256];
  // The GNU strerror_r returns a pointer that may or may not point into the buffer.
  const char* text = ::strerror_r(code, buffer, sizeof buffer);
  // Perhaps in another language than the sentence, and written in another direction: kept apart.
  return Isolated(text != nullptr ? text : std::to_string(code));
}

}  // namespace platform
