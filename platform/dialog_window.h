#pragma once

// The Qt window behind a Dialog's modal run; used inside the layer only.

#include <map>
#include <memory>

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

class DialogWindow final : public QDialog, public TimerTarget {
 public:
  DialogWindow(Dialog& owner, QWidget* parent);
  ~DialogWindow() override;

  void Build();
  void ApplyColors();
  void RunModal();

  QWidget* Control(int id) const;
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

  void TimerFired(int id) override;

 protected:
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  int ControlIdOf(QObject* object) const;
  void BuildMenu();
  void Watch(QWidget* widget);

  Dialog& m_owner;
  ClientArea* m_client = nullptr;
  QMenuBar* m_menuBar = nullptr;
  std::map<int, QWidget*> m_controls;
  std::map<int, QAction*> m_menuActions;
  std::unique_ptr<Canvas> m_canvas;
  Color m_background;
  bool m_paintPending = false;
  bool m_erasePending = false;
  bool m_paintPosted = false;
  bool m_captured = false;
};

// The window behind a dialog while it runs; null otherwise.
QWidget* WindowOf(Dialog& dialog);
// The window that owns a new dialog or message box, so that every window
// manager keeps it above its owner: the requested owner's window while it
// runs, else the innermost running window that is on screen and not
// minimised (the one that opened it); null when there is none.
QWidget* OwnerWindow(Dialog* requested);
// A window owned by one that stays on top stays on top too, or the window
// manager would put it under its owner.
Qt::WindowFlags InheritedLayer(const QWidget* owner);
DialogWindow* WindowHandle(Dialog& dialog);

}  // namespace platform
