// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/shell/game_app.h"

int main(int argc, char** argv) {
  game::GameApp app;
  return app.Run(argc, argv);
}
