#include "uninstaller/uninstaller_app.h"

#include "platform/services.h"
#include "uninstaller/uninstaller.h"

namespace uninstaller {

bool UninstallerApp::InitInstance() {
  exitStatus = Uninstaller(platform::ProgramFolder()).Run();
  return false;
}

}  // namespace uninstaller
