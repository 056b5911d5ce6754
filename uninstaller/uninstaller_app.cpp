// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "uninstaller/uninstaller_app.h"

#include "platform/services.h"
#include "uninstaller/uninstaller.h"

namespace uninstaller {

bool UninstallerApp::InitInstance() {
  exitStatus = Uninstaller(platform::ProgramFolder()).Run();
  return false;
}

}  // namespace uninstaller
