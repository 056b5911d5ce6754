#include "platform/application.h"

#include <cstdlib>
#include <thread>

#include <fontconfig/fontconfig.h>

#include <QApplication>
#include <QFont>
#include <QIcon>
#include <QIconEngine>
#include <QPainter>
#include <QPen>
#include <QPixmap>
#include <QPolygonF>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QWidget>

namespace platform {

namespace {

// Two small chevrons, drawn only if ever shown.
class OverflowArrowEngine final : public QIconEngine {
 public:
  void paint(QPainter* painter, const QRect& rect, QIcon::Mode, QIcon::State) override {
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(QPen(QApplication::palette().color(QPalette::ButtonText), 1.5));
    const qreal unit = rect.height() / 16.0;
    for (const qreal x : {4.0, 9.0}) {
      painter->drawPolyline(
          QPolygonF({rect.topLeft() + QPointF(x, 4) * unit, rect.topLeft() + QPointF(x + 3.5, 8) * unit,
                     rect.topLeft() + QPointF(x, 12) * unit}));
    }
    painter->restore();
  }
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    paint(&painter, pixmap.rect(), mode, state);
    return pixmap;
  }
  QIconEngine* clone() const override { return new OverflowArrowEngine; }
};

// The standard look, but for the one icon every menu bar asks for at its
// making: the arrow of its overflow button, which the style would read through
// the icon plugins (loading them takes longer than the whole window). Our menus
// always fit; should one not, the arrow is drawn then.
class StandardStyle final : public QProxyStyle {
 public:
  StandardStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

  QIcon standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const override {
    if (icon != SP_ToolBarHorizontalExtensionButton) return QProxyStyle::standardIcon(icon, option, widget);
    return QIcon(new OverflowArrowEngine);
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
