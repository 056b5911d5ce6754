// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cards.h"

#include "paintkit.h"

#include "art/card_subjects.h"

#include <QLinearGradient>
#include <QPainter>
#include <QtMath>

#include <algorithm>
#include <stdexcept>

namespace artgen {

namespace {

struct Theme {
  const char* name;
  QColor frame;
};

// Level 1: unrelated things in distinct colours. Level 2: fruit and
// vegetables, look-alikes by colour side by side. Level 3: animal faces of
// similar shape. Level 4: yellow smiling faces that differ in small details.
// Look-alikes share a row of the subjects, which puts them in different groups.
const std::array<Theme, art::kPictureLevels> themes = {{
    {"Things", QColor(67, 170, 139)},
    {"Fruit and vegetables", QColor(248, 150, 30)},
    {"Animals", QColor(77, 150, 255)},
    {"Smiles", QColor(155, 93, 229)},
}};

// Colour glyphs come as fixed-size bitmaps: draw at the font's own size, crop
// to the ink and scale smoothly to target logical pixels at the render scale.
// The font has that one size, 109 pixels to the em, where the pictures' ink is
// some 90 to 110 pixels across: at scale 2 and 3 the glyph is enlarged.
QImage renderEmoji(const Fonts& fonts, const QString& text, int target) {
  QImage big(220, 220, QImage::Format_ARGB32_Premultiplied);
  big.fill(Qt::transparent);
  {
    QPainter p(&big);
    p.setFont(fonts.emoji(109));
    p.setPen(Qt::black);
    p.drawText(big.rect(), Qt::AlignCenter, text);
  }
  int left = big.width(), top = big.height(), right = -1, bottom = -1;
  for (int y = 0; y < big.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(big.constScanLine(y));
    for (int x = 0; x < big.width(); ++x) {
      if (qAlpha(line[x]) > 8) {
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
    }
  }
  if (right < 0) throw std::runtime_error("the emoji font drew nothing for a card picture");
  const QImage ink = big.copy(QRect(QPoint(left, top), QPoint(right, bottom)));
  const int scale = RenderScale::current();
  QImage picture = ink.scaled(target * scale, target * scale, Qt::KeepAspectRatio, Qt::SmoothTransformation);
  picture.setDevicePixelRatio(scale);
  return picture;
}

QImage drawFace(const Fonts& fonts, const Theme& theme, const QString& emoji) {
  const QLinearGradient frame = linearGradient(cardBody.topLeft(), cardBody.bottomRight(),
                                               {{0, theme.frame.lighter(125)}, {1, theme.frame.darker(120)}});
  return paintCard(frame, [&](QPainter& p) {
    const QRectF inner = cardBody.adjusted(5, 5, -5, -5);
    QPainterPath panel;
    panel.addRoundedRect(inner, 7, 7);
    p.fillPath(panel, radialGradient(inner.center() - QPointF(10, 14), 90,
                                     {{0, Qt::white}, {1, mix(QColor(255, 250, 238), theme.frame, 0.16)}}));

    for (const QPointF& c : {inner.topLeft() + QPointF(7, 7), inner.topRight() + QPointF(-7, 7),
                             inner.bottomLeft() + QPointF(7, -7), inner.bottomRight() + QPointF(-7, -7)}) {
      p.setPen(Qt::NoPen);
      p.setBrush(mix(theme.frame, Qt::white, 0.35));
      p.drawEllipse(c, 2.5, 2.5);
    }

    const QImage picture = renderEmoji(fonts, emoji, 84);
    const QSizeF size = picture.deviceIndependentSize();
    const QPointF at(62.5 - size.width() / 2, 60.5 - size.height() / 2);
    QImage shadow = newCanvas(qCeil(size.width()) + 16, qCeil(size.height()) + 16);
    {
      QPainter sp(&shadow);
      sp.drawImage(8, 8, picture);
      sp.setCompositionMode(QPainter::CompositionMode_SourceIn);
      sp.fillRect(shadow.rect(), QColor(40, 30, 60, 90));
    }
    blur(shadow, 5);
    p.drawImage(at + QPointF(-8 + 2, -8 + 4), shadow);
    p.drawImage(at, picture);
  });
}

}  // namespace

std::array<CardLevel, 4> drawCards(const Fonts& fonts) {
  std::array<CardLevel, 4> levels;
  for (std::size_t l = 0; l < themes.size(); ++l) {
    levels[l].theme = QString::fromUtf8(themes[l].name);
    for (std::size_t i = 0; i < art::kPicturesPerLevel; ++i) {
      const std::string_view glyph = art::kCardSubjects[l][i].glyph;
      levels[l].pictures[i] =
          drawFace(fonts, themes[l], QString::fromUtf8(glyph.data(), static_cast<qsizetype>(glyph.size())));
    }
  }
  return levels;
}

}  // namespace artgen
