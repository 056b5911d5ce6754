// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "helppage.h"

#include "paintkit.h"

#include <QDir>
#include <QFile>
#include <QPainter>

#include <stdexcept>

namespace artgen {

namespace {

// Fills the help folder with the page sources and with PNG pictures taken from the generated art.
// writeHelp copies the pages and the style sheet, then writes the icon, the worded pictures, the
// clock faces and a row of cards for each level. The worded pictures have a function of their own
// so that they can be written again from art in another language. A source that cannot be opened
// throws and ends the run, leaving what was written before it.
QByteArray readSource(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) throw std::runtime_error("cannot read " + path.toStdString());
  return file.readAll();
}

// A board in the middle of play: three pairs found, one wrong pair showing.
QImage boardInPlay(const Fonts& fonts, const BitmapSet& art, const std::array<CardLevel, 4>& cards) {
  const auto& pics = cards[0].pictures;
  // Slots left null (2, 4, 8 and 11) show card backs. Slots 1 and 7 hold different pictures and
  // form the wrong pair.
  QImage faces[12];
  faces[0] = pics[0];
  faces[6] = pics[0];
  faces[3] = pics[2];
  faces[9] = pics[2];
  faces[5] = pics[4];
  faces[10] = pics[4];
  faces[1] = pics[1];
  faces[7] = pics[3];
  // Bitmap 151 is clock stage 3, so three eighths of the dial are yellow.
  return composeBoard(art, fonts, faces, 151);
}

}  // namespace

QImage cardRow(const std::array<QImage, 18>& pictures, int first, int count, int size) {
  // The gap scales with the cards but is at least 2: size 90 gives 5, so six cards take 6 * 90 + 5
  // * 5 = 565 pixels. The range from first on must stay within the 18 pictures.
  const int gap = std::max(2, size / 16);
  QImage row = newCanvas(count * size + (count - 1) * gap, size);
  QPainter p(&row);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  for (int i = 0; i < count; ++i)
    p.drawImage(QRect(i * (size + gap), 0, size, size), pictures[static_cast<std::size_t>(first + i)]);
  return row;
}

void writeWordedHelpPictures(const QString& folder, const Fonts& fonts, const BitmapSet& art,
                             const std::array<CardLevel, 4>& cards) {
  // The folder is joined directly to the file names, so it must end with a slash.
  writePng(folder + "title.png", art.at(129));
  writePng(folder + "level-banner.png", composeLevelBanner(art, 1, 1));
  writePng(folder + "board.png", boardInPlay(fonts, art, cards));
  writePng(folder + "weldone.png", art.at(182));
  writePng(folder + "badluck.png", art.at(181));
  writePng(folder + "gameover.png", art.at(187));
  writePng(folder + "completed.png", art.at(323));
}

void writeHelp(const QString& helpDir, const QString& sourceDir, const Fonts& fonts, const BitmapSet& art,
               const std::array<CardLevel, 4>& cards, const QImage& icon) {
  // The English page is copied by name because the pattern below needs something between two dots,
  // which main.htm does not have.
  writeFile(helpDir + "/main.htm", readSource(sourceDir + "/main.htm"));
  // The page in each language the game speaks, beside the English one and sharing its pictures.
  for (const QString& page : QDir(sourceDir).entryList({QStringLiteral("main.*.htm")}, QDir::Files))
    writeFile(helpDir + "/" + page, readSource(sourceDir + "/" + page));
  writeFile(helpDir + "/style.css", readSource(sourceDir + "/style.css"));
  const QString images = helpDir + "/images/";
  writePng(images + "icon.png", icon);
  writeWordedHelpPictures(images, fonts, art, cards);
  for (int stage = 0; stage <= 8; ++stage) writePng(images + QString("clock-%1.png").arg(stage), art.at(148 + stage));
  for (int level = 1; level <= 4; ++level)
    writePng(images + QString("level%1.png").arg(level),
             cardRow(cards[static_cast<std::size_t>(level - 1)].pictures, 0, 6, 90));
}

}  // namespace artgen
