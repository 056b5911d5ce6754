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
// The window that owns a new dialog or message box, so that every window
// manager keeps it above its owner: the requested owner's window while it
// runs, else the innermost running window that is on screen and not
// minimised (the one that opened it); null when there is none.
QWidget* OwnerWindow(Dialog* requested);
// A window owned by one that stays on top stays on top too, or the window
// manager would put it under its owner.
Qt::WindowFlags InheritedLayer(const QWidget* owner);
// The window a new modal window owned by `owner` runs inside, as a part of
// it, or null when it gets a window of its own. What opens over a window
// without a frame (the board and its banners) is drawn inside it: no window
// manager or compositor can then put it under that window, send it elsewhere
// or give the keys to the window below while it is open.
QWidget* EmbeddingHost(QWidget* owner);
// Runs `dialog` modally inside `host`, centred over it, with the keys, while
// the host takes no input; `frame` draws a line around it for a dialog that
// has no frame of its own. The host's focus comes back after.
int RunInside(QDialog& dialog, QWidget* host, bool frame);
// Gives a window that runs inside another the desktop's colours, not those of
// the window it lies in (the board's black, say).
void KeepOwnPalette(QWidget& widget);
// The innermost dialog that runs, embedded or not; null when none does.
Dialog* InnermostDialog();
// Whether a program may ask for the focus for its window (not on Wayland,
// where that marks the window as wanting attention instead).
bool CanRequestFocus();
// The icon of a window whose program carries `iconPath` (an .ico file) and,
// beside it, its renderings as "<name>-<size>.png".
QIcon WindowIcon(const std::string& iconPath);
// Paints what is pending in every open window now.
void RepaintOpenWindows();
// Whether `event` is the program's own input: a key, a mouse button or the wheel.
bool IsInput(const QEvent& event);

}  // namespace platform
