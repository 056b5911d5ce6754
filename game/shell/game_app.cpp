#include "game/shell/game_app.h"

#include "game/shell/main_dialog.h"

namespace game {

bool GameApp::InitInstance() {
  MainDialog dialog;
  dialog.DoModal();
  return false;
}

}  // namespace game
