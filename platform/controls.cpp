// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/controls.h"

#include <algorithm>
#include <cstdlib>

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "platform/qt_bridge.h"

namespace platform {

namespace {

// A static control as a screen reader sees it: a click area is a button that
// can be pressed from the keyboard of assistive tools, anything else a picture.
class StaticControlAccessible final : public QAccessibleWidget {
 public:
  explicit StaticControlAccessible(StaticControl* control)
      : QAccessibleWidget(control, control->Notifies() ? QAccessible::Button : QAccessible::Graphic) {}

  QStringList actionNames() const override {
    return Control()->Notifies() ? QStringList{pressAction()} : QStringList{};
  }
  void doAction(const QString& action) override {
    if (action == pressAction() && Control()->Notifies() && Control()->clicked) Control()->clicked();
  }

 private:
  StaticControl* Control() const { return static_cast<StaticControl*>(widget()); }
};

class AnnouncerAccessible final : public QAccessibleWidget {
 public:
  explicit AnnouncerAccessible(Announcer* announcer) : QAccessibleWidget(announcer, QAccessible::Notification) {}
  QString text(QAccessible::Text t) const override {
    return t == QAccessible::Name ? static_cast<Announcer*>(widget())->Text() : QString();
  }
  // Screen readers say a notification after the windows it lies in, with
  // their titles and texts, each time: it lies in the program alone.
  QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(qApp); }
};

// A text with a value, not a progress bar: screen readers speak a progress
// bar's changes wherever the player is, every few seconds, over the cards.
class GaugeAccessible final : public QAccessibleWidget, public QAccessibleValueInterface {
 public:
  explicit GaugeAccessible(Gauge* gauge) : QAccessibleWidget(gauge, QAccessible::StaticText) {}
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name) return Meter()->accessibleName() + ": " + Meter()->Reading();
    if (t == QAccessible::Value) return Meter()->Reading();
    return QAccessibleWidget::text(t);
  }
  void* interface_cast(QAccessible::InterfaceType type) override {
    return type == QAccessible::ValueInterface ? static_cast<QAccessibleValueInterface*>(this)
                                               : QAccessibleWidget::interface_cast(type);
  }
  QVariant currentValue() const override { return Meter()->Value(); }
  void setCurrentValue(const QVariant&) override {}  // read only
  QVariant maximumValue() const override { return Meter()->Maximum(); }
  QVariant minimumValue() const override { return 0; }
  QVariant minimumStepSize() const override { return 1; }

 private:
  Gauge* Meter() const { return static_cast<Gauge*>(widget()); }
};

// The client area lists what is on screen in reading order; Qt's own list
// holds hidden controls too, in stacking order.
class ClientAreaAccessible final : public QAccessibleWidget {
 public:
  explicit ClientAreaAccessible(ClientArea* area) : QAccessibleWidget(area, QAccessible::Client) {}

  int childCount() const override { return static_cast<int>(Area()->ReadingOrder().size()); }
  QAccessibleInterface* child(int index) const override {
    const QList<QWidget*> controls = Area()->ReadingOrder();
    return index >= 0 && index < controls.size() ? QAccessible::queryAccessibleInterface(controls[index]) : nullptr;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    return child != nullptr ? static_cast<int>(Area()->ReadingOrder().indexOf(child->object())) : -1;
  }

 private:
  ClientArea* Area() const { return static_cast<ClientArea*>(widget()); }
};

// Qt's accessibility cache owns what these return and deletes it with the widget.
QAccessibleInterface* StaticControlAccessibleFactory(const QString&, QObject* object) {
  if (auto* control = dynamic_cast<StaticControl*>(object)) return new StaticControlAccessible(control);
  if (auto* area = dynamic_cast<ClientArea*>(object)) return new ClientAreaAccessible(area);
  if (auto* announcer = dynamic_cast<Announcer*>(object)) return new AnnouncerAccessible(announcer);
  if (auto* gauge = dynamic_cast<Gauge*>(object)) return new GaugeAccessible(gauge);
  return nullptr;
}

