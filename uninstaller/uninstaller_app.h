// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/application.h"

namespace uninstaller {

// A program of message boxes only: asks, removes, reports.
class UninstallerApp : public platform::WinApp {
 public:
  bool InitInstance() override;

  int exitStatus = 0;
};

}  // namespace uninstaller
