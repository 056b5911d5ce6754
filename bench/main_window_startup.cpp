// Process start to the main window painted: the game's real main window,
// closed as soon as its first paint has reached the screen. Timed as a whole
// process beside bare_dialog_startup, e.g. with /usr/bin/time -v or hyperfine.

#include "game/shell/main_dialog.h"
#include "platform/application.h"
#include "platform/clock.h"

namespace {

class StartupProbe final : public platform::WinApp {
 public:
  bool InitInstance() override {
    game::MainDialog dialog;
    // Posted after the window's first paint request, so it runs once that paint is done.
    platform::RunAfter(0, [&dialog] {
      dialog.UpdateWindow();
      dialog.EndDialog(platform::IDCANCEL);
    });
    dialog.DoModal();
    return false;
  }
};

}  // namespace

int main(int argc, char** argv) {
  StartupProbe app;
  return app.Run(argc, argv);
}
