// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/dialog_window.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include <QAccessible>
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include "platform/control_builders.h"
#include "platform/controls.h"
#include "platform/paint_context.h"
#include "platform/qt_bridge.h"

namespace platform {

namespace {

const QEvent::Type kPaintRequest = static_cast<QEvent::Type>(QEvent::registerEventType());

bool g_keysInUse = false;

int KeyCode(const QKeyEvent& event) {
  switch (event.key()) {
    case Qt::Key_Escape: return InputMessage::kEscape;
    case Qt::Key_Return:
    case Qt::Key_Enter: return InputMessage::kReturn;
    case Qt::Key_Left: return InputMessage::kLeft;
    case Qt::Key_Up: return InputMessage::kUp;
    case Qt::Key_Right: return InputMessage::kRight;
    case Qt::Key_Down: return InputMessage::kDown;
    default: return event.key();
  }
}

// Tells screen readers again which item of an open menu the keys are on.
void TellActiveItem(QMenu& menu) {
  QAction* active = menu.activeAction();
  if (!QAccessible::isActive() || !menu.isVisible() || active == nullptr) return;
  QAccessibleEvent focus(&menu, QAccessible::Focus);
  focus.setChild(static_cast<int>(menu.actions().indexOf(active)));
  QAccessible::updateAccessibility(&focus);
}

}  // namespace

bool IsInput(const QEvent& event) {
  switch (event.type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel: return true;
    default: return false;
  }
}

// A window's icon: the icon file's renderings at the sizes window managers
// show, when the program carries them beside it as "<name>-<size>.png", else
// the icon file itself.
QIcon WindowIcon(const std::string& iconPath) {
  const QString path = QString::fromStdString(iconPath);
  if (path.endsWith(QStringLiteral(".ico"))) {
    const QString stem = path.chopped(4);
    QIcon icon;
    for (int size : {16, 32, 48, 64}) {
      const QImage rendering = ReadPng(QStringLiteral("%1-%2.png").arg(stem).arg(size));
      if (!rendering.isNull()) icon.addPixmap(QPixmap::fromImage(rendering));
    }
    if (!icon.isNull()) return icon;
  }
  return QIcon(path);
}

DialogWindow::DialogWindow(Dialog& owner, QWidget* parent, QWidget* host)
    : QDialog(host != nullptr ? host : parent), m_owner(owner), m_embedded(host != nullptr) {
  OpenWindows().push_back(this);
}

DialogWindow::~DialogWindow() {
  TimerScheduler::Instance().StopAll(this);
  std::erase(OpenWindows(), this);
}

void DialogWindow::Build() {
  const DialogTemplate& t = m_owner.Template();
  const int width = DialogUnitsToPixelsX(t.units.width);
  const int height = DialogUnitsToPixelsY(t.units.height);

  if (m_embedded) {
    // A part of the window it runs in, which hands it the keys; in its own colours.
    setWindowFlags(Qt::Widget);
    setFocusPolicy(Qt::StrongFocus);
    KeepOwnPalette(*this);
  } else {
    // A window without an owner is one of its own: no window manager ties it
    // to another window of the program (and hides it when that one is minimised).
    const bool owned = parentWidget() != nullptr;
    Qt::WindowFlags flags = (t.style & kMinimizeBox) || !owned ? Qt::Window : Qt::Dialog;
    if (t.style & kCaption) {
      flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
      if (t.style & kSystemMenu) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
      if (t.style & kMinimizeBox) flags |= Qt::WindowMinimizeButtonHint;
    } else {
      flags |= Qt::FramelessWindowHint;
    }
    if (t.style & kSystemModal) flags |= Qt::WindowStaysOnTopHint;
    flags |= InheritedLayer(parentWidget());
    if ((t.style & kToolWindow) && owned) flags |= Qt::Tool;
    setWindowFlags(flags);
  }
  setWindowTitle(QString::fromStdString(t.caption));
  setAccessibleName(QString::fromStdString(t.accessibleName.empty() ? t.caption : t.accessibleName));
  setSizeGripEnabled(false);

  m_background = Color{};
  const QColor window = palette().color(QPalette::Window);
  m_background = RGB(window.red(), window.green(), window.blue());
  m_canvas = std::make_unique<Canvas>(QSize(width, height), ToQColor(m_background));

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  m_client = new ClientArea(*m_canvas, this);
  m_client->setFixedSize(width, height);
  m_client->setAccessibleName(accessibleName());
  m_fromTheRight = isRightToLeft();
  m_client->readsFromTheRight = m_fromTheRight && !(t.style & kPaintedLayout);
  layout->addWidget(m_client);
  if (t.menu.id != 0) BuildMenu();
  layout->setSizeConstraint(QLayout::SetFixedSize);

  BuildControls();
  Watch(this);
  Watch(m_client);
}

void DialogWindow::BuildControls() {
  const DialogTemplate& t = m_owner.Template();
  const ControlSite site{
      m_client, [this](int id) { m_owner.DispatchCommand(id); },
      [this](int id, TreeItem item, bool expanded) { m_owner.OnTreeItemExpanded(id, item, expanded); }};
  for (const ControlTemplate& c : t.controls) {
    // Pictures and the click areas over them are art, which reads the same from
    // either side; so is every control of a window laid out over its own art.
    const bool mirrors = !(t.style & kPaintedLayout) && c.kind != ControlKind::Picture && c.kind != ControlKind::Frame;
    // A control that keeps its place keeps its alignment too; one that moves is aligned from the right as well.
    QWidget* widget = BuildControl(c, site, mirrors ? Qt::Alignment() : Qt::AlignAbsolute);
    if (mirrors) m_mirroring.push_back(widget);
    widget->setGeometry(Placed(widget, DialogUnitsToPixels(c.units)));
    if (!c.accessibleName.empty()) widget->setAccessibleName(QString::fromStdString(c.accessibleName));
    // A picture takes the size of its bitmap.
    if (c.kind == ControlKind::Picture && c.bitmapId != 0) {
      static_cast<StaticControl*>(widget)->SetImage(Bitmap::FromResource(c.bitmapId));
    }
    widget->setProperty(kControlIdProperty, c.id);
    widget->setVisible(!(c.style & kHidden));
    if (c.id != IDC_STATIC) m_controls[c.id] = widget;
    Watch(widget);
  }
  // The first control of a template lies on top of the ones after it.
  for (auto it = t.controls.rbegin(); it != t.controls.rend(); ++it) {
    if (QWidget* w = Control(it->id)) w->raise();
  }
}

void DialogWindow::ApplyTexts() {
  const DialogTemplate& t = m_owner.Template();
  setWindowTitle(QString::fromStdString(t.caption));
  setAccessibleName(QString::fromStdString(t.accessibleName.empty() ? t.caption : t.accessibleName));
  m_client->setAccessibleName(accessibleName());
  if (m_menuBar != nullptr) {
    // The old bar goes once the command that asked for this, perhaps one of its own, has run.
    m_menuBar->hide();
    m_menuBar->deleteLater();
    BuildMenu();
    m_menuBar->show();  // made after the window showed, it would stay hidden
  }
  for (const ControlTemplate& c : t.controls) {
    QWidget* widget = Control(c.id);
    if (widget == nullptr) continue;
    if (auto* label = qobject_cast<QLabel*>(widget)) label->setText(QString::fromStdString(c.text));
    if (auto* button = qobject_cast<QPushButton*>(widget)) button->setText(QString::fromStdString(c.text));
    if (!c.accessibleName.empty()) widget->setAccessibleName(QString::fromStdString(c.accessibleName));
  }
}

void DialogWindow::Watch(QWidget* widget) {
  widget->installEventFilter(this);
  for (QObject* child : widget->children()) {
    if (auto* w = qobject_cast<QWidget*>(child); w && w != m_client) w->installEventFilter(this);
  }
}

void DialogWindow::BuildMenu() {
  m_menuBar = new QMenuBar(this);
  m_menuBar->setNativeMenuBar(false);
  m_menuActions.clear();
  auto addCommand = [this](QWidget* menu, const MenuItemTemplate& item) {
    auto* action = new QAction(QString::fromStdString(item.text), menu);
    const int command = item.command;
    connect(action, &QAction::triggered, this, [this, command] { m_owner.DispatchCommand(command); });
    menu->addAction(action);
    m_menuActions[command] = action;
  };
  // A popup's items, popups within it included.
  std::function<void(QMenu*, const std::vector<MenuItemTemplate>&)> fill = [&](QMenu* popup, const auto& items) {
    QActionGroup* group = nullptr;
    for (const MenuItemTemplate& item : items) {
      if (item.kind == MenuItemTemplate::Kind::Separator) {
        popup->addSeparator();
      } else if (item.kind == MenuItemTemplate::Kind::Popup) {
        fill(popup->addMenu(QString::fromStdString(item.text)), item.items);
      } else {
        addCommand(popup, item);
      }
      if (item.kind != MenuItemTemplate::Kind::Radio) {
        group = nullptr;
        continue;
      }
      if (group == nullptr) group = new QActionGroup(popup);
      QAction* action = m_menuActions[item.command];
      action->setCheckable(true);
      group->addAction(action);
    }
  };
  for (const MenuItemTemplate& top : m_owner.Template().menu.items) {
    if (top.kind == MenuItemTemplate::Kind::Popup) {
      fill(m_menuBar->addMenu(QString::fromStdString(top.text)), top.items);
    } else if (top.kind != MenuItemTemplate::Kind::Separator) {
      addCommand(m_menuBar, top);
    }
  }
  layout()->setMenuBar(m_menuBar);
}

void DialogWindow::ApplyColors() {
  ControlColors own;
  if (m_owner.OnCtlColor(own, 0) && own.brush) m_background = *own.brush;
  m_canvas->SetBackground(ToQColor(m_background));
  m_canvas->Erase();
  QPalette windowPalette = palette();
  windowPalette.setColor(QPalette::Window, ToQColor(m_background));
  setPalette(windowPalette);

  for (auto& [id, widget] : m_controls) {
    ControlColors colors;
    if (!m_owner.OnCtlColor(colors, id)) continue;
    QPalette p = widget->palette();
    if (colors.textColor) {
      for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        p.setColor(group, QPalette::Text, ToQColor(*colors.textColor));
        p.setColor(group, QPalette::WindowText, ToQColor(*colors.textColor));
      }
    }
    if (colors.brush) {
      for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        p.setColor(group, QPalette::Base, ToQColor(*colors.brush));
        p.setColor(group, QPalette::Window, ToQColor(*colors.brush));
        p.setColor(group, QPalette::Button, ToQColor(*colors.brush));
      }
      if (auto* control = dynamic_cast<StaticControl*>(widget)) control->SetBrush(colors.brush);
      if (qobject_cast<QLabel*>(widget)) widget->setAutoFillBackground(true);
    }
    widget->setPalette(p);
  }
}