void InstallAccessibleFactory() {
  [[maybe_unused]] static const bool installed = (QAccessible::installFactory(StaticControlAccessibleFactory), true);
}

}  // namespace

QImage& Canvas::Pixels() {
  const int scale = ArtScale();
  const QSize device = m_size * scale;
  if (m_pixels.isNull() || m_pixels.size() != device) {
    if (m_base.size() == device && m_base.devicePixelRatio() == scale) {
      m_pixels = m_base;
    } else {
      m_pixels = QImage(device, QImage::Format_RGB32);
      m_pixels.setDevicePixelRatio(scale);
      m_pixels.fill(m_background);
      if (!m_base.isNull()) QPainter(&m_pixels).drawImage(QPoint(0, 0), m_base);
    }
    m_base = QImage();
  }
  // Pixels shared with a picture become the canvas's own before they are drawn on.
  m_pixels.bits();
  return m_pixels;
}

bool Canvas::Cover(const QImage& picture) {
  const QSizeF size = picture.deviceIndependentSize();
  if (picture.format() != QImage::Format_RGB32 || picture.devicePixelRatio() != ArtScale() ||
      size.width() > m_size.width() || size.height() > m_size.height()) {
    return false;
  }
  // Only a picture of the whole area hides what was drawn before.
  const bool fresh = m_pixels.isNull() && m_base.isNull();
  if (size != QSizeF(m_size) && !fresh) return false;
  m_pixels = QImage();
  m_base = picture;
  return true;
}

void Canvas::PaintOn(QPainter& painter) const {
  if (!m_pixels.isNull()) {
    painter.drawImage(QPoint(0, 0), m_pixels);
    return;
  }
  painter.fillRect(QRect(QPoint(0, 0), m_size), m_background);
  if (!m_base.isNull()) painter.drawImage(QPoint(0, 0), m_base);
}

ClientArea::ClientArea(Canvas& canvas, QWidget* parent) : QWidget(parent), m_canvas(canvas) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  InstallAccessibleFactory();
}

QList<QWidget*> ClientArea::ReadingOrder() const {
  QList<QWidget*> controls;
  for (QObject* child : children()) {
    auto* widget = qobject_cast<QWidget*>(child);
    // What the window announces is spoken as it shows, not read among the controls.
    if (widget != nullptr && !widget->isWindow() && !widget->isHidden() && !dynamic_cast<Announcer*>(widget)) {
      controls.append(widget);
    }
  }
  // Controls of one row share a middle line; a label beside its box, a few
  // pixels lower or higher, is still read with it.
  constexpr int kRowSlack = 4;
  std::stable_sort(controls.begin(), controls.end(), [this](const QWidget* a, const QWidget* b) {
    const int rowA = a->geometry().center().y();
    const int rowB = b->geometry().center().y();
    if (std::abs(rowA - rowB) > kRowSlack) return rowA < rowB;
    return readsFromTheRight ? a->geometry().right() > b->geometry().right() : a->x() < b->x();
  });
  return controls;
}

void ClientArea::paintEvent(QPaintEvent*) {
  if (!m_painted) {
    m_painted = true;
    if (afterFirstPaint) QMetaObject::invokeMethod(this, afterFirstPaint, Qt::QueuedConnection);
  }
  QPainter painter(this);
  // The art is drawn for a whole scale at least the screen's: shown as it is
  // there, and scaled down smoothly on a screen of 125 % or 150 %.
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  m_canvas.PaintOn(painter);
}

