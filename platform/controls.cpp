#include "platform/controls.h"

#include <QMouseEvent>
#include <QPainter>

#include "platform/qt_bridge.h"

namespace platform {

void ClientArea::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // Whole-pixel scaling on dense screens keeps the art sharp.
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
  painter.drawImage(QRect(0, 0, m_canvas.width(), m_canvas.height()), m_canvas);
}

StaticControl::StaticControl(bool notify, bool blackFrame, QWidget* parent)
    : QWidget(parent), m_blackFrame(blackFrame) {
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
    painter.setPen(Qt::black);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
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
