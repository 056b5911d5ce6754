#pragma once

// Widgets that stand for the template's static controls; inside the layer only.

#include <functional>

#include <QImage>
#include <QWidget>

#include "platform/bitmap.h"
#include "platform/geometry.h"

namespace platform {

// The client area under the menu bar: shows the painted surface.
class ClientArea final : public QWidget {
 public:
  ClientArea(QImage& canvas, QWidget* parent) : QWidget(parent), m_canvas(canvas) {
    setAttribute(Qt::WA_OpaquePaintEvent);
  }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QImage& m_canvas;
};

// A static frame, picture or text area that reports clicks when asked to.
class StaticControl final : public QWidget {
 public:
  StaticControl(bool notify, bool blackFrame, QWidget* parent);

  void SetImage(const Bitmap& bitmap);
  const Bitmap& Image() const { return m_bitmap; }
  // Whether clicks are reported: a button to a screen reader, else a picture.
  bool Notifies() const { return m_notify; }
  void SetBrush(std::optional<Color> brush) {
    m_brush = brush;
    update();
  }
  std::function<void()> clicked;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  Bitmap m_bitmap;
  std::optional<Color> m_brush;
  bool m_notify;
  bool m_blackFrame;
  bool m_pressed = false;
};

}  // namespace platform
