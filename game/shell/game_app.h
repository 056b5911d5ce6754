#pragma once

#include "platform/application.h"

namespace game {

// Runs the main window for the whole life of the program.
class GameApp : public platform::WinApp {
 public:
  bool InitInstance() override;
};

}  // namespace game
