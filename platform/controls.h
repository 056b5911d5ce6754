#pragma once

// Widgets that stand for the template's static controls; inside the layer only.

#include <functional>

#include <QImage>
#include <QWidget>

#include "platform/bitmap.h"
#include "platform/geometry.h"

namespace platform {

// The client area under the menu bar: shows the painted surface. Screen
// readers find its controls in reading order, rows top to bottom and each row
// left to right, and only those on screen.
class ClientArea final : public QWidget {
 public:
  ClientArea(QImage& canvas, QWidget* parent);

  // The controls a screen reader finds, in the order it reads them.
  QList<QWidget*> ReadingOrder() const;

  // Runs once, soon after the area's first paint: work the window can show without.
  std::function<void()> afterFirstPaint;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QImage& m_canvas;
  bool m_painted = false;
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
  // A ring inside the edge that shows where the keyboard is; none hides it.
  void SetRing(std::optional<Color> ring) {
    m_ring = ring;
    update();
  }
  std::optional<Color> Ring() const { return m_ring; }
  std::function<void()> clicked;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  Bitmap m_bitmap;
  std::optional<Color> m_brush;
  std::optional<Color> m_ring;
  bool m_notify;
  bool m_blackFrame;
  bool m_pressed = false;
};

}  // namespace platform
