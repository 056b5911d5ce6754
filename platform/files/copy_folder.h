// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/files/directory.h"
#include "platform/files/file_error.h"
#include "platform/files/paths.h"
#include "platform/files/remove_listed.h"

namespace platform {

// One entry the copy put at the destination.
struct CopiedEntry {
  std::string path;  // destination path
  EntryKind kind = EntryKind::File;
  bool existed = false;  // something of that name was there before (a folder kept, or an entry replaced)
};

struct CopyResult {
  // Set when the copy was refused before anything was written.
  std::string refusal;
  // Each entry that could not be read or written, with the system's reason;
  // the path is the side that failed (the source for reading, the destination for writing).
  std::vector<FileError> failures;
  // Pipes, sockets and devices: never opened, never copied.
  std::vector<std::string> skipped;
  // Everything placed at the destination, parents before their contents,
  // the destination folder itself first: the installation's manifest.
  std::vector<CopiedEntry> written;
  std::uint64_t bytesCopied = 0;

  bool ok() const { return refusal.empty() && failures.empty(); }
};

// Called after each entry is placed, for progress.
using CopyReport = std::function<void(const CopiedEntry&)>;

// Copies the contents of source (not the folder itself) into destination,
// making destination when missing. Symbolic links are recreated, never
// followed (only source itself may be a link: a destination that is one is
// refused, as it would fill another place); existing files are replaced;
// every copy is writable by its owner and keeps its execute bits. A failing
// entry is reported and the rest goes on; the source is only read.
CopyResult CopyFolder(const std::string& source, const std::string& destination, const CopyReport& report = {});

struct CopyTargetCheck {
  // Set when the copy would be refused (the folders lie inside each other,
  // the destination is a link, or the source cannot be opened).
  std::string refusal;
  std::uint64_t sourceBytes = 0;         // the sizes of the source's files
  std::uint64_t requiredBytes = 0;       // the same in whole blocks of the target, plus one block a folder
  std::uint64_t freeBytes = 0;           // what this user may still use at the target
  bool writable = false;                 // a folder could be made there
  std::string measuredFolder;            // the nearest existing folder of the destination
  std::optional<FileError> targetError;  // why space or writability could not be had
  std::vector<FileError> unreadable;     // source entries that could not be measured
  // The source's files and links whose names are already taken at the
  // destination by a file or link that the copy would replace, relative to it.
  std::vector<std::string> present;
  // What the copy would make that is not there yet (folders, files and links,
  // relative to the destination, parents first): what an installation lists
  // before it copies, so that a run killed part way is found and removed.
  std::vector<PlacedEntry> planned;

  bool enoughSpace() const { return freeBytes >= requiredBytes; }
  bool ok() const { return refusal.empty() && writable && enoughSpace() && !targetError; }
};

// Everything CopyFolder would need, asked before it runs. The destination need
// not exist yet: space and writability are measured at its nearest existing folder.
CopyTargetCheck CheckCopyTarget(const std::string& source, const std::string& destination);

// Removes from an open folder the temporary files that copies no longer
// running left there (a copy killed part way through replacing a file).
void RemoveDeadCopyFiles(int folder);

}  // namespace platform
