// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>
#include <QLabel>

namespace platform {

// A text control of fixed size whose text, wrapped in its width, takes a
// smaller font where the language's words need more room than the box gives:
// the largest size, down to kSmallestPercent of the window's font, at which
// it fits. A text that fits keeps the window's font.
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
