// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Message boxes over the window that asked for them.

#include "platform/services.h"

#include <QFontMetrics>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

#include "platform/dialog.h"
#include "platform/dialog_template.h"
#include "platform/fitting_label.h"
#include "platform/window_stack.h"

namespace platform {

namespace {

// Shows a message box through QMessageBox and maps the button pressed to an ID code. MessageBox
// packs its arguments into a request and hands it to whichever service ServiceInPlace points at,
// by default the Qt one here. Show then runs the box in one of two ways: inside the host widget
// when EmbeddingHost finds one for the owner's window, otherwise as an application-modal window of
// its own.
class QtMessageBoxes final : public MessageBoxes {
 public:
  int Show(const MessageBoxRequest& request) override {
    QWidget* parent = OwnerWindow(request.owner);
    QWidget* host = EmbeddingHost(parent);
    QMessageBox box(parent);
    if (host == nullptr) box.setWindowFlags(box.windowFlags() | InheritedLayer(parent));
    box.setWindowTitle(QString::fromStdString(request.caption));
    box.setText(QString::fromStdString(request.text));
    // The box measures its words by its font's lines alone: room for taller lent glyphs (Chinese)
    // and for letters whose tails reach below the line (Arabic).
    if (auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
      const QMargins room = RoomForLentGlyphs(label->text(), label->font());
      label->setContentsMargins(room + QMargins(0, 0, 0, QFontMetrics(label->font()).descent()));
    }
    // Icon and button choices share one number, so each is masked out and compared whole: flags
    // 0x24 give 0x20 here and 0x04 in the button test below.
    switch (request.flags & 0xF0) {
      case MB_ICONERROR: box.setIcon(QMessageBox::Critical); break;
      case MB_ICONQUESTION: box.setIcon(QMessageBox::Question); break;
      case MB_ICONWARNING: box.setIcon(QMessageBox::Warning); break;
      case MB_ICONINFORMATION: box.setIcon(QMessageBox::Information); break;
      default: box.setIcon(QMessageBox::NoIcon); break;
    }
    if ((request.flags & MB_SYSTEMMODAL) && host == nullptr) box.setWindowFlag(Qt::WindowStaysOnTopHint);
    const bool yesNo = (request.flags & 0x0F) == MB_YESNO;
    if (yesNo) {
      box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
      box.setDefaultButton(QMessageBox::Yes);
      box.setEscapeButton(QMessageBox::No);
    } else {
      box.setStandardButtons(QMessageBox::Ok);
      box.setDefaultButton(QMessageBox::Ok);
    }
    int answer = 0;
    if (host != nullptr) {
      KeepOwnPalette(box);
      box.defaultButton()->setFocus();
      answer = RunInside(box, host, true);
    } else {
      box.setWindowModality(Qt::ApplicationModal);
      answer = box.exec();
    }
    // An OK box reports IDOK however it was closed; a Yes/No box counts every result but Yes,
    // Escape included, as IDNO.
    if (!yesNo) return IDOK;
    return answer == QMessageBox::Yes ? IDYES : IDNO;
  }
};

}  // namespace

// Returns the pointer by reference, so assigning through it swaps the service for later MessageBox
// calls. The pointer owns nothing: a replacement must outlive its use.
template <>
MessageBoxes*& ServiceInPlace<MessageBoxes>() {
  static QtMessageBoxes real;
  static MessageBoxes* current = &real;
  return current;
}

int MessageBox(Dialog* owner, const std::string& text, const std::string& caption, unsigned flags) {
  return ServiceInPlace<MessageBoxes>()->Show(MessageBoxRequest{owner, text, caption, flags});
}

}  // namespace platform
