// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "uninstaller/uninstaller_app.h"

int main(int argc, char** argv) {
  uninstaller::UninstallerApp app;
  app.Run(argc, argv);
  return app.exitStatus;
}
