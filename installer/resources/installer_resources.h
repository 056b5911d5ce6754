// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/dialog_template.h"

namespace installer {

const platform::DialogTemplate& InstallerDialogTemplate();
const platform::DialogTemplate& NewFolderDialogTemplate();

// The program's icon as a resource path the layer can load.
inline constexpr const char* kInstallerIconResource = ":/icons/install.ico";

struct VersionInfo {
  const char* fileVersion;
  const char* productVersion;
  const char* comments;
  const char* fileDescription;
  const char* internalName;
  const char* originalFilename;
  const char* productName;
  const char* companyName;
  const char* legalCopyright;
};
inline constexpr VersionInfo kVersion{"1, 0, 0, 1",
                                      "1, 0, 0, 1",
                                      "Brindle install programme for Linux",
                                      "BrindleInstall Application",
                                      "BrindleInstall",
                                      "BrindleInstall",
                                      "BrindleInstall Application",
                                      "The Brindle authors",
                                      "Copyright (C) the Brindle authors"};

}  // namespace installer
