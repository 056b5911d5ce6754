// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "icons.h"

#include "logo.h"
#include "paintkit.h"

#include <QBuffer>
#include <QPainter>
#include <QtEndian>

#include <stdexcept>

namespace artgen {

namespace {

// Draws the two program icons at a requested pixel size and packs finished images into an ICO
// file. Shapes are given as fractions of the size, and fine detail is dropped or thickened at
// small sizes so that it stays readable. encodeIco encodes each image first, as PNG or as a
// classic bitmap, because the directory at the front of the file needs the byte length of every
// entry.
void drawCard(QPainter& p, const QRectF& rect, qreal angle, const QColor& colour, qreal size) {
  p.save();
  p.translate(rect.center());
  p.rotate(angle);
  const QRectF local(-rect.width() / 2, -rect.height() / 2, rect.width(), rect.height());
  const qreal radius = rect.width() * 0.16;
  QPainterPath card;
  card.addRoundedRect(local, radius, radius);
  p.fillPath(card,
             linearGradient(local.topLeft(), local.bottomRight(), {{0, colour.lighter(135)}, {1, colour.darker(125)}}));
  // The size is that of the whole icon, not of the card. Below 24 pixels the inner frame is left
  // out; above, its line is at least 1 pixel wide and reaches 3.2 at 128.
  if (size >= 24) {
    const qreal inset = rect.width() * 0.12;
    p.setPen(QPen(QColor(255, 255, 255, 210), std::max(1.0, size / 40.0)));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(local.adjusted(inset, inset, -inset, -inset), radius * 0.6, radius * 0.6);
  }
  p.restore();
}

QByteArray pngBytes(const QImage& image) {
  QByteArray data;
  QBuffer buffer(&data);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return data;
}

// A classic icon entry: BITMAPINFOHEADER with doubled height, BGRA rows
// bottom-up, then the 1-bit AND mask (set where the pixel is transparent).
QByteArray dibBytes(const QImage& source) {
  // This format holds 32-bit pixels with colour not multiplied by alpha, which the QRgb reads
  // below depend on.
  const QImage image = source.convertToFormat(QImage::Format_ARGB32);
  const int w = image.width();
  const int h = image.height();
  // Mask rows are padded to a multiple of 4 bytes: 16 pixels take 4 bytes and 48 pixels take 8.
  const int maskStride = ((w + 31) / 32) * 4;
  // The zero fill matters: header fields not written below must be 0, and mask bits are only ever
  // switched on. A 16 x 16 image takes 40 + 1024 + 64 = 1128 bytes.
  QByteArray out(40 + w * h * 4 + maskStride * h, '\0');
  auto* d = reinterpret_cast<uchar*>(out.data());
  qToLittleEndian<quint32>(40, d);
  qToLittleEndian<qint32>(w, d + 4);
  qToLittleEndian<qint32>(2 * h, d + 8);
  qToLittleEndian<quint16>(1, d + 12);
  qToLittleEndian<quint16>(32, d + 14);
  qToLittleEndian<quint32>(static_cast<quint32>(w * h * 4 + maskStride * h), d + 20);
  uchar* pixels = d + 40;
  uchar* mask = pixels + w * h * 4;
  for (int y = 0; y < h; ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    // The top line of the image goes into the last row, for the colours and the mask alike.
    const int row = h - 1 - y;
    for (int x = 0; x < w; ++x) {
      uchar* px = pixels + (row * w + x) * 4;
      px[0] = static_cast<uchar>(qBlue(line[x]));
      px[1] = static_cast<uchar>(qGreen(line[x]));
      px[2] = static_cast<uchar>(qRed(line[x]));
      px[3] = static_cast<uchar>(qAlpha(line[x]));
      // The leftmost pixel is the highest bit, so x 10 sets 0x20 in byte 1. Partly transparent
      // pixels stay unmasked and rely on their alpha.
      if (qAlpha(line[x]) == 0) mask[row * maskStride + x / 8] |= static_cast<uchar>(0x80 >> (x % 8));
    }
  }
  return out;
}

}  // namespace

QImage drawGameIcon(const Fonts& fonts, int size) {
  return paintCanvas(size, size, Qt::transparent, [&](QPainter& p) {
    const qreal s = size;
    // Small icons give up the 3% margin and use the full canvas.
    const QRectF tile = size >= 32 ? QRectF(s * 0.03, s * 0.03, s * 0.94, s * 0.94) : QRectF(0, 0, s, s);
    QPainterPath tilePath;
    tilePath.addRoundedRect(tile, s * 0.18, s * 0.18);
    p.fillPath(tilePath,
               radialGradient(QPointF(s * 0.35, s * 0.25), s * 0.9, {{0, QColor(48, 48, 56)}, {1, QColor(0, 0, 0)}}));

    drawCard(p, QRectF(s * 0.14, s * 0.2, s * 0.44, s * 0.6), -14, QColor(40, 110, 240), s);
    drawCard(p, QRectF(s * 0.42, s * 0.2, s * 0.44, s * 0.6), 12, QColor(230, 40, 50), s);
    if (size >= 24) {
      const TextStyle letter{.fill = Qt::white,
                             .outline = QColor(120, 0, 10),
                             .outlineWidth = std::max(0.6, s / 48),
                             .shadow = size >= 48 ? QColor(0, 0, 0, 110) : QColor(Qt::transparent),
                             .shadowOffset = QPointF(s / 64, s / 40),
                             .shadowBlur = std::max(1, size / 64)};
      QPainterPath b =
          textPath(fonts.name(s * 0.4), QStringLiteral("B"), QRectF(s * 0.5, s * 0.33, s * 0.28, s * 0.34));
      QTransform tilt;
      // The last call applies first: the letter moves to the origin, turns and moves back. The
      // pivot (0.64, 0.5) is the centre of both the letter's box and the red card, and the angle
      // matches that card's 12 degrees.
      tilt.translate(s * 0.64, s * 0.5);
      tilt.rotate(12);
      tilt.translate(-s * 0.64, -s * 0.5);
      drawStyledPath(p, tilt.map(b), letter);
    }
  });
}

QImage drawInstallerIcon(const Fonts& fonts, int size) {
  return paintCanvas(size, size, Qt::transparent, [&](QPainter& p) {
    const qreal s = size;
    const qreal offset = std::max(1.0, s * 0.06);
    // The box is shortened by the offset to leave room for the shadow, which is at least 1 pixel
    // away and 7.68 at size 128.
    const QRectF box(s * 0.12, s * 0.04, s * 0.72 - offset, s * 0.92 - offset);
    const QPainterPath letter = textPath(fonts.serif(s), QStringLiteral("I"), box);
    p.fillPath(letter.translated(offset, offset), QColor(110, 0, 10));
    const QRectF ink = letter.boundingRect();
    p.fillPath(letter,
               linearGradient(ink.topLeft(), ink.bottomRight(), {{0, QColor(255, 80, 80)}, {1, QColor(200, 10, 20)}}));
  });
}

QByteArray encodeIco(const std::vector<QImage>& images) {
  // The count is stored in 16 bits, hence the upper limit.
  if (images.empty() || images.size() > 0xFFFF)
    throw std::runtime_error("an icon file needs between 1 and 65535 images");
  std::vector<QByteArray> entries;
  for (const QImage& image : images) {
    if (image.width() > 256 || image.height() > 256) throw std::runtime_error("icon images are at most 256 pixels");
    // The width alone decides: 256 is stored as PNG, anything smaller as an uncompressed bitmap.
    entries.push_back(image.width() == 256 ? pngBytes(image) : dibBytes(image));
  }
  QByteArray out(6 + 16 * static_cast<int>(images.size()), '\0');
  auto* d = reinterpret_cast<uchar*>(out.data());
  qToLittleEndian<quint16>(1, d + 2);  // icon, not cursor
  qToLittleEndian<quint16>(static_cast<quint16>(images.size()), d + 4);
  // Image data starts right after the directory: five images give 6 + 5 * 16 = 86. Each further
  // offset adds the length of the entry before it.
  quint32 offset = static_cast<quint32>(out.size());
  for (std::size_t i = 0; i < images.size(); ++i) {
    uchar* e = d + 6 + 16 * i;
    e[0] = static_cast<uchar>(images[i].width() % 256);  // 0 stands for 256
    e[1] = static_cast<uchar>(images[i].height() % 256);
    qToLittleEndian<quint16>(1, e + 4);
    qToLittleEndian<quint16>(32, e + 6);
    qToLittleEndian<quint32>(static_cast<quint32>(entries[i].size()), e + 8);
    qToLittleEndian<quint32>(offset, e + 12);
    offset += static_cast<quint32>(entries[i].size());
  }
  // Entries must follow in directory order to match the offsets. Appending may move the buffer, so
  // d must not be used from here on.
  for (const QByteArray& entry : entries) out += entry;
  return out;
}

}  // namespace artgen
