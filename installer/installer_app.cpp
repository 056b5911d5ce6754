// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "installer/installer_app.h"

namespace installer {

InstallerApp::InstallerApp(InstallerServices services) : m_services(std::move(services)) {}

bool InstallerApp::InitInstance() {
  InstallerDialog dialog(m_services);
  dialog.DoModal();
  if (dialog.InstallationCompleted()) EndProcess(kInstalledExitStatus);
  return false;
}

void InstallerApp::EndProcess(int status) { platform::ExitProcess(status); }

}  // namespace installer
