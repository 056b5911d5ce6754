#pragma once

#include <string>
#include <vector>

#include "installer/manifest/install_manifest.h"
#include "platform/files/file_error.h"

namespace installer {

struct RemovalReport {
  std::vector<platform::FileError> failures;
  // Folders left in place because they still hold something not listed.
  std::vector<std::string> keptFolders;
  // Listed files that are now something else (a folder, a link), left alone.
  std::vector<std::string> changedEntries;
};

// Removes the listed entries below folder: files and links first, then the
// folders, deepest first, each only when it is empty ("." is folder itself).
// Entries already gone are passed over. No link below folder is ever
// followed, so nothing outside it can be touched.
RemovalReport RemoveEntries(const std::string& folder, const std::vector<ManifestEntry>& entries);

}  // namespace installer