void DialogWindow::RunModal() {
  const DialogTemplate& t = m_owner.Template();
  adjustSize();
  if (m_embedded) {
    RunInside(*this, parentWidget(), t.style & (kThinBorder | kModalFrame));
    return;
  }
  if (t.style & kCentered) {
    const QWidget* over =
        parentWidget() && parentWidget()->isVisible() && !parentWidget()->isMinimized() ? parentWidget() : nullptr;
    const QRect area = over ? over->frameGeometry()
                            : (QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->availableGeometry()
                                                                : QRect(0, 0, 1024, 768));
    move(area.center() - rect().center());
  }
  setModal(true);
  exec();
}

QWidget* DialogWindow::Control(int id) const {
  auto it = m_controls.find(id);
  return it == m_controls.end() ? nullptr : it->second;
}

QWidget* DialogWindow::Client() const { return m_client; }

bool DialogWindow::Mirrors(const QWidget* widget) const {
  return std::find(m_mirroring.begin(), m_mirroring.end(), widget) != m_mirroring.end();
}

QRect DialogWindow::Placed(const QWidget* widget, Rect pixels) const {
  const int x = m_fromTheRight && Mirrors(widget) ? m_client->width() - pixels.x - pixels.width : pixels.x;
  return QRect(x, pixels.y, pixels.width, pixels.height);
}

