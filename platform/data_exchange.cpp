// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/data_exchange.h"

#include <QLabel>
#include <QLineEdit>
#include <QLocale>

#include "platform/dialog_window.h"
#include "platform/services.h"
#include "platform/translation.h"

namespace platform {

// Carries one value per call between a dialog's fields and its controls, in the direction that
// saveAndValidate sets. After a failure the remaining calls return at once, so one pass shows at
// most one message and later fields keep their old values. Text notes its control's id for
// MinMaxInt, so a range check must directly follow the Text call whose number it checks.
void DataExchange::Text(int controlId, int& value) {
  if (m_failed) return;
  m_lastControl = controlId;
  auto* edit = qobject_cast<QLineEdit*>(m_window.Control(controlId));
  if (!saveAndValidate) {
    // In the language's own digits, as the screen reader says the number.
    const QString shown = QString::fromStdString(Number(value));
    if (edit)
      edit->setText(shown);
    else if (auto* label = qobject_cast<QLabel*>(m_window.Control(controlId)))
      label->setText(shown);
    return;
  }
  if (!edit) return;
  bool ok = false;
  const QString typed = edit->text().trimmed();
  int parsed = QLocale().toInt(typed, &ok);
  // Plain digits are tried when the locale's own reading fails. Empty text, letters and numbers
  // too large for an int fail both, and value is then left untouched.
  if (!ok) parsed = typed.toInt(&ok);
  if (!ok) {
    Fail(Tr("Dialogs", "Please enter an integer."), controlId);
    return;
  }
  value = parsed;
}

void DataExchange::Text(int controlId, std::string& value) {
  if (m_failed) return;
  m_lastControl = controlId;
  QWidget* w = m_window.Control(controlId);
  auto* edit = qobject_cast<QLineEdit*>(w);
  auto* label = qobject_cast<QLabel*>(w);
  if (!saveAndValidate) {
    const QString text = QString::fromStdString(value);
    if (edit) {
      edit->setText(text);
      // setText leaves the cursor at the end, which would scroll a long text away from its
      // beginning.
      edit->setCursorPosition(0);
    } else if (label) {
      label->setText(text);
    }
    return;
  }
  if (edit)
    value = edit->text().toStdString();
  else if (label)
    value = label->text().toStdString();
}

void DataExchange::MinMaxInt(int value, int minimum, int maximum) {
  // Text has already stored the number by now, so a refused 12 for a range of 1 to 10 remains in
  // the field.
  if (m_failed || !saveAndValidate) return;
  if (value < minimum || value > maximum) {
    Fail(Arg(Tr("Dialogs", "Please enter an integer between %1 and %2."), {Number(minimum), Number(maximum)}),
         m_lastControl);
  }
}

void DataExchange::Fail(const std::string& message, int controlId) {
  m_failed = true;
  Dialog& owner = m_window.Owner();
  MessageBox(&owner, message, ProgramTitle(), MB_OK | MB_ICONWARNING);
  if (QWidget* w = m_window.Control(controlId)) w->setFocus();
}

}  // namespace platform
