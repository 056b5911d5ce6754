#include "platform/application.h"

#include <cstdlib>

#include <QApplication>
#include <QFont>
#include <QStyleFactory>

namespace platform {

void ApplyStandardLook() {
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  // The templates were laid out for a small dialog font; keep text inside its boxes.
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPixelSize(11);
  QApplication::setFont(font);
}

int WinApp::Run(int argc, char** argv) {
  QApplication application(argc, argv);
  ApplyStandardLook();
  // The application object ends when its windows have run; there is no loop of its own.
  return InitInstance() ? application.exec() : 0;
}

void ExitProcess(int status) { std::_Exit(status); }

}  // namespace platform
