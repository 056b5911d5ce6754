// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/dialog_template.h"

namespace installer {

const platform::DialogTemplate& InstallerDialogTemplate();
const platform::DialogTemplate& NewFolderDialogTemplate();

// The program's icon as a resource path the layer can load.
inline constexpr const char* kInstallerIconResource = ":/icons/install.ico";

// The installer's version texts.
inline constexpr platform::VersionInfo kVersion{.fileVersion = "1, 0, 0, 1",
                                                .productVersion = "1, 0, 0, 1",
                                                .comments = "Brindle install programme for Linux",
                                                .fileDescription = "BrindleInstall Application",
                                                .internalName = "BrindleInstall",
                                                .originalFilename = "BrindleInstall",
                                                .productName = "BrindleInstall Application",
                                                .companyName = "The Brindle authors",
                                                .legalCopyright = "Copyright (C) the Brindle authors"};

}  // namespace installer
