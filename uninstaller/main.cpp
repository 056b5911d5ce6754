#include "uninstaller/uninstaller_app.h"

int main(int argc, char** argv) {
  uninstaller::UninstallerApp app;
  app.Run(argc, argv);
  return app.exitStatus;
}
