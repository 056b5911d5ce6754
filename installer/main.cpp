#include "installer/installer_app.h"

int main(int argc, char** argv) {
  installer::InstallerApp app;
  return app.Run(argc, argv);
}
