// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/window_stack.h"

#include <algorithm>
#include <vector>

#include <QApplication>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QWheelEvent>

#include "platform/dialog.h"
#include "platform/dialog_template.h"
#include "platform/dialog_window.h"

namespace platform {

namespace {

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

}  // namespace

std::vector<DialogWindow*>& OpenWindows() {
  static std::vector<DialogWindow*> windows;
  return windows;
}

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

Qt::WindowFlags InheritedLayer(const QWidget* owner) {
  if (owner != nullptr && owner->window()->windowFlags().testFlag(Qt::WindowStaysOnTopHint)) {
    return Qt::WindowStaysOnTopHint;
  }
  return {};
}

QWidget* EmbeddingHost(QWidget* owner) {
  auto* window = owner != nullptr ? dynamic_cast<DialogWindow*>(owner->window()) : nullptr;
  return window != nullptr && !(window->Owner().Template().style & kCaption) ? window : nullptr;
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

Dialog* InnermostDialog() {
  const std::vector<DialogWindow*>& windows = OpenWindows();
  for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
    if ((*it)->isVisible() && !(*it)->Owner().m_ended) return &(*it)->Owner();
  }
  return nullptr;
}

bool CanRequestFocus() { return !QGuiApplication::platformName().startsWith(QStringLiteral("wayland")); }

void RepaintOpenWindows() {
  // Copy: painting may open or close windows.
  const std::vector<DialogWindow*> windows = OpenWindows();
  for (DialogWindow* window : windows) {
    if (std::find(OpenWindows().begin(), OpenWindows().end(), window) != OpenWindows().end()) window->RepaintNow();
  }
}

}  // namespace platform
