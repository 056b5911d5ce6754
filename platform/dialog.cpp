// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/dialog.h"

#include <map>
#include <memory>
#include <string>
#include <utility>

#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>

#include "platform/controls.h"
#include "platform/data_exchange.h"
#include "platform/dialog_window.h"
#include "platform/qt_bridge.h"
#include "platform/translation.h"
#include "platform/tree_widget.h"
#include "platform/window_stack.h"

namespace platform {

// Runs a template as a modal window, and lets the same object run again later. DoModal builds the
// DialogWindow, lets OnInitDialog fill it, runs it and destroys it; EndDialog records the result
// that DoModal hands back. Between runs m_window is null, so methods that reach the window test it
// first and otherwise do nothing or give an empty answer. Menu checks, the icon path and the
// template stay in the object and serve the next window. Commands and the Enter and Escape keys
// meet in DispatchCommand, where OnCommand chooses before OnOK or OnCancel.
Dialog::Dialog(const DialogTemplate& dialogTemplate, Dialog* parent) : m_template(dialogTemplate), m_parent(parent) {}

Dialog::~Dialog() = default;

int Dialog::DoModal() {
  // One object has one window: a nested call on a running dialog gets -1 and leaves the run as it
  // is.
  if (m_window) return -1;
  m_ended = false;
  // The answer for a run that finishes without EndDialog.
  m_result = IDCANCEL;
  QWidget* owner = OwnerWindow(m_parent);
  QWidget* host = (m_template.style & kCaption) ? nullptr : EmbeddingHost(owner);
  m_window = std::make_unique<DialogWindow>(*this, owner, host);
  m_window->Build();
  if (!m_iconPath.empty()) {
    // Reading every size of the icon takes as long as the rest of the window: it comes once the window shows.
    DialogWindow* window = m_window.get();
    // The cast is unchecked, so Client() has to be a ClientArea. The callback holds its own copy
    // of the path and a plain pointer to the window that owns the area.
    static_cast<ClientArea*>(window->Client())->afterFirstPaint = [window, path = m_iconPath] {
      window->setWindowIcon(WindowIcon(path));
    };
  }
  for (const auto& [command, checked] : m_menuChecks) {
    if (QAction* action = m_window->MenuAction(command)) {
      action->setCheckable(true);
      action->setChecked(checked);
    }
  }
  OnInitDialog();
  if (m_window) m_window->ApplyColors();
  // OnInitDialog may already have called EndDialog. The window then never enters RunModal, and the
  // code given there is still returned.
  if (!m_ended) {
    Invalidate(true);
    m_window->RunModal();
  }
  const int result = m_result;
  m_window.reset();
  return result;
}

void Dialog::EndDialog(int result) {
  // The first result wins: EndDialog(IDOK) followed by EndDialog(IDCANCEL) returns IDOK. A call
  // between runs has no lasting effect, as DoModal resets both fields.
  if (m_ended) return;
  // Set before the timers stop and done runs, so that whatever these set off finds the dialog
  // ended: SetTimer, SendCommand and SendInput refuse from here on. The window object itself lives
  // until DoModal resets it.
  m_ended = true;
  m_result = result;
  if (m_window) {
    TimerScheduler::Instance().StopAll(m_window.get());
    m_window->done(result);
  }
}

bool Dialog::IsOpen() const { return m_window != nullptr && !m_ended; }

bool Dialog::UpdateData(bool saveAndValidate) {
  if (!m_window) return false;
  // Each pass has its own DataExchange, so an earlier refusal does not block the next try. Fields
  // read before a refusal keep their new values.
  DataExchange dx(*m_window, saveAndValidate);
  DoDataExchange(dx);
  return !dx.Failed();
}

bool Dialog::SetTimer(int id, int periodMs) {
  if (!m_window || m_ended) return false;
  TimerScheduler::Instance().Start(m_window.get(), id, periodMs);
  return true;
}

void Dialog::KillTimer(int id) {
  if (m_window) TimerScheduler::Instance().Stop(m_window.get(), id);
}

void Dialog::Invalidate(bool erase) {
  if (m_window) m_window->RequestPaint(erase);
}

void Dialog::UpdateWindow() {
  if (m_window) m_window->RepaintNow();
}

void Dialog::ShowControl(int id, bool show) {
  if (QWidget* w = m_window ? m_window->Control(id) : nullptr) w->setVisible(show);
}

bool Dialog::IsControlVisible(int id) const {
  QWidget* w = m_window ? m_window->Control(id) : nullptr;
  // isHidden asks about the control's own state. isVisible would also be false for a shown control
  // while its window is not on screen, as during OnInitDialog.
  return w && !w->isHidden();
}

void Dialog::SetControlPos(int id, Rect pixels, bool show) {
  QWidget* w = m_window ? m_window->Control(id) : nullptr;
  if (!w) return;
  m_window->PlaceControl(id, pixels);
  // A false `show` leaves the visibility alone; it does not hide the control.
  if (show) w->show();
}

Rect Dialog::GetControlRect(int id) const { return m_window ? m_window->ControlPlace(id) : Rect{}; }

void Dialog::SetControlImage(int id, const Bitmap& bitmap) {
  // StaticControl declares no Q_OBJECT, so qobject_cast cannot pick it out. dynamic_cast gives
  // null both for a missing control and for one of another kind, and the call then does nothing.
  if (auto* control = dynamic_cast<StaticControl*>(m_window ? m_window->Control(id) : nullptr)) {
    control->SetImage(bitmap);
  }
}

void Dialog::SetControlText(int id, const std::string& text) {
  QWidget* w = m_window ? m_window->Control(id) : nullptr;
  if (auto* edit = qobject_cast<QLineEdit*>(w)) {
    edit->setText(QString::fromStdString(text));
    edit->setCursorPosition(0);
  } else if (auto* label = qobject_cast<QLabel*>(w)) {
    label->setText(QString::fromStdString(text));
  } else if (auto* button = qobject_cast<QPushButton*>(w)) {
    button->setText(QString::fromStdString(text));
  }
}

std::string Dialog::GetControlText(int id) const {
  QWidget* w = m_window ? m_window->Control(id) : nullptr;
  if (auto* edit = qobject_cast<QLineEdit*>(w)) return edit->text().toStdString();
  if (auto* label = qobject_cast<QLabel*>(w)) return label->text().toStdString();
  if (auto* button = qobject_cast<QPushButton*>(w)) return button->text().toStdString();
  return {};
}

void Dialog::SetFocus(int id) {
  if (QWidget* w = m_window ? m_window->Control(id) : nullptr) w->setFocus(Qt::OtherFocusReason);
}

void Dialog::SelectControlText(int id) {
  if (auto* edit = qobject_cast<QLineEdit*>(m_window ? m_window->Control(id) : nullptr)) edit->selectAll();
}

void Dialog::SetControlRing(int id, std::optional<Color> ring) {
  if (auto* control = dynamic_cast<StaticControl*>(m_window ? m_window->Control(id) : nullptr)) {
    control->SetRing(ring);
  }
}

void Dialog::DescribeGauge(Rect area, const std::string& name, int value, int maximum, const std::string& reading) {
  if (m_window) m_window->DescribeGauge(area, name, value, maximum, reading);
}

TreeControl* Dialog::GetTreeControl(int id) {
  // The tree belongs to the window, so the pointer must not be kept beyond the run.
  return dynamic_cast<TreeWidget*>(m_window ? m_window->Control(id) : nullptr);
}

void Dialog::SetControlAccessibleName(int id, const std::string& name) {
  if (QWidget* w = m_window ? m_window->Control(id) : nullptr) w->setAccessibleName(QString::fromStdString(name));
}

void Dialog::Announce(const std::string& text) {
  if (m_window) m_window->Announce(QString::fromStdString(text));
}

void Dialog::SetAccessibleDescription(const std::string& text) {
  if (m_window) m_window->setAccessibleDescription(QString::fromStdString(text));
}

void Dialog::SetAccessibleName(const std::string& name) {
  if (!m_window) return;
  m_window->setAccessibleName(QString::fromStdString(name));
  m_window->Client()->setAccessibleName(QString::fromStdString(name));
}

void Dialog::SetCapture() {
  if (m_window) m_window->SetCaptured(true);
}
void Dialog::ReleaseCapture() {
  if (m_window) m_window->SetCaptured(false);
}
bool Dialog::HasCapture() const { return m_window && m_window->Captured(); }

void Dialog::Minimize() {
  if (!m_window) return;
  // Hidden rather than minimised: some desktops ignore a program's minimising
  // (sway), some undo it at once, and on Wayland no program can bring back a
  // minimised window. Hidden as a widget, not as a dialog, which would end its run.
  m_window->SetGaveWay(true);
  m_window->QWidget::setVisible(false);
}

void Dialog::Restore() {
  if (!m_window) return;
  m_window->SetGaveWay(false);
  // The base class's setVisible is called here as in Minimize, so the dialog's own version is
  // bypassed both ways and the modal run goes on.
  m_window->QWidget::setVisible(true);
  m_window->raise();
  // Shown anew, a window gets the focus from a Wayland compositor; asking for
  // it as well would only mark the window as wanting attention there.
  if (CanRequestFocus()) m_window->activateWindow();
}

// Minimize only hides the window, which isMinimized does not report; GaveWay covers that case.
bool Dialog::IsIconic() const { return m_window && (m_window->isMinimized() || m_window->GaveWay()); }

const DialogTemplate& TemplateInLanguageInUse(int id, DialogTemplate (*make)()) {
  // One entry for each language and id, made on first use: the same id in two languages gives two
  // templates. Entries are not erased and map nodes do not move, so the returned references stay
  // valid. For a key already present `make` is not called, so an id must stand for one template
  // only.
  static std::map<std::pair<std::string, int>, DialogTemplate> made;
  std::pair<std::string, int> key{LanguageInUse(), id};
  auto found = made.find(key);
  if (found == made.end()) found = made.emplace(std::move(key), make()).first;
  return found->second;
}

void Dialog::Retranslate(const DialogTemplate& texts) {
  m_template = texts;
  if (!m_window) return;
  m_window->ApplyTexts();
  // CheckMenuItem writes to the map being walked. Its key is already there, so nothing is inserted
  // and the loop's iterator stays valid.
  for (const auto& [command, checked] : m_menuChecks) CheckMenuItem(command, checked);
}

void Dialog::CheckMenuItem(int command, bool checked) {
  // Recorded even without a window; DoModal puts it on the next window's menu.
  m_menuChecks[command] = checked;
  if (QAction* action = m_window ? m_window->MenuAction(command) : nullptr) {
    action->setCheckable(true);
    action->setChecked(checked);
  }
}

bool Dialog::IsMenuItemChecked(int command) const {
  auto it = m_menuChecks.find(command);
  return it != m_menuChecks.end() && it->second;
}

void Dialog::SetIconResource(const std::string& resourcePath) {
  m_iconPath = resourcePath;
  if (m_window) m_window->setWindowIcon(WindowIcon(resourcePath));
}

void Dialog::SendCommand(int id) {
  if (m_window && !m_ended) DispatchCommand(id);
}

void Dialog::SendInput(const InputMessage& message) {
  if (!m_window || m_ended) return;
  HandleInput(message, PreTranslateMessage(message));
}

Bitmap Dialog::Snapshot() const {
  if (!m_window) return {};
  m_window->DispatchPaint();
  return BitmapFromImage(m_window->Client()->grab().toImage().convertToFormat(QImage::Format_RGB32));
}

bool Dialog::OnInitDialog() {
  // Fills the controls from the fields, so an override that does not call this has to do it
  // itself. DoModal ignores the returned value.
  UpdateData(false);
  return true;
}

void Dialog::OnOK() {
  // A refused value keeps the dialog open, with the focus on the control that Fail chose.
  if (!UpdateData(true)) return;
  EndDialog(IDOK);
}

// No data exchange takes place, so the fields keep what they held before.
void Dialog::OnCancel() { EndDialog(IDCANCEL); }

void Dialog::DoDataExchange(DataExchange&) {}
void Dialog::OnPaint(PaintContext&) {}
bool Dialog::OnCtlColor(ControlColors&, int) { return false; }
void Dialog::OnTimer(int) {}
bool Dialog::OnCommand(int) { return false; }
FilterResult Dialog::PreTranslateMessage(const InputMessage&) { return FilterResult::Translate; }
void Dialog::OnTreeItemExpanded(int, TreeItem, bool) {}

void Dialog::DispatchCommand(int id) {
  // An override that returns true for IDOK or IDCANCEL takes over the closing as well, since OnOK
  // and OnCancel are then skipped. Other ids that nobody handles are dropped.
  if (OnCommand(id)) return;
  if (id == IDOK) {
    OnOK();
  } else if (id == IDCANCEL) {
    OnCancel();
  }
}

void Dialog::HandleInput(const InputMessage& message, FilterResult result) {
  // PassOn and Discard both end here; only a key press marked Translate can become a command.
  if (result != FilterResult::Translate || message.kind != InputMessage::Kind::KeyDown) return;
  if (message.key == InputMessage::kEscape) {
    DispatchCommand(IDCANCEL);
  } else if (message.key == InputMessage::kReturn) {
    // Enter presses the focused button, else the default button, else OK.
    int command = IDOK;
    QWidget* focus = m_window ? m_window->focusWidget() : nullptr;
    if (auto* button = qobject_cast<QPushButton*>(focus)) {
      // A button without the property gives 0, which is offered to OnCommand and otherwise has no
      // effect.
      command = button->property(kControlIdProperty).toInt();
    } else {
      for (const ControlTemplate& c : m_template.controls) {
        // The loop runs to the end, so the last default button wins: with ids 5 and 9 in that
        // order, Enter sends 9. With none, IDOK stands.
        if (c.kind == ControlKind::DefPushButton) command = c.id;
      }
    }
    DispatchCommand(command);
  }
}

}  // namespace platform
