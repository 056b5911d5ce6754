// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Widgets that stand for the template's static controls; inside the layer only.

#include <functional>
#include <optional>

#include <QColor>
#include <QImage>
#include <QSize>
#include <QWidget>

#include "platform/bitmap.h"
#include "platform/geometry.h"

class QPainter;

namespace platform {

// The painted surface of a client area: its background until something is
// drawn, its pixels made only then. A picture drawn first at the top-left
// corner is shown as it is, over the background, shared rather than copied
// until something else is drawn.
class Canvas {
 public:
  Canvas(QSize size, QColor background) : m_size(size), m_background(background) {}

  QSize Size() const { return m_size; }
  void SetBackground(QColor background) { m_background = background; }
  // Back to the background alone.
  void Erase() {
    m_pixels = QImage();
    m_base = QImage();
  }
  // The pixels to draw on.
  QImage& Pixels();
  // Shows `picture` at the top-left corner over the background, when nothing
  // else has been drawn or it covers the whole area; false otherwise.
  bool Cover(const QImage& picture);
  void PaintOn(QPainter& painter) const;

 private:
  QSize m_size;
  QColor m_background;
  QImage m_pixels;  // null: the background and m_base
  QImage m_base;    // a picture at the top-left corner, shared
};

// The client area under the menu bar: shows the painted surface. Screen
// readers find its controls in reading order, rows top to bottom and each row
// left to right, and only those on screen.
class ClientArea final : public QWidget {
 public:
  ClientArea(Canvas& canvas, QWidget* parent);

  // The controls a screen reader finds, in the order it reads them.
  QList<QWidget*> ReadingOrder() const;

  // Runs once, soon after the area's first paint: work the window can show without.
  std::function<void()> afterFirstPaint;
  // Whether its rows read from the right, as its controls are laid out.
  bool readsFromTheRight = false;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  Canvas& m_canvas;
  bool m_painted = false;
};

// What a window says to screen readers without moving the keyboard's focus:
// a notification, shown anew with each text. It takes no room, clicks or keys.
class Announcer final : public QWidget {
 public:
  explicit Announcer(QWidget* parent);

  void Say(const QString& text);
  const QString& Text() const { return m_text; }

  // Called with each text said, as a screen reader hears it (tests listen here).
  static std::function<void(const QString&)>& Heard();

 private:
  QString m_text;
};

// A part of a window that the window draws itself (a clock, say), as screen
// readers find it: a text with a value between 0 and a maximum, named with
// how that value reads ("Time left: 35 seconds"). It takes no clicks or keys.
class Gauge final : public QWidget {
 public:
  explicit Gauge(QWidget* parent);

  // Tells screen readers of the change only when the reading changes.
  void Set(const QString& name, int value, int maximum, const QString& reading);
  int Value() const { return m_value; }
  int Maximum() const { return m_maximum; }
  const QString& Reading() const { return m_reading; }

 private:
  int m_value = 0;
  int m_maximum = 0;
  QString m_reading;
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
    if (ring == m_ring) return;
    m_ring = ring;
    update();
  }
  std::optional<Color> Ring() const { return m_ring; }
  std::function<void()> clicked;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  // The keyboard's place is shown by the ring the dialog sets, so taking or
  // losing the focus changes nothing on screen: no repaint.
  void focusInEvent(QFocusEvent*) override {}
  void focusOutEvent(QFocusEvent*) override {}

 private:
  Bitmap m_bitmap;
  std::optional<Color> m_brush;
  std::optional<Color> m_ring;
  bool m_notify;
  bool m_blackFrame;
  bool m_pressed = false;
};

}  // namespace platform
