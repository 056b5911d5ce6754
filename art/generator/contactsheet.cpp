// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "contactsheet.h"

#include "helppage.h"
#include "paintkit.h"

#include <QPainter>

#include <vector>

namespace artgen {

namespace {

// Lays the generated art out as captioned tiles on one large canvas. Single bitmaps go in as they
// are, clocks, digits and icon sizes are first joined into strips, and the board, level banner and
// card rows come from helpers. The list of tiles is built first, then a layout pass works out
// positions and the total size, and painting comes last because the canvas must be created at its
// final size.
struct Tile {
  QImage image;
  QString caption;
  bool newRow = false;
};

QImage strip(const std::vector<QImage>& images, int gap, const QColor& background = Qt::transparent) {
  // Starting at minus one gap cancels the gap counted after the last image: the five icon sizes
  // give 288 + 4 * 10 = 328. The list must not be empty, or the width would come out negative.
  int width = -gap;
  int height = 0;
  for (const QImage& image : images) {
    width += image.width() + gap;
    height = std::max(height, image.height());
  }
  QImage out = newCanvas(width, height, background);
  QPainter p(&out);
  int x = 0;
  for (const QImage& image : images) {
    // Shorter images are pushed down so that the bottoms line up.
    p.drawImage(x, height - image.height(), image);
    x += image.width() + gap;
  }
  return out;
}

QImage iconStrip(const IconSet& icons) {
  std::vector<QImage> images;
  for (int size : {128, 64, 48, 32, 16}) images.push_back(icons.at(size));
  return strip(images, 10);
}

}  // namespace

QImage drawContactSheet(const Fonts& fonts, const BitmapSet& art, const std::array<CardLevel, 4>& cards,
                        const IconSet& gameIcons, const IconSet& installerIcons) {
  // Six level 2 pictures go into the even slots. The odd slots stay null, which composeBoard turns
  // into card backs.
  QImage faces[12];
  for (int i = 0; i < 6; ++i) {
    faces[i * 2] = cards[1].pictures[static_cast<std::size_t>(i)];
  }
  std::vector<QImage> clocks;
  for (int id = 148; id <= 156; ++id) clocks.push_back(art.at(id));
  std::vector<QImage> digits;
  for (int id = 157; id <= 161; ++id) digits.push_back(art.at(id));
  digits.push_back(art.at(311));

  const std::vector<Tile> tiles = {
      {art.at(129), "129 main window"},
      {composeBoard(art, fonts, faces, 152), "142, 145, 148-156, 176, 140: the board"},
      {art.at(323), "323 game completed", true},
      {art.at(321), "321 About"},
      {composeLevelBanner(art, 2, 3), "310 level banner with 157-161, 311"},
      {art.at(140), "140 card back"},
      {art.at(187), "187 game over", true},
      {art.at(181), "181 time up"},
      {art.at(182), "182 board cleared"},
      {art.at(145), "145 status bar", true},
      {strip(clocks, 6), "148-156 clock"},
      {strip(digits, 3), "157-161, 311"},
      {art.at(142), "142", true},
      {art.at(176), "176 marble"},
      {iconStrip(gameIcons), "game icon"},
      {iconStrip(installerIcons), "installer icon"},
      {cardRow(cards[0].pictures, 0, 6, 96), "level 1: " + cards[0].theme, true},
      {cardRow(cards[1].pictures, 0, 6, 96), "level 2: " + cards[1].theme},
      {cardRow(cards[2].pictures, 0, 6, 96), "level 3: " + cards[2].theme, true},
      {cardRow(cards[3].pictures, 0, 6, 96), "level 4: " + cards[3].theme},
  };

  // Lay the tiles out in rows, as wide as the widest row asks.
  const int margin = 24;
  const int gap = 24;
  const int captionHeight = 26;
  struct Placed {
    const Tile* tile;
    QPoint at;
  };
  // Each entry points into tiles, so that list must stay alive and unchanged until painting is
  // done.
  std::vector<Placed> placed;
  int x = margin;
  int y = margin + 50;
  int rowHeight = 0;
  int width = 0;
  for (const Tile& tile : tiles) {
    // A row break is ignored while x is still at the margin, so one on the very first tile would
    // not leave an empty row.
    if (tile.newRow && x > margin) {
      y += rowHeight + captionHeight + gap;
      x = margin;
      rowHeight = 0;
    }
    placed.push_back({&tile, QPoint(x, y)});
    x += tile.image.width() + gap;
    // x already includes a trailing gap, which is swapped here for the right margin: a lone 620
    // pixel tile gives 24 + 620 + 24 = 668. Captions do not count towards the width.
    width = std::max(width, x - gap + margin);
    rowHeight = std::max(rowHeight, tile.image.height());
  }
  const int height = y + rowHeight + captionHeight + margin;

  return paintCanvas(width, height, QColor(43, 45, 66), [&](QPainter& p) {
    const TextStyle title{.fill = Qt::white, .shadow = Qt::transparent};
    drawStyledPath(p,
                   textPath(fonts.display(30), QStringLiteral("Brindle 2 - the art of the game"),
                            QRectF(margin, margin - 4, width - 2 * margin, 36), Qt::AlignLeft | Qt::AlignVCenter),
                   title);
    p.setFont(fonts.bold(15));
    for (const Placed& item : placed) {
      p.drawImage(item.at, item.tile->image);
      p.setPen(QColor(210, 214, 230));
      p.drawText(QRect(item.at.x(), item.at.y() + item.tile->image.height() + 4, 600, captionHeight - 4),
                 Qt::AlignLeft | Qt::AlignTop, item.tile->caption);
    }
  });
}

}  // namespace artgen
