// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <vector>

#include "platform/files/directory.h"
#include "platform/files/file_error.h"

namespace platform {

// An entry below a folder: its kind (Folder, File or Symlink) and its path
// relative to the folder, '/' between components; "." is the folder itself.
struct PlacedEntry {
  EntryKind kind = EntryKind::File;
  std::string path;

  bool operator==(const PlacedEntry&) const = default;
};

struct RemovalReport {
  std::vector<FileError> failures;
  // Folders left in place because they still hold something not listed.
  std::vector<std::string> keptFolders;
  // Listed entries that are now something else (a folder, a link), left alone.
  std::vector<std::string> changedEntries;

  void Add(const RemovalReport& more);
};

// Removes the listed entries below folder: files and links first, then the
// folders, deepest first, each only when it is empty. Entries already gone are
// passed over, as is any path that is not safely relative. No link below
// folder is ever followed, so nothing outside it can be touched.
RemovalReport RemoveListedEntries(const std::string& folder, const std::vector<PlacedEntry>& entries);

}  // namespace platform
