// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/files/file_error.h"
#include "platform/files/paths.h"

namespace platform {

// What an entry is itself; a symbolic link is a link, wherever it points.
enum class EntryKind { Folder, File, Symlink, Special };

struct DirectoryEntry {
  std::string name;
  EntryKind kind = EntryKind::File;
};

// Entries in the order the system lists them, without "." and "..". A listing
// that stops part way keeps what it read and says why it stopped.
struct DirectoryListing {
  std::vector<DirectoryEntry> entries;
  std::optional<FileError> error;
};

DirectoryListing ListDirectory(const std::string& path);

// Only what can be browsed into: folders, and links that lead to a folder
// (those keep the kind Symlink so a caller can still tell them apart).
DirectoryListing ListFolders(const std::string& path);

// Whether the path, links followed, is a folder.
bool PointsToFolder(const std::string& path);

enum class MakeFolderStatus { Created, AlreadyExists, Failed };

struct MakeFolderResult {
  MakeFolderStatus status = MakeFolderStatus::Failed;
  std::optional<FileError> error;  // set when Failed
};

// One folder (its parent must exist). AlreadyExists only when a folder, or a
// link to one, is there; any other entry of that name is a failure.
MakeFolderResult MakeFolder(const std::string& path);

// The folder and every missing folder above it (mkdir -p).
std::optional<FileError> MakeFolderPath(const std::string& path, unsigned mode = 0755);

// $HOME, or the password database's home when HOME is unset or empty.
std::string HomeFolder();

struct FolderResult {
  std::string path;
  std::optional<FileError> error;
};

// $XDG_DATA_HOME/applications (~/.local/share/applications when XDG_DATA_HOME
// is unset or not absolute), made when missing.
FolderResult StartMenuProgramsFolder();

}  // namespace platform
