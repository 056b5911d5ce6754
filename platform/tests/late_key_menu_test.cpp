// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Alt+O in a real menu bar while keys come late, as they do with a screen
// reader: the programs' application object keeps the menu open.

#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <QWindow>

#include <memory>
#include <utility>
#include <vector>

#include "platform/application.h"
#include "platform/application_object.h"

namespace {

// Holds every key the window system sends to a window, as the accessibility
// bridge does while the screen reader looks at it, and hands over copies when
// told: shortcuts have acted on the keys already.
class HeldKeys final : public QObject {
 public:
  HeldKeys() { qApp->installEventFilter(this); }
  ~HeldKeys() override { qApp->removeEventFilter(this); }

  void Deliver() {
    for (auto& [target, copy] : std::exchange(m_held, {})) {
      if (target) QCoreApplication::postEvent(target, copy.release());
    }
    QCoreApplication::processEvents();
  }

 protected:
  bool eventFilter(QObject* target, QEvent* event) override {
    if (!event->spontaneous() || !target->isWindowType() ||
        (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)) {
      return false;
    }
    const auto* key = static_cast<QKeyEvent*>(event);
    m_held.emplace_back(target, std::make_unique<QKeyEvent>(key->type(), key->key(), key->modifiers(), key->text()));
    return true;
  }

 private:
  std::vector<std::pair<QPointer<QObject>, std::unique_ptr<QKeyEvent>>> m_held;
};

// A shown window whose menu bar has an Options menu, opened by Alt+O.
class MenuWindow final : public QWidget {
 public:
  MenuWindow() {
    auto* bar = new QMenuBar(this);
    options = bar->addMenu(QStringLiteral("&Options"));
    options->addAction(QStringLiteral("Sound"));
    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(bar);
    resize(300, 200);
    show();
    activateWindow();
  }

  QMenu* options;
};

class LateKeyMenuTest : public QObject {
  Q_OBJECT

 private slots:
  void altOfAltOLeavesTheOpenedMenuOpen() {
    MenuWindow window;
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QMenu* options = window.options;

    HeldKeys reader;
    QTest::keyPress(window.windowHandle(), Qt::Key_Alt);
    QTest::keyPress(window.windowHandle(), Qt::Key_O, Qt::AltModifier);
    QTRY_COMPARE(QApplication::activePopupWidget(), options);
    QTest::keyRelease(window.windowHandle(), Qt::Key_O, Qt::AltModifier);
    QTest::keyRelease(window.windowHandle(), Qt::Key_Alt);
    reader.Deliver();

    QCOMPARE(QApplication::activePopupWidget(), options);
    options->hide();
  }

  void altPressedInTheOpenMenuStillClosesIt() {
    MenuWindow window;
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QMenu* options = window.options;

    HeldKeys reader;
    QTest::keyClick(window.windowHandle(), Qt::Key_O, Qt::AltModifier);
    reader.Deliver();
    QTRY_COMPARE(QApplication::activePopupWidget(), options);
    QTest::keyClick(options->windowHandle(), Qt::Key_Alt);
    reader.Deliver();
    QTRY_VERIFY(QApplication::activePopupWidget() == nullptr);
  }
};

}  // namespace

int main(int argc, char** argv) {
  platform::Application application(argc, argv);
  platform::ApplyStandardLook();
  LateKeyMenuTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "late_key_menu_test.moc"
