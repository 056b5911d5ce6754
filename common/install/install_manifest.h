// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/files/copy_folder.h"
#include "platform/files/remove_listed.h"

namespace install {

// One entry an installation placed: a Folder, File or Symlink, relative to
// the installation folder; "." is the folder itself.
using ManifestEntry = platform::PlacedEntry;
using ManifestKind = platform::EntryKind;

// What one or more installations placed in a folder, and the menu folders
// they made, so that an uninstall removes exactly those.
struct InstallManifest {
  std::vector<ManifestEntry> entries;
  std::vector<std::string> menuFolders;  // absolute

  bool operator==(const InstallManifest&) const = default;
};

std::string FormatManifest(const InstallManifest& manifest);

struct ManifestParse {
  InstallManifest manifest;
  std::string problem;  // set when the text is not a manifest; the manifest is then empty
};

// Refuses any entry that could reach outside the installation folder.
ManifestParse ParseManifest(std::string_view text);

// Adds what `more` lists and `into` lacks, in order.
void MergeManifest(InstallManifest& into, const InstallManifest& more);

// The entries of a copy into `folder`, relative to it; Special entries are never placed.
InstallManifest ManifestFromCopy(const std::vector<platform::CopiedEntry>& written, const std::string& folder);

}  // namespace install
