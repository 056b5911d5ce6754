// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Whether a window's texts fit their boxes: the room each text needs, measured
// with its own font as the widget lays it out (wrapped where the widget wraps),
// against the room its box gives it.

#include <string>
#include <vector>

#include <QSize>
#include <QString>

class QWidget;

namespace testsupport {

// A text its box cuts.
struct CutText {
  QString widget;  // its class and place in the window
  QString text;
  QSize needed;  // what the text needs
  QSize box;     // what its box gives it
};

// Every shown text of `window` and the widgets in it that its box cuts: labels
// (wrapped in their width where they wrap), push buttons and read-only boxes.
// Boxes the player types into scroll, and are left out.
std::vector<CutText> CutTexts(QWidget* window);

// The cut texts, one a line, for a test's failure message; empty when none is cut.
std::string Describe(const std::vector<CutText>& cut);

}  // namespace testsupport
