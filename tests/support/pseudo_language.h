// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The tests' pseudo languages, whose catalogues the build makes from every
// text of the programs: each text comes out between two marks, so that a text
// a player reads or hears without them never went through the catalogues.

#include <string>
#include <vector>

#include <QString>
#include <QStringList>

class QWidget;

namespace testsupport {

struct PseudoLanguage {
  const char* code;
  QString opening;  // the mark before each text
  QString closing;  // the mark after it
};

// en_XA (accented, about 40 % longer) and ar_XB (written from the right).
const std::vector<PseudoLanguage>& PseudoLanguages();

// Whether `text`, as a whole, lies between the language's marks (directional
// marks and spaces at either end aside).
bool Marked(const QString& text, const PseudoLanguage& language);

// Every text a player reads or a screen reader tells in `window`: its title,
// the texts of its labels, buttons and boxes, its menus' items, and the
// accessible name and description of the window and each widget in it shown.
// Each is "where: text".
QStringList ShownTexts(QWidget* window);

// Those of `texts` ("where: text", or the text alone) that escape the
// catalogues: not marked, though they hold a letter and are not one of
// `allowed` (a player's name, a path, a language's own name).
QStringList Unmarked(const QStringList& texts, const PseudoLanguage& language, const QStringList& allowed = {});

}  // namespace testsupport
