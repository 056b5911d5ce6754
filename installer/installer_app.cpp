// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "installer/installer_app.h"

#include <utility>

namespace installer {

// Shows the installer's window modally from InitInstance(), then ends the process with
// kInstalledExitStatus if the installation completed; otherwise InitInstance() just returns false.
InstallerApp::InstallerApp(std::string dataFolder) : m_dataFolder(std::move(dataFolder)) {}

bool InstallerApp::InitInstance() {
  InstallerDialog dialog(m_dataFolder);
  dialog.DoModal();
  if (dialog.InstallationCompleted()) EndProcess(kInstalledExitStatus);
  return false;
}

void InstallerApp::EndProcess(int status) { platform::ExitProcess(status); }

}  // namespace installer