void DialogWindow::PlaceControl(int id, Rect pixels) {
  if (QWidget* widget = Control(id)) widget->setGeometry(Placed(widget, pixels));
}

Rect DialogWindow::ControlPlace(int id) const {
  QWidget* widget = Control(id);
  if (widget == nullptr) return {};
  const QRect g = widget->geometry();
  // Mirroring twice puts a control back where it was.
  const QRect fromTheLeft = Placed(widget, Rect{g.x(), g.y(), g.width(), g.height()});
  return Rect{fromTheLeft.x(), fromTheLeft.y(), fromTheLeft.width(), fromTheLeft.height()};
}

void DialogWindow::FollowDirection() {
  // A change of language changes the direction of every window at once, open ones included.
  if (m_client == nullptr || isRightToLeft() == m_fromTheRight) return;
  m_fromTheRight = isRightToLeft();
  m_client->readsFromTheRight = m_fromTheRight && !(m_owner.Template().style & kPaintedLayout);
  for (QWidget* widget : m_mirroring) {
    const QRect g = widget->geometry();
    widget->move(m_client->width() - g.x() - g.width(), g.y());
  }
}

QAction* DialogWindow::MenuAction(int command) const {
  auto it = m_menuActions.find(command);
  return it == m_menuActions.end() ? nullptr : it->second;
}

void DialogWindow::RequestPaint(bool erase) {
  m_paintPending = true;
  m_erasePending = m_erasePending || erase;
  if (!m_paintPosted) {
    m_paintPosted = true;
    // Paint requests go before timer events, so a paint sees the tick that asked for it.
    QCoreApplication::postEvent(this, new QEvent(kPaintRequest), Qt::HighEventPriority);
  }
}