Gauge::Gauge(QWidget* parent) : QWidget(parent) {
  InstallAccessibleFactory();
  setFocusPolicy(Qt::NoFocus);
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Gauge::Set(const QString& name, int value, int maximum, const QString& reading) {
  const bool renamed = name != accessibleName();
  const bool changed = reading != m_reading;
  m_value = value;
  m_maximum = maximum;
  m_reading = reading;
  if (renamed) setAccessibleName(name);
  if (changed && !renamed && QAccessible::isActive()) {
    // The reading is part of the name a screen reader keeps.
    QAccessibleEvent named(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&named);
    QAccessibleValueChangeEvent valued(this, value);
    QAccessible::updateAccessibility(&valued);
  }
}

Announcer::Announcer(QWidget* parent) : QWidget(parent) {
  InstallAccessibleFactory();
  setObjectName(QStringLiteral("announcement"));
  setFocusPolicy(Qt::NoFocus);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setGeometry(0, 0, 1, 1);
  hide();
}

void Announcer::Say(const QString& text) {
  m_text = text;
  // Screen readers speak a notification as it shows.
  hide();
  QAccessibleEvent named(this, QAccessible::NameChanged);
  QAccessible::updateAccessibility(&named);
  show();
  if (Heard()) Heard()(text);
}

std::function<void(const QString&)>& Announcer::Heard() {
  static std::function<void(const QString&)> heard;
  return heard;
}

StaticControl::StaticControl(bool notify, bool blackFrame, QWidget* parent)
    : QWidget(parent), m_notify(notify), m_blackFrame(blackFrame) {
  InstallAccessibleFactory();
  // Statics that do not report clicks let them through to what lies below.
  setAttribute(Qt::WA_TransparentForMouseEvents, !notify);
  if (notify) setCursor(Qt::PointingHandCursor);
}

void StaticControl::SetImage(const Bitmap& bitmap) {
  m_bitmap = bitmap;
  if (!bitmap.IsNull()) resize(bitmap.GetSize().width, bitmap.GetSize().height);
  update();
}

void StaticControl::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  const bool hasImage = !m_bitmap.IsNull();
  if (m_brush && (hasImage || !m_blackFrame)) painter.fillRect(rect(), ToQColor(*m_brush));
  if (hasImage) painter.drawImage(QPoint(0, 0), *ImageOf(m_bitmap));
  if (m_blackFrame) {
    // Filled, not stroked: a stroked one-pixel line lands half a pixel off on
    // a screen with two device pixels to each window pixel.
    const QRect r = rect();
    painter.fillRect(QRect(r.left(), r.top(), r.width(), 1), Qt::black);
    painter.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), Qt::black);
    painter.fillRect(QRect(r.left(), r.top(), 1, r.height()), Qt::black);
    painter.fillRect(QRect(r.right(), r.top(), 1, r.height()), Qt::black);
  }
  if (m_ring) {
    // A band in the ring's colour between two black lines, seen on light and dark pictures alike.
    constexpr int kEdge = 2;
    constexpr int kBand = 5;
    const QRect outer = rect().adjusted(kEdge, kEdge, -kEdge, -kEdge);
    const auto frame = [&painter](const QRect& r, int width, const QColor& colour) {
      painter.fillRect(QRect(r.left(), r.top(), r.width(), width), colour);
      painter.fillRect(QRect(r.left(), r.bottom() - width + 1, r.width(), width), colour);
      painter.fillRect(QRect(r.left(), r.top(), width, r.height()), colour);
      painter.fillRect(QRect(r.right() - width + 1, r.top(), width, r.height()), colour);
    };
    frame(outer, 1, Qt::black);
    frame(outer.adjusted(1, 1, -1, -1), kBand, ToQColor(*m_ring));
    frame(outer.adjusted(1 + kBand, 1 + kBand, -1 - kBand, -1 - kBand), 1, Qt::black);
  }
}

void StaticControl::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) m_pressed = true;
  event->accept();
}

void StaticControl::keyPressEvent(QKeyEvent* event) {
  const bool press = event->key() == Qt::Key_Space || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  // Only a click area the Tab key reaches is pressed by keys; the others leave them to their window.
  if (press && m_notify && (focusPolicy() & Qt::TabFocus) && clicked) {
    event->accept();
    clicked();
    return;
  }
  QWidget::keyPressEvent(event);
}

void StaticControl::mouseReleaseEvent(QMouseEvent* event) {
  const bool wasPressed = m_pressed;
  m_pressed = false;
  event->accept();
  if (wasPressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && clicked) {
    clicked();
  }
}

}  // namespace platform
