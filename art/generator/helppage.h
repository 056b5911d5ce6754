// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The help page: the hand-written page and style sheet, and PNG copies of
// the game's own art that it shows.

#include "cards.h"
#include "fixedart.h"

#include <QImage>
#include <QString>

#include <array>

namespace artgen {

class Fonts;

// Writes main.htm, style.css and images/ into helpDir.
void writeHelp(const QString& helpDir, const QString& sourceDir, const Fonts& fonts, const BitmapSet& art,
               const std::array<CardLevel, 4>& cards, const QImage& icon);

// The help page's pictures that have words in them, drawn from art (English,
// or another language's drawing) into folder ("images/" or "images/de/").
void writeWordedHelpPictures(const QString& folder, const Fonts& fonts, const BitmapSet& art,
                             const std::array<CardLevel, 4>& cards);

// A row of cards, each scaled to size, with a small gap between them.
QImage cardRow(const std::array<QImage, 18>& pictures, int first, int count, int size);

}  // namespace artgen
