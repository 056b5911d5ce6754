// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/pseudo_language.h"

#include <algorithm>
#include <functional>

#include <QAccessible>
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QWidget>

namespace testsupport {

namespace {

// What a text is, apart from where it was found.
const QString kSeparator = QStringLiteral(": ");

// Directional marks such as U+200E and U+200F are format characters, not spaces, so both tests are
// needed for Marked to look past them.
bool Invisible(QChar c) { return c.isSpace() || c.category() == QChar::Other_Format; }

// The position is taken relative to the window, so two widgets of one class can be told apart
// wherever the window lies.
QString Where(const QWidget* widget, const QWidget* window) {
  const QPoint at = widget->mapTo(window, QPoint(0, 0));
  return QString("%1 at %2,%3").arg(widget->metaObject()->className()).arg(at.x()).arg(at.y());
}

// Each level adds its item's text to `where`: Open in the File menu is listed as "menu > File:
// Open", after File's own "menu: File".
void AddMenu(QStringList& texts, const QString& where, const QList<QAction*>& actions) {
  for (QAction* action : actions) {
    if (action->isSeparator()) continue;
    texts << where + kSeparator + action->text();
    if (QMenu* menu = action->menu()) AddMenu(texts, where + " > " + action->text(), menu->actions());
  }
}

}  // namespace

const std::vector<PseudoLanguage>& PseudoLanguages() {
  static const std::vector<PseudoLanguage> languages{{"en_XA", QString("⟦"), QString("⟧")},
                                                     {"ar_XB", QString("⟪"), QString("⟫")}};
  return languages;
}

bool Marked(const QString& text, const PseudoLanguage& language) {
  qsizetype first = 0;
  qsizetype last = text.size();
  while (first < last && Invisible(text[first])) ++first;
  while (last > first && Invisible(text[last - 1])) --last;
  // For " ⟦Hi⟧ ", six characters long, `first` stops at 1 and `last` at 5, which leaves the four
  // of "⟦Hi⟧". A text of nothing but spaces and marks leaves an empty view, which doesn't count as
  // marked.
  const QStringView inner = QStringView(text).sliced(first, last - first);
  return inner.startsWith(language.opening) && inner.endsWith(language.closing);
}

QStringList ShownTexts(QWidget* window) {
  QStringList texts;
  if (!window->windowTitle().isEmpty()) texts << "title" + kSeparator + window->windowTitle();
  // findChildren goes down through all levels but leaves out the window itself, hence the prepend.
  QList<QWidget*> widgets = window->findChildren<QWidget*>();
  widgets.prepend(window);
  for (QWidget* widget : widgets) {
    // Asks whether the widget would show if the window did, so the window need not be on screen;
    // the window itself is exempt.
    if (widget != window && !widget->isVisibleTo(window)) continue;
    const QString where = Where(widget, window);
    if (auto* label = qobject_cast<QLabel*>(widget)) texts << where + kSeparator + label->text();
    if (auto* button = qobject_cast<QPushButton*>(widget)) texts << where + kSeparator + button->text();
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) texts << where + kSeparator + edit->text();
    // Menu items are actions rather than child widgets, so they are reached through the bar,
    // whether or not a menu is open.
    if (auto* bar = qobject_cast<QMenuBar*>(widget)) AddMenu(texts, "menu", bar->actions());
    if (QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget)) {
      texts << where + " name" + kSeparator + face->text(QAccessible::Name)
            << where + " description" + kSeparator + face->text(QAccessible::Description);
    }
  }
  return texts;
}

QStringList Unmarked(const QStringList& texts, const PseudoLanguage& language, const QStringList& allowed) {
  QStringList unmarked;
  for (const QString& found : texts) {
    // Cuts at the first separator only: "QLabel at 4,8: Name: Bob" is judged as "Name: Bob". The
    // whole entry is reported, so that its place is known.
    const qsizetype separator = found.indexOf(kSeparator);
    const QString text = separator < 0 ? found : found.mid(separator + kSeparator.size());
    // Numbers, punctuation and empty names or descriptions hold no letter and pass unmarked, as
    // "12:30" does.
    const bool hasLetter = std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetter(); });
    if (hasLetter && !allowed.contains(text) && !Marked(text, language)) unmarked << found;
  }
  return unmarked;
}

}  // namespace testsupport
