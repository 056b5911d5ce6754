#include "game/shell/game_app.h"

int main(int argc, char** argv) {
  game::GameApp app;
  return app.Run(argc, argv);
}
