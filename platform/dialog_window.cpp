// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/dialog_window.h"

#include <algorithm>
#include <functional>
#include <limits>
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
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <QValidator>
#include <QWheelEvent>

#include "platform/controls.h"
#include "platform/fitting_label.h"
#include "platform/paint_context.h"
#include "platform/qt_bridge.h"
#include "platform/tree_widget.h"

namespace platform {

namespace {

const QEvent::Type kPaintRequest = static_cast<QEvent::Type>(QEvent::registerEventType());

bool g_keysInUse = false;

std::vector<DialogWindow*>& OpenWindows() {
  static std::vector<DialogWindow*> windows;
  return windows;
}

Qt::Alignment TextAlignment(std::uint32_t style) {
  if (style & kCenter) return Qt::AlignHCenter;
  if (style & kRight) return Qt::AlignRight;
  return Qt::AlignLeft;
}

// Digits and nothing else, as a number box takes them.
class DigitsOnly final : public QValidator {
 public:
  using QValidator::QValidator;
  State validate(QString& input, int&) const override {
    for (const QChar c : input) {
      if (c < u'0' || c > u'9') return Invalid;
    }
    return Acceptable;
  }
};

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

// Lies over a window while a modal window runs inside it: clicks on the window
// go nowhere and cannot move its focus. Draws the frame of what runs inside
// when that has none of its own.
class ModalShield final : public QWidget {
 public:
  ModalShield(QWidget* host, const QWidget& inner, bool frame) : QWidget(host), m_inner(inner), m_frame(frame) {
    setFocusPolicy(Qt::NoFocus);
    setGeometry(host->rect());
    show();
    raise();
  }

 protected:
  void mousePressEvent(QMouseEvent* event) override { event->accept(); }
  void mouseReleaseEvent(QMouseEvent* event) override { event->accept(); }
  void mouseDoubleClickEvent(QMouseEvent* event) override { event->accept(); }
  void wheelEvent(QWheelEvent* event) override { event->accept(); }
  void paintEvent(QPaintEvent*) override {
    if (!m_frame) return;
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawRect(m_inner.geometry().adjusted(-1, -1, 0, 0));
  }

 private:
  const QWidget& m_inner;
  bool m_frame;
};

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

// ---------------------------------------------------------------- DialogWindow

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

