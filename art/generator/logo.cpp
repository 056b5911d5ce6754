// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "logo.h"

#include "paintkit.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QTransform>

#include <algorithm>
#include <array>
#include <vector>

namespace artgen {

// Builds the title lettering and the tag line ribbon as vector paths and paints them from back to
// front. The logo's letters are laid out at one fixed font size, tilted and measured together,
// then mapped into the target box by a single transform. Their joined outline is painted first
// with rims and shadow, and the coloured letters go on top of it. The ribbon shares no state with
// the logo and takes its measures from the height of its rectangle. Both rely on drawStyledPath
// for outlines, shadows and fills, so later calls cover earlier ones.
void drawLogo(QPainter& p, const Fonts& fonts, const QRectF& box, bool badge) {
  const QString word = QStringLiteral("Brindle");
  const std::array<QColor, 7> colours = {QColor(255, 77, 77),   QColor(255, 159, 28), QColor(255, 217, 61),
                                         QColor(107, 203, 119), QColor(77, 150, 255), QColor(155, 93, 229),
                                         QColor(241, 91, 181)};
  // Letters are laid out large and scaled down afterwards, so that the bounce
  // and overlap look the same at every size.
  const QFont font = fonts.name(200);
  const QFontMetricsF metrics(font);
  std::vector<QPainterPath> letters;
  qreal x = 0;
  for (int i = 0; i < word.size(); ++i) {
    QPainterPath letter;
    letter.addText(x, 0, font, word.mid(i, 1));
    const QPointF c = letter.boundingRect().center();
    QTransform tilt;
    // Qt applies the last call first: the letter's centre moves to the origin, turns, and moves
    // back 7 units higher or lower. Letters 0, 2, 4 rise and lean left; 1, 3, 5 sink and lean
    // right.
    tilt.translate(c.x(), c.y() + (i % 2 ? 7 : -7));
    tilt.rotate(i % 2 ? 5 : -5);
    tilt.translate(-c.x(), -c.y());
    letters.push_back(tilt.map(letter));
    // Taking 6 off the advance makes neighbouring letters crowd together.
    x += metrics.horizontalAdvance(word[i]) - 6;
  }
  QPainterPath wordShape;
  // This joined path serves for measuring; the silhouette that gets painted is built after
  // scaling.
  for (const QPainterPath& letter : letters) wordShape.addPath(letter);
  const QRectF wordBox = wordShape.boundingRect();
  QPainterPath badgeCircle;
  if (badge) {
    const qreal r = wordBox.height() * 0.3;
    // The circle hangs over the word's top right corner. With a word 200 high, r is 60 and the
    // centre lies 33 right of the word and 45 below its top, so the badge rises 15 above the
    // letters.
    badgeCircle.addEllipse(QPointF(wordBox.right() + r * 0.55, wordBox.top() + r * 0.75), r, r);
  }
  const QRectF bounds = wordBox.united(badge ? badgeCircle.boundingRect() : wordBox);

  // The rim is reserved on all four sides, so both outlines stay inside box; the shadow may fall
  // beyond it. A 400 x 100 box gives a rim of 5.5.
  const qreal rim = std::max(1.2, std::min(box.width(), box.height()) * 0.055);
  const QRectF inner = box.adjusted(rim, rim, -rim, -rim);
  // The smaller ratio keeps the proportions and leaves spare room on the other axis.
  const qreal scale = std::min(inner.width() / bounds.width(), inner.height() / bounds.height());
  QTransform fit;
  fit.translate(inner.center().x(), inner.center().y());
  fit.scale(scale, scale);
  fit.translate(-bounds.center().x(), -bounds.center().y());

  QPainterPath shape;
  for (QPainterPath& letter : letters) {
    // united() merges the overlapping letters into one silhouette. Simply adding the paths would
    // leave holes where they overlap under the default odd-even fill.
    letter = fit.map(letter);
    shape = shape.united(letter);
  }
  if (badge) badgeCircle = fit.map(badgeCircle);

  const TextStyle rimStyle{.fill = Qt::white,
                           .outline = Qt::white,
                           .outlineWidth = rim * 0.55,
                           .outerOutline = palette::navy,
                           .outerOutlineWidth = rim,
                           .shadow = QColor(0, 0, 0, 120),
                           .shadowOffset = QPointF(rim * 0.5, rim * 0.9),
                           .shadowBlur = std::max(1, qRound(rim))};
  // Rims go around the whole silhouette, so no white or navy line runs between touching letters.
  // Without a badge the circle is an empty path and adds nothing.
  drawStyledPath(p, shape.united(badgeCircle), rimStyle);

  auto fillShape = [&](const QPainterPath& path, const QColor& colour) {
    const TextStyle s{
        .fill = verticalGradient(path.boundingRect(), {{0, colour.lighter(130)}, {1, colour.darker(118)}}),
        .shadow = Qt::transparent,
        .gloss = 0.45};
    drawStyledPath(p, path, s);
  };
  for (std::size_t i = 0; i < letters.size(); ++i) fillShape(letters[i], colours[i % colours.size()]);

  if (badge) {
    fillShape(badgeCircle, palette::tomato);
    const QRectF b = badgeCircle.boundingRect();
    const TextStyle two{.fill = Qt::white,
                        .outline = palette::navy,
                        .outlineWidth = std::max(0.8, rim * 0.35),
                        .shadow = Qt::transparent};
    // Lowering the box's top edge by 4 % of its height moves the centred digit down by 2 %.
    drawStyledPath(p, textPath(fonts.name(b.height() * 0.8), "2", b.adjusted(0, b.height() * 0.04, 0, 0)), two);
  }
}

// Works from back to front: ribbon ends, label, dashed stitching, then text. The sizes follow the
// rectangle's height, apart from the shadows of ribbon and label, which keep a fixed offset and
// blur.
void drawTagLine(QPainter& p, const Fonts& fonts, const QRectF& rect) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  const qreal h = rect.height();
  const QColor dark = palette::tomato.darker(150);
  // Folded ribbon ends sit behind the label, a little lower.
  for (int side : {-1, 1}) {
    const qreal edge = side < 0 ? rect.left() : rect.right();
    const qreal out = edge + side * h * 0.75;
    const qreal in = edge - side * h * 0.4;
    QPolygonF tail;
    // A swallowtail of five points. With h at 40 it starts 16 inside the label, reaches 30 beyond
    // its edge and has a notch 12 deep halfway down; the label drawn later hides the inner end.
    tail << QPointF(in, rect.top() + h * 0.25) << QPointF(out, rect.top() + h * 0.25)
         << QPointF(out - side * h * 0.3, rect.top() + h * 0.75) << QPointF(out, rect.bottom() + h * 0.25)
         << QPointF(in, rect.bottom() + h * 0.25);
    QPainterPath tailPath;
    tailPath.addPolygon(tail);
    tailPath.closeSubpath();
    drawSoftShadow(p, tailPath, QPointF(0, 2), 3, QColor(0, 0, 0, 90));
    p.fillPath(tailPath, dark);
  }
  QPainterPath label;
  label.addRoundedRect(rect, h * 0.2, h * 0.2);
  drawSoftShadow(p, label, QPointF(0, 2), 3, QColor(0, 0, 0, 110));
  p.fillPath(label, verticalGradient(rect, {{0, palette::tomato.lighter(125)}, {1, palette::tomato.darker(115)}}));
  p.setPen(QPen(QColor(255, 255, 255, 150), std::max(1.0, h * 0.05), Qt::DashLine));
  p.setBrush(Qt::NoBrush);
  const qreal inset = h * 0.14;
  p.drawRoundedRect(rect.adjusted(inset, inset, -inset, -inset), h * 0.12, h * 0.12);

  const TextStyle text{.fill = Qt::white,
                       .shadow = QColor(80, 0, 0, 160),
                       .shadowOffset = QPointF(0, std::max(1.0, h * 0.05)),
                       .shadowBlur = 1};
  //: Drawn in capitals on a ribbon under the game's name, on the main window and in the About picture.
  drawStyledPath(p,
                 textPath(fonts.bold(h * 0.52), QCoreApplication::translate("Art", "THE MEMORY GAME"), rect,
                          Qt::AlignCenter, h * 0.07),
                 text);
  p.restore();
}

}  // namespace artgen
