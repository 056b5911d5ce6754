#include "platform/controls.h"

#include <QAccessible>
#include <QAccessibleWidget>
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

// Qt's accessibility cache owns what this returns and deletes it with the control.
QAccessibleInterface* StaticControlAccessibleFactory(const QString&, QObject* object) {
  auto* control = dynamic_cast<StaticControl*>(object);
  return control != nullptr ? new StaticControlAccessible(control) : nullptr;
}

}  // namespace

void ClientArea::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // Whole-pixel scaling on dense screens keeps the art sharp.
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
  painter.drawImage(QRect(0, 0, m_canvas.width(), m_canvas.height()), m_canvas);
}

StaticControl::StaticControl(bool notify, bool blackFrame, QWidget* parent)
    : QWidget(parent), m_notify(notify), m_blackFrame(blackFrame) {
  [[maybe_unused]] static const bool describedToScreenReaders =
      (QAccessible::installFactory(StaticControlAccessibleFactory), true);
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
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
  const bool hasImage = !m_bitmap.IsNull();
  if (m_brush && (hasImage || !m_blackFrame)) painter.fillRect(rect(), ToQColor(*m_brush));
  if (hasImage) {
    const QImage& image = *ImageOf(m_bitmap);
    painter.drawImage(QRect(0, 0, image.width(), image.height()), image);
  }
  if (m_blackFrame) {
    // Filled, not stroked: a stroked one-pixel line lands half a pixel off on
    // a screen with two device pixels to each window pixel.
    const QRect r = rect();
    painter.fillRect(QRect(r.left(), r.top(), r.width(), 1), Qt::black);
    painter.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), Qt::black);
    painter.fillRect(QRect(r.left(), r.top(), 1, r.height()), Qt::black);
    painter.fillRect(QRect(r.right(), r.top(), 1, r.height()), Qt::black);
  }
}

void StaticControl::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) m_pressed = true;
  event->accept();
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
