// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/shell/game_app.h"

#include "game/data/data_folder.h"
#include "game/shell/main_dialog.h"
#include "platform/files/paths.h"
#include "platform/services.h"

namespace game {

bool GameApp::InitInstance() {
  // Must come before the dialog runs, because its sounds and help page are looked up in the game's
  // data folder.
  LocateGameData(platform::CurrentFolder(), platform::ProgramFolder());
  MainDialog dialog;
  dialog.DoModal();
  return false;
}

}  // namespace game
