// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The fixed bitmaps that the game program embeds, keyed by resource number,
// each at the exact size the game draws it.

#include <QImage>
#include <QRectF>
#include <QString>

#include <map>

namespace artgen {

class Fonts;

using BitmapSet = std::map<int, QImage>;

struct Contacts {
  QString email;
  QString web;
};

// Dialog units to client pixels, with the fixed factors the game lays out by.
QRectF dluRect(qreal x, qreal y, qreal w, qreal h);

// Main window, card back, board frame, clock faces and marble (fixedart.cpp).
void drawWindowArt(BitmapSet& art, const Fonts& fonts);

// Digits, banners, level banner and About picture (banners.cpp).
void drawBannerArt(BitmapSet& art, const Fonts& fonts, const Contacts& contacts);

BitmapSet drawFixedArt(const Fonts& fonts, const Contacts& contacts);

// The level banner with its digits drawn in, as the game paints it.
QImage composeLevelBanner(const BitmapSet& art, int level, int stage);

// The board as the game paints its frame, with the given faces on the grid
// (null images leave a card back) and the clock at the given stage.
QImage composeBoard(const BitmapSet& art, const Fonts& fonts, const QImage (&faces)[12], int clockBitmap);

}  // namespace artgen
