#include "uninstaller/uninstaller_app.h"

#include "uninstaller/uninstaller.h"

namespace uninstaller {

bool UninstallerApp::InitInstance() {
  exitStatus = Uninstaller(ProgramFolder()).Run();
  return false;
}

}  // namespace uninstaller