  for (const ControlTemplate& c : t.controls) {
    const Rect r = DialogUnitsToPixels(c.units);
    // Pictures and the click areas over them are art, which reads the same from
    // either side; so is every control of a window laid out over its own art.
    const bool mirrors = !(t.style & kPaintedLayout) && c.kind != ControlKind::Picture && c.kind != ControlKind::Frame;
    // A control that keeps its place keeps its alignment too; one that moves is aligned from the right as well.
    const Qt::Alignment absolute = mirrors ? Qt::Alignment() : Qt::AlignAbsolute;
    QWidget* widget = nullptr;
    switch (c.kind) {
      case ControlKind::Edit: {
        auto* edit = new QLineEdit(m_client);
        edit->setMaxLength(std::numeric_limits<int>::max());
        edit->setReadOnly(c.style & kReadOnly);
        edit->setAlignment(TextAlignment(c.style) | Qt::AlignVCenter | absolute);
        edit->setFrame(c.style & (kBorder | kSunken));
        if (c.style & kNumber) {
          edit->setValidator(new DigitsOnly(edit));
        }
        edit->setText(QString::fromStdString(c.text));
        widget = edit;
        break;
      }
      case ControlKind::Text: {
        // A language with longer words takes a smaller font where the box is too small for them.
        auto* label = new FittingLabel(QString::fromStdString(c.text), m_client);
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(TextAlignment(c.style) | Qt::AlignTop | absolute);
        label->setWordWrap(c.units.height >= 16);
        label->setAttribute(Qt::WA_TransparentForMouseEvents, !(c.style & kNotify));
        widget = label;
        break;
      }
      case ControlKind::Frame:
      case ControlKind::Picture: {
        auto* control = new StaticControl(c.style & kNotify, c.style & kBlackFrame, m_client);
        const int id = c.id;
        control->clicked = [this, id] { m_owner.DispatchCommand(id); };
        widget = control;
        break;
      }
      case ControlKind::PushButton:
      case ControlKind::DefPushButton: {
        auto* button = new QPushButton(QString::fromStdString(c.text), m_client);
        button->setAutoDefault(false);
        button->setDefault(false);
        const int id = c.id;
        connect(button, &QPushButton::clicked, this, [this, id] { m_owner.DispatchCommand(id); });
        widget = button;
        break;
      }
      case ControlKind::TreeView: {
        auto* tree = new TreeWidget(m_client);
        const int id = c.id;
        tree->setRootIsDecorated(c.style & (kHasButtons | kLinesAtRoot));
        tree->expandedChanged = [this, id](TreeItem item, bool expanded) {
          m_owner.OnTreeItemExpanded(id, item, expanded);
        };
        widget = tree;
        break;
      }
    }
    if (mirrors) m_mirroring.push_back(widget);
    widget->setGeometry(Placed(widget, r));
    if (!c.accessibleName.empty()) widget->setAccessibleName(QString::fromStdString(c.accessibleName));
    if (c.kind == ControlKind::Picture && c.bitmapId != 0) {
      static_cast<StaticControl*>(widget)->SetImage(Bitmap::FromResource(c.bitmapId));
    }
    widget->setProperty(kControlIdProperty, c.id);
    widget->setVisible(!(c.style & kHidden));
    if (!(c.style & kTabStop) && c.kind != ControlKind::PushButton && c.kind != ControlKind::DefPushButton) {
      widget->setFocusPolicy(c.kind == ControlKind::Edit ? Qt::ClickFocus : Qt::NoFocus);
    } else if ((c.kind == ControlKind::Frame || c.kind == ControlKind::Picture) && (c.style & kNotify)) {
      widget->setFocusPolicy(Qt::TabFocus);  // a click area the keys reach, pressed with Space or Enter
    }
    if (c.id != IDC_STATIC) m_controls[c.id] = widget;
    Watch(widget);
  }
  // The first control of a template lies on top of the ones after it.
  for (auto it = t.controls.rbegin(); it != t.controls.rend(); ++it) {
    if (QWidget* w = Control(it->id)) w->raise();
  }
  Watch(this);
  Watch(m_client);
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

QWidget* OwnerWindow(Dialog* requested) {
  if (requested != nullptr) {
    if (QWidget* window = WindowOf(*requested)) return window;
  }
  const std::vector<DialogWindow*>& windows = OpenWindows();
  for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
    auto* window = static_cast<DialogWindow*>((*it)->window());
    if (window->isVisible() && !window->isMinimized() && !window->GaveWay()) return window;
  }
  return nullptr;
}

QWidget* EmbeddingHost(QWidget* owner) {
  auto* window = owner != nullptr ? dynamic_cast<DialogWindow*>(owner->window()) : nullptr;
  return window != nullptr && !(window->Owner().Template().style & kCaption) ? window : nullptr;
}

void KeepOwnPalette(QWidget& widget) {
  // Every colour set, so that none comes from the window it lies in.
  QPalette palette = QApplication::palette();
  for (int group = 0; group < QPalette::NColorGroups; ++group) {
    for (int role = 0; role < QPalette::NColorRoles; ++role) {
      const auto g = static_cast<QPalette::ColorGroup>(group);
      const auto r = static_cast<QPalette::ColorRole>(role);
      palette.setColor(g, r, palette.color(g, r));
    }
  }
  widget.setPalette(palette);
}

int RunInside(QDialog& dialog, QWidget* host, bool frame) {
  const QPointer<QWidget> focus = host->focusWidget();
  dialog.setParent(host, Qt::Widget);
  // A part of a window has no background of its own unless it fills it.
  dialog.setAutoFillBackground(true);
  dialog.adjustSize();
  dialog.move((host->width() - dialog.width()) / 2, (host->height() - dialog.height()) / 2);
  ModalShield shield(host, dialog, frame);
  auto* hostWindow = dynamic_cast<DialogWindow*>(host);
  if (hostWindow != nullptr) hostWindow->HoldInput(true);
  dialog.show();
  dialog.raise();
  // The keys go to what runs inside: the control it chose, else itself.
  QWidget* inner = dialog.focusWidget();
  if (inner == nullptr || !dialog.isAncestorOf(inner)) inner = &dialog;
  inner->setFocus(Qt::OtherFocusReason);
  const int result = dialog.exec();
  if (hostWindow != nullptr) hostWindow->HoldInput(false);
  if (focus) focus->setFocus(Qt::OtherFocusReason);
  return result;
}

Dialog* InnermostDialog() {
  const std::vector<DialogWindow*>& windows = OpenWindows();
  for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
    if ((*it)->isVisible() && !(*it)->Owner().m_ended) return &(*it)->Owner();
  }
  return nullptr;
}

bool CanRequestFocus() { return !QGuiApplication::platformName().startsWith(QStringLiteral("wayland")); }

Qt::WindowFlags InheritedLayer(const QWidget* owner) {
  if (owner != nullptr && owner->window()->windowFlags().testFlag(Qt::WindowStaysOnTopHint)) {
    return Qt::WindowStaysOnTopHint;
  }
  return {};
}

bool KeysInUse() { return g_keysInUse; }

void RepaintOpenWindows() {
  // Copy: painting may open or close windows.
  const std::vector<DialogWindow*> windows = OpenWindows();
  for (DialogWindow* window : windows) {
    if (std::find(OpenWindows().begin(), OpenWindows().end(), window) != OpenWindows().end()) window->RepaintNow();
  }
}

}  // namespace platform
