// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/application.h"
#include "platform/application_object.h"

#include <fcntl.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <thread>

#include <fontconfig/fontconfig.h>

#include <QApplication>
#include <QFileInfo>
#include <QFont>
#include <QIcon>
#include <QIconEngine>
#include <QKeyEvent>
#include <QPainter>
#include <QPen>
#include <QPixmap>
#include <QPolygonF>
#include <QProxyStyle>
#include <QSocketNotifier>
#include <QStyleFactory>
#include <QWidget>

#include "platform/services.h"
#include "platform/translation.h"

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

  // Read from the right, a button's icon and words would be drawn apart (the
  // words at the far edge, the icon in the middle): its words alone read well.
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returned) const override {
    if (hint == SH_DialogButtonBox_ButtonsHaveIcons && QGuiApplication::isRightToLeft()) return 0;
    return QProxyStyle::styleHint(hint, option, widget, returned);
  }
};

int g_signalPipe[2] = {-1, -1};

void OnEndSignal(int) {
  const char byte = 1;
  [[maybe_unused]] const ssize_t written = write(g_signalPipe[1], &byte, 1);
}

// The end of the session (or a plain kill or Ctrl+C) ends the program as its
// own Exit does, with status 0: seen by the event loop, never in the handler.
void EndOnSessionSignals(QApplication& application) {
  if (pipe2(g_signalPipe, O_CLOEXEC | O_NONBLOCK) != 0) return;
  auto* notifier = new QSocketNotifier(g_signalPipe[0], QSocketNotifier::Read, &application);
  QObject::connect(notifier, &QSocketNotifier::activated, [] { ExitProcess(0); });
  struct sigaction action {};
  action.sa_handler = OnEndSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (const int signal : {SIGTERM, SIGHUP, SIGINT}) sigaction(signal, &action, nullptr);
}

}  // namespace

bool Application::notify(QObject* receiver, QEvent* event) {
  // Keys reach a window first, then the widget it forwards them to: look once, at the window.
  // Without a screen reader no key comes late, and the guard lets every key by.
  if (event->type() == QEvent::KeyPress && receiver->isWindowType() &&
      m_lateKeys.IsStale(event->type(), static_cast<QKeyEvent*>(event)->key(), event->spontaneous(),
                         activePopupWidget())) {
    return true;
  }
  return QApplication::notify(receiver, event);
}

void ApplyStandardLook() {
  QApplication::setStyle(new StandardStyle);
  // The templates were laid out for a small dialog font; keep text inside its boxes.
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPixelSize(11);
  QApplication::setFont(font);
}

void ShowWindowsAs(const std::string& windowId) {
  // The toolkit names its windows by this on Wayland; on X11 they keep the program's class.
  QGuiApplication::setDesktopFileName(QString::fromStdString(windowId));
}

int WinApp::Run(int argc, char** argv) {
  // The desktop's font configuration is read while the display is opened:
  // the first window with text needs it, and reading it takes as long.
  std::thread fonts([] { FcInit(); });
  Application application(argc, argv);
  ApplyStandardLook();
  fonts.join();
  EndOnSessionSignals(application);
  // Every program speaks the desktop's language; the game may put the player's own choice in its place.
  UseLanguage(PickLanguage("", DesktopLanguages()));
  // The application object ends when its windows have run; there is no loop of its own.
  const int status = InitInstance() ? application.exec() : 0;
  // The sound system plays through the application object: it goes first.
  ReleaseSounds();
  return status;
}

void ExitProcess(int status) { std::_Exit(status); }

std::string ProgramTitle() {
  const QString path = QCoreApplication::applicationFilePath();
  return QFileInfo(path).completeBaseName().toStdString();
}

std::string ProgramFolder() { return QCoreApplication::applicationDirPath().toStdString(); }

}  // namespace platform
