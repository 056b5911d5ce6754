// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "installer/installer_app.h"

int main(int argc, char** argv) {
  installer::InstallerApp app;
  return app.Run(argc, argv);
}
