// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The Qt window behind a Dialog's modal run; used inside the layer only.

#include <map>
#include <memory>
#include <vector>

#include <QDialog>
#include <QImage>
#include <QPointer>

#include "platform/dialog.h"
#include "platform/timer_scheduler.h"
#include "platform/window_stack.h"

class QMenuBar;
class QAction;

namespace platform {

class Canvas;
class ClientArea;

// The property that carries a control's id on its widget.
inline constexpr char kControlIdProperty[] = "brindleControlId";

class DialogWindow final : public QDialog, public TimerTarget {
 public:
  // `host`: the window it runs inside, as a part of it, or null for a window of its own.
  DialogWindow(Dialog& owner, QWidget* parent, QWidget* host);
  ~DialogWindow() override;

  void Build();
  void ApplyColors();
  void RunModal();

  QWidget* Control(int id) const;
  // Puts control `id` at `pixels`, given as from the left: mirrored in a
  // window laid out from the right, unless the control keeps its place.
  void PlaceControl(int id, Rect pixels);
  // Where control `id` lies, as from the left.
  Rect ControlPlace(int id) const;
  Canvas& Surface() { return *m_canvas; }
  void RequestPaint(bool erase);
  void DispatchPaint();
  void RepaintNow();
  void SetCaptured(bool captured) { m_captured = captured; }
  bool Captured() const { return m_captured; }
  QAction* MenuAction(int command) const;
  QWidget* Client() const;
  Color Background() const { return m_background; }
  Dialog& Owner() { return m_owner; }
  // While a modal window runs inside this one, this one takes no clicks and no keys.
  void HoldInput(bool held) { m_inputHolds += held ? 1 : -1; }
  // A window that made way for others (minimised or hidden) owns none of them until it is back.
  void SetGaveWay(bool gaveWay) { m_gaveWay = gaveWay; }
  bool GaveWay() const { return m_gaveWay; }

  // The owner's template's texts on the window, its menus and its controls.
  void ApplyTexts();
  void TimerFired(int id) override;
  void Announce(const QString& text);
  void DescribeGauge(Rect area, const std::string& name, int value, int maximum, const std::string& reading);

 protected:
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  int ControlIdOf(QObject* object) const;
  // Whether `widget` moves to the mirrored place when the window is laid out from the right.
  bool Mirrors(const QWidget* widget) const;
  QRect Placed(const QWidget* widget, Rect pixels) const;
  // Lays the controls out again after the window's direction changed.
  void FollowDirection();
  // The template's controls on the client area, the first on top.
  void BuildControls();
  void BuildMenu();
  void Watch(QWidget* widget);

  Dialog& m_owner;
  ClientArea* m_client = nullptr;
  QMenuBar* m_menuBar = nullptr;
  std::map<int, QWidget*> m_controls;
  std::vector<QWidget*> m_mirroring;  // the controls that move to the mirrored place from the right
  bool m_fromTheRight = false;        // how the controls lie now
  std::map<int, QAction*> m_menuActions;
  std::unique_ptr<Canvas> m_canvas;
  Color m_background;
  bool m_paintPending = false;
  bool m_erasePending = false;
  bool m_paintPosted = false;
  bool m_captured = false;
  bool m_embedded = false;
  bool m_gaveWay = false;
  int m_inputHolds = 0;
  QPointer<class Announcer> m_announcer;
  QPointer<class Gauge> m_gauge;
  QString m_announcementDue;  // said when the window shows
};

// The window behind a dialog while it runs; null otherwise.
DialogWindow* WindowOf(Dialog& dialog);
// The icon of a window whose program carries `iconPath` (an .ico file) and,
// beside it, its renderings as "<name>-<size>.png".
QIcon WindowIcon(const std::string& iconPath);
// Whether `event` is the program's own input: a key, a mouse button or the wheel.
bool IsInput(const QEvent& event);

}  // namespace platform
