// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/fitting_label.h"

#include <QEvent>
#include <QGlyphRun>
#include <QRawFont>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

struct Measure {
  QSize size;   // the whole text's, with the room below
  qreal above;  // what taller lent glyphs reach above the first line
  qreal below;  // and below the last
};

Measure MeasureText(const QString& text, const QFont& font, int width, bool wrap) {
  QString lines = text;
  lines.replace(QLatin1Char('\n'), QChar::LineSeparator);
  QTextLayout layout(lines, font);
  QTextOption option;
  option.setWrapMode(wrap ? QTextOption::WordWrap : QTextOption::NoWrap);
  layout.setTextOption(option);
  qreal widest = 0;
  qreal height = 0;
  // Lines follow each other at the font's own spacing; a face lending taller
  // glyphs reaches above the first line and below the last.
  qreal above = 0;
  qreal below = 0;
  layout.beginLayout();
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    if (wrap) line.setLineWidth(width);
    widest = std::max(widest, line.naturalTextWidth());
    qreal ascent = line.ascent();
    qreal descent = line.descent();
    for (const QGlyphRun& run : line.glyphRuns()) {
      const QRawFont face = run.rawFont();
      ascent = std::max(ascent, face.ascent());
      descent = std::max(descent, face.descent());
      // Some glyphs reach past their face's own line (an Arabic letter's tail).
      for (const quint32 glyph : run.glyphIndexes()) {
        const QRectF ink = face.boundingRect(glyph);
        ascent = std::max(ascent, -ink.top());
        descent = std::max(descent, ink.bottom());
      }
    }
    if (height == 0) above = ascent - line.ascent();
    below = descent - line.descent();
    height += line.height();
  }
  layout.endLayout();
  return {QSize(int(std::ceil(widest)), int(std::ceil(height + above + below))), above, below};
}

bool Fits(const QLabel& label, const QFont& font) {
  const QRect box = label.contentsRect();
  const QSize needed = MeasureText(label.text(), font, box.width(), label.wordWrap()).size;
  return needed.width() <= box.width() && needed.height() <= box.height();
}

}  // namespace

QSize NeededTextSize(const QString& text, const QFont& font, int width, bool wrap) {
  return MeasureText(text, font, width, wrap).size;
}

QMargins RoomForLentGlyphs(const QString& text, const QFont& font) {
  const Measure measure = MeasureText(text, font, 0, false);
  return QMargins(0, int(std::ceil(measure.above)), 0, int(std::ceil(measure.below)));
}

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
  // The programs' font is sized in pixels, a desktop's in points: smaller by a pixel, or by half a point.
  const bool pixels = inherited.pixelSize() > 0;
  const qreal full = pixels ? inherited.pixelSize() : inherited.pointSizeF();
  const qreal step = pixels ? 1 : 0.5;
  qreal size = full;
  for (; full > 0 && size >= full * kSmallestPercent / 100.0; size -= step) {
    if (pixels)
      font.setPixelSize(qRound(size));
    else
      font.setPointSizeF(size);
    if (Fits(*this, font)) break;
  }
  if (font == this->font()) return;
  m_fitting = true;
  setFont(size == full ? QFont() : font);  // QFont(): the window's own again
  m_fitting = false;
}

}  // namespace platform
