// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>
#include <QLabel>
#include <QMargins>

namespace platform {

// A text control of fixed size whose text, wrapped in its width, takes a
// smaller font where the language's words need more room than the box gives:
// the largest size, down to kSmallestPercent of the window's font, at which
// it fits. A text that fits keeps the window's font.
// The room `text` takes in `font`, wrapped in `width` when `wrap` is set, as
// it is laid out: lines broken where it breaks them, and each line as high as
// the faces that lend it glyphs need (a Chinese text in a Latin font is drawn
// from a taller face).
QSize NeededTextSize(const QString& text, const QFont& font, int width, bool wrap);

// What the faces lending `text` glyphs that `font` lacks reach above its first
// line and below its last, beyond the font's own lines: room a box measured
// by the font alone must add.
QMargins RoomForLentGlyphs(const QString& text, const QFont& font);

class FittingLabel final : public QLabel {
 public:
  static constexpr int kSmallestPercent = 70;

  FittingLabel(const QString& text, QWidget* parent);

 protected:
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void Fit();

  QString m_fittedText;
  QSize m_fittedSize;
  bool m_fitting = false;
};

}  // namespace platform
