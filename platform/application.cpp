#include "platform/application.h"

#include <cstdlib>
#include <thread>

#include <fontconfig/fontconfig.h>

#include <QApplication>
#include <QFont>
#include <QIcon>
#include <QPainter>
#include <QPen>
#include <QPolygonF>
#include <QPixmap>
#include <QProxyStyle>
#include <QWidget>
#include <QStyleFactory>

namespace platform {

namespace {

// The standard look, but for the one icon every menu bar asks for at its
// making: the arrow of its overflow button, which the style would read through
// the icon plugins (loading them takes longer than the whole window). Our menus
// always fit; should one not, the arrow is drawn here.
class StandardStyle final : public QProxyStyle {
 public:
  StandardStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

  QIcon standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const override {
    if (icon != SP_ToolBarHorizontalExtensionButton) return QProxyStyle::standardIcon(icon, option, widget);
    QPixmap arrows(16, 16);
    arrows.fill(Qt::transparent);
    QPainter painter(&arrows);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(widget != nullptr ? widget->palette().color(QPalette::ButtonText) : QColor(Qt::black), 1.5));
    for (const qreal x : {4.0, 9.0}) painter.drawPolyline(QPolygonF({{x, 4.0}, {x + 3.5, 8.0}, {x, 12.0}}));
    return QIcon(arrows);
  }
};

}  // namespace

void ApplyStandardLook() {
  QApplication::setStyle(new StandardStyle);
  // The templates were laid out for a small dialog font; keep text inside its boxes.
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPixelSize(11);
  QApplication::setFont(font);
}

int WinApp::Run(int argc, char** argv) {
  // The desktop's font configuration is read while the display is opened:
  // the first window with text needs it, and reading it takes as long.
  std::thread fonts([] { FcInit(); });
  QApplication application(argc, argv);
  ApplyStandardLook();
  fonts.join();
  // The application object ends when its windows have run; there is no loop of its own.
  return InitInstance() ? application.exec() : 0;
}

void ExitProcess(int status) { std::_Exit(status); }

}  // namespace platform
