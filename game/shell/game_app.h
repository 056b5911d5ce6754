// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/application.h"

namespace game {

// Runs the main window for the whole life of the program.
class GameApp : public platform::WinApp {
 public:
  bool InitInstance() override;
};

}  // namespace game
