// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/test_files.h"

namespace testsupport {

// Passes file work on to `m_real`, letting a test bend chosen outcomes. Here the real check runs
// first and only its free space is replaced, so its other findings stand.
platform::CopyTargetCheck TestFiles::CheckCopyTarget(const std::string& source, const std::string& destination) {
  platform::CopyTargetCheck check = m_real.CheckCopyTarget(source, destination);
  if (freeBytes) check.freeBytes = *freeBytes;
  return check;
}

std::optional<platform::FileError> TestFiles::WriteDesktopEntry(const std::string& filePath,
                                                                const platform::DesktopEntry& fields) {
  // Returned before the real call, so no entry is written.
  if (entryError) return entryError;
  return m_real.WriteDesktopEntry(filePath, fields);
}

platform::CopyResult TestFiles::CopyFolder(const std::string& source, const std::string& destination,
                                           const platform::CopyReport& report) {
  // Counted at the start, so a copy that fails counts too.
  ++copies;
  if (!duringCopy) return m_real.CopyFolder(source, destination, report);
  // The test's hook runs before the caller's report of the same entry, and also when `report` is
  // empty.
  return m_real.CopyFolder(source, destination, [&](const platform::CopiedEntry& entry) {
    duringCopy(source, destination, entry);
    if (report) report(entry);
  });
}

}  // namespace testsupport