void DialogWindow::DispatchPaint() {
  if (!m_paintPending) return;
  m_paintPending = false;
  if (m_erasePending) {
    m_erasePending = false;
    m_canvas->Erase();
  }
  PaintContext context(*m_canvas);
  m_owner.OnPaint(context);
  if (m_client) m_client->update();
}

void DialogWindow::RepaintNow() {
  DispatchPaint();
  if (isVisible()) repaint();
}

void DialogWindow::TimerFired(int id) { m_owner.OnTimer(id); }

bool DialogWindow::event(QEvent* event) {
  if (event->type() == kPaintRequest) {
    m_paintPosted = false;
    DispatchPaint();
    return true;
  }
  if (event->type() == QEvent::LayoutDirectionChange) FollowDirection();
  if (event->type() == QEvent::Show && !m_announcementDue.isEmpty()) {
    QTimer::singleShot(0, this, [this] {
      if (m_announcer && isVisible()) m_announcer->Say(std::exchange(m_announcementDue, {}));
    });
  }
  return QDialog::event(event);
}

int DialogWindow::ControlIdOf(QObject* object) const {
  for (QObject* o = object; o && o != this; o = o->parent()) {
    const QVariant id = o->property(kControlIdProperty);
    if (id.isValid()) return id.toInt();
  }
  return 0;
}

bool DialogWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    g_keysInUse = true;
  } else if (event->type() == QEvent::MouseButtonPress) {
    g_keysInUse = false;
  }
  if (m_inputHolds > 0 && IsInput(*event)) return true;
  switch (event->type()) {
    case QEvent::FocusIn:
      // Moving from one menu to the next by keys, the menu closing gives the
      // focus back to the window after the next one has opened: a screen
      // reader then says the window's control, not the item the keys are on.
      if (m_menuBar != nullptr) {
        QTimer::singleShot(0, m_menuBar, [bar = m_menuBar] {
          for (QAction* top : bar->actions()) {
            if (QMenu* menu = top->menu(); menu != nullptr && menu->isVisible()) TellActiveItem(*menu);
          }
        });
      }
      return false;
    case QEvent::KeyPress: {
      auto* key = static_cast<QKeyEvent*>(event);
      InputMessage message{InputMessage::Kind::KeyDown, KeyCode(*key), ControlIdOf(watched)};
      const FilterResult result = m_owner.PreTranslateMessage(message);
      if (result == FilterResult::Discard) return true;
      // F10 opens the menu bar, as on every desktop.
      if (key->key() == Qt::Key_F10 && key->modifiers() == Qt::NoModifier && m_menuBar &&
          !m_menuBar->actions().isEmpty()) {
        m_menuBar->setActiveAction(m_menuBar->actions().first());
        return true;
      }
      if (result == FilterResult::Translate &&
          (message.key == InputMessage::kEscape || message.key == InputMessage::kReturn)) {
        m_owner.HandleInput(message, result);
        return true;
      }
      return false;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease: {
      auto* mouse = static_cast<QMouseEvent*>(event);
      if (mouse->button() != Qt::LeftButton) return m_captured;
      const bool press = event->type() != QEvent::MouseButtonRelease;
      InputMessage message{press ? InputMessage::Kind::LeftButtonDown : InputMessage::Kind::LeftButtonUp, 0,
                           ControlIdOf(watched)};
      if (m_owner.PreTranslateMessage(message) == FilterResult::Discard) return true;
      // While the window holds the mouse, clicks are its own and no control sees them.
      return m_captured && watched != this;
    }
    default: return false;
  }
}

void DialogWindow::keyPressEvent(QKeyEvent* event) {
  // Escape and Enter were dealt with by the filter; nothing else closes the window.
  event->ignore();
}

void DialogWindow::closeEvent(QCloseEvent* event) {
  event->ignore();
  if (!m_owner.m_ended) m_owner.DispatchCommand(IDCANCEL);
}

void DialogWindow::DescribeGauge(Rect area, const std::string& name, int value, int maximum,
                                 const std::string& reading) {
  if (!m_gauge) m_gauge = new Gauge(m_client);
  m_gauge->setGeometry(area.x, area.y, area.width, area.height);
  m_gauge->Set(QString::fromStdString(name), value, maximum, QString::fromStdString(reading));
  m_gauge->show();
}

void DialogWindow::Announce(const QString& text) {
  if (!m_announcer) m_announcer = new Announcer(m_client);
  if (isVisible()) {
    m_announcer->Say(text);
  } else {
    m_announcementDue = text;  // said once the window shows, after what a screen reader says of it
  }
}

DialogWindow* WindowOf(Dialog& dialog) { return dialog.m_window.get(); }

bool KeysInUse() { return g_keysInUse; }

}  // namespace platform
