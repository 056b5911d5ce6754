// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "uninstaller/uninstaller_app.h"

#include "common/install/install_layout.h"
#include "platform/services.h"
#include "uninstaller/uninstaller.h"

namespace uninstaller {

bool UninstallerApp::InitInstance() {
  // Started from the game's menu entry: its boxes show with the game's launcher and icon.
  platform::ShowWindowsAs(install::kGameWindowId);
  exitStatus = Uninstaller(platform::ProgramFolder()).Run();
  return false;
}

}  // namespace uninstaller
