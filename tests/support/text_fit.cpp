// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/text_fit.h"

#include <QFontMetrics>

#include "platform/fitting_label.h"
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>

namespace testsupport {

namespace {

// Measures the texts a window shows against the room their boxes leave them and lists those that
// do not fit. CutTexts walks the window and its descendants, picks a measuring helper by widget
// type and gets back a pair: the size needed first, the room second. A text too large in either
// direction becomes an entry, named by its widget's class and top left corner in window
// coordinates. Describe turns the entries into text for a failure message.
QString Where(const QWidget* widget, const QWidget* window) {
  const QPoint at = widget->mapTo(window, QPoint(0, 0));
  return QString("%1 at %2,%3").arg(widget->metaObject()->className()).arg(at.x()).arg(at.y());
}

// The room a label's text needs and has, as QLabel draws plain text.
std::pair<QSize, QSize> LabelRoom(const QLabel* label) {
  QRect box = label->contentsRect();
  const int margin = label->margin();
  box.adjust(margin, margin, -margin, -margin);
  // The width left after frame and margin is also the width at which a wrapping label breaks its
  // lines, so the box is shrunk before the text is measured.
  return {platform::NeededTextSize(label->text(), label->font(), box.width(), label->wordWrap()), box.size()};
}

// A push button's text against the room its style keeps for the text.
std::pair<QSize, QSize> ButtonRoom(const QPushButton* button) {
  QStyleOptionButton option;
  option.initFrom(button);
  option.text = button->text();
  option.features = button->isDefault() ? QStyleOptionButton::DefaultButton : QStyleOptionButton::None;
  const QRect box = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
  // Measured with mnemonics shown, so the ampersand before a shortcut letter adds no width:
  // "&Open" counts as "Open".
  return {QFontMetrics(button->font()).size(Qt::TextShowMnemonic, button->text()), box.size()};
}

// A read-only box's text against the room inside its frame and margins.
std::pair<QSize, QSize> LineRoom(const QLineEdit* edit) {
  QStyleOptionFrame option;
  option.initFrom(edit);
  option.lineWidth = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit) : 0;
  QRect box = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
  const QMargins margins = edit->textMargins();
  constexpr int kSideMargin = 2;  // what the box keeps on each side of its text
  box.adjust(margins.left() + kSideMargin, margins.top(), -margins.right() - kSideMargin, -margins.bottom());
  const QFontMetrics metrics(edit->font());
  return {QSize(metrics.horizontalAdvance(edit->text()), metrics.height()), box.size()};
}

}  // namespace

std::vector<CutText> CutTexts(QWidget* window) {
  std::vector<CutText> cut;
  QList<QWidget*> widgets = window->findChildren<QWidget*>();
  // findChildren gives the descendants without the window itself, which may be a label or a button
  // too.
  widgets.prepend(window);
  for (QWidget* widget : widgets) {
    if (!widget->isVisibleTo(window) && widget != window) continue;
    std::pair<QSize, QSize> room;
    QString text;
    // A label showing a pixmap fails this test and both casts below, and so is passed over.
    if (auto* label = qobject_cast<QLabel*>(widget); label != nullptr && label->pixmap().isNull()) {
      room = LabelRoom(label);
      text = label->text();
    } else if (auto* button = qobject_cast<QPushButton*>(widget)) {
      room = ButtonRoom(button);
      text = button->text();
    } else if (auto* edit = qobject_cast<QLineEdit*>(widget); edit != nullptr && edit->isReadOnly()) {
      room = LineRoom(edit);
      text = edit->text();
    } else {
      continue;
    }
    if (text.isEmpty()) continue;
    const auto [needed, box] = room;
    // Too little room in one direction is enough: 120x16 in a box of 118x20 is cut, while 118x20
    // in the same box fits.
    if (needed.width() > box.width() || needed.height() > box.height()) {
      cut.push_back({Where(widget, window), text, needed, box});
    }
  }
  return cut;
}

std::string Describe(const std::vector<CutText>& cut) {
  QString lines;
  for (const CutText& text : cut) {
    lines += QString("%1: \"%2\" needs %3x%4, has %5x%6\n")
                 .arg(text.widget, text.text)
                 .arg(text.needed.width())
                 .arg(text.needed.height())
                 .arg(text.box.width())
                 .arg(text.box.height());
  }
  return lines.toStdString();
}

}  // namespace testsupport
