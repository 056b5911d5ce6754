// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/fitting_label.h"

#include <QEvent>
#include <QFontMetrics>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

}  // namespace

QSize NeededTextSize(const QString& text, const QFont& font, int width, bool wrap) {
  QString lines = text;
  lines.replace(QLatin1Char('\n'), QChar::LineSeparator);
  QTextLayout layout(lines, font);
  QTextOption option;
  option.setWrapMode(wrap ? QTextOption::WordWrap : QTextOption::NoWrap);
  layout.setTextOption(option);
  qreal widest = 0;
  qreal height = 0;
  layout.beginLayout();
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    if (wrap) line.setLineWidth(width);
    widest = std::max(widest, line.naturalTextWidth());
    height += line.height();
  }
  layout.endLayout();
  return QSize(int(std::ceil(widest)), int(std::ceil(height)));
}

namespace {

bool Fits(const QLabel& label, const QFont& font) {
  const QRect box = label.contentsRect();
  const QSize needed = NeededTextSize(label.text(), font, box.width(), label.wordWrap());
  return needed.width() <= box.width() && needed.height() <= box.height();
}

}  // namespace

FittingLabel::FittingLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {}

void FittingLabel::showEvent(QShowEvent* event) {
  Fit();
  QLabel::showEvent(event);
}

void FittingLabel::resizeEvent(QResizeEvent* event) {
  QLabel::resizeEvent(event);
  Fit();
}

void FittingLabel::paintEvent(QPaintEvent* event) {
  Fit();  // the text may have changed since
  QLabel::paintEvent(event);
}

void FittingLabel::changeEvent(QEvent* event) {
  // The window's font changed: fit anew from it.
  if (event->type() == QEvent::FontChange && !m_fitting) m_fittedText.clear();
  QLabel::changeEvent(event);
}

void FittingLabel::Fit() {
  if (text() == m_fittedText && size() == m_fittedSize) return;
  m_fittedText = text();
  m_fittedSize = size();
  const QFont inherited = parentWidget() != nullptr ? parentWidget()->font() : QFont();
  QFont font = inherited;
  const qreal full = inherited.pointSizeF();
  for (qreal points = full; full > 0 && points >= full * kSmallestPercent / 100.0; points -= 0.5) {
    font.setPointSizeF(points);
    if (Fits(*this, font)) break;
  }
  if (font == this->font()) return;
  m_fitting = true;
  setFont(font.pointSizeF() == full ? QFont() : font);  // QFont(): the window's own again
  m_fitting = false;
}

}  // namespace platform
