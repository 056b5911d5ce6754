// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

#include "installer/installer_dialog.h"
#include "platform/application.h"

namespace installer {

// The status the process ends with after a completed installation.
inline constexpr int kInstalledExitStatus = 1;

// Runs the installer's window for the whole life of the program.
class InstallerApp : public platform::WinApp {
 public:
  // dataFolder: where the game's files are, as the window takes it.
  explicit InstallerApp(std::string dataFolder = kDataFolder);
  bool InitInstance() override;

 protected:
  // Ends the process at once; tests record the status instead.
  virtual void EndProcess(int status);

 private:
  std::string m_dataFolder;
};

}  // namespace installer
