#include "cards.h"

#include "paintkit.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include <algorithm>
#include <stdexcept>

namespace artgen {

namespace {

struct Theme {
    const char* name;
    QColor frame;
    // Rows are the fixed sets of stages 1, 2 and 3; columns are the groups.
    std::array<const char*, 18> emoji;
};

// Level 1: unrelated things in distinct colours. Level 2: fruit and
// vegetables, look-alikes by colour side by side. Level 3: animal faces of
// similar shape. Level 4: yellow smiling faces that differ in small details.
// Look-alikes share a row, which puts them in different groups.
const std::array<Theme, 4> themes = {{
    {"Things", QColor(67, 170, 139),
     {"\U0001F388", "\U0001F433", "\U0001F33B", "\U0001F680", "\U0001F335", "\U0001F369",
      "\U0001F418", "\U0001F3E0", "\U0001F3B8", "\u26BD", "\U0001F308", "\U0001F98B",
      "\U0001F366", "\U0001F422", "\U0001F682", "\U0001F344", "\U0001F427", "\u2B50"}},
    {"Fruit and vegetables", QColor(248, 150, 30),
     {"\U0001F34E", "\U0001F345", "\U0001F352", "\U0001F34C", "\U0001F34B", "\U0001F33D",
      "\U0001F34F", "\U0001F350", "\U0001F95D", "\U0001F34A", "\U0001F955", "\U0001F351",
      "\U0001F347", "\U0001F346", "\U0001FAD0", "\U0001F353", "\U0001F349", "\U0001F966"}},
    {"Animals", QColor(77, 150, 255),
     {"\U0001F436", "\U0001F43A", "\U0001F98A", "\U0001F431", "\U0001F42F", "\U0001F981",
      "\U0001F42D", "\U0001F439", "\U0001F430", "\U0001F43B", "\U0001F428", "\U0001F43C",
      "\U0001F42E", "\U0001F437", "\U0001F438", "\U0001F435", "\U0001F984", "\U0001F434"}},
    {"Smiles", QColor(155, 93, 229),
     {"\U0001F600", "\U0001F601", "\U0001F605", "\U0001F642", "\U0001F60A", "\U0001F607",
      "\U0001F609", "\U0001F61C", "\U0001F61B", "\U0001F60B", "\U0001F92A", "\U0001F618",
      "\U0001F60D", "\U0001F970", "\U0001F929", "\U0001F60E", "\U0001F913", "\U0001F602"}},
}};

// Colour glyphs come as fixed-size bitmaps: draw at the font's own size,
// crop to the ink and scale down smoothly.
QImage renderEmoji(const Fonts& fonts, const QString& text, int target)
{
    QImage big = newCanvas(220, 220);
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
    if (right < 0)
        throw std::runtime_error("the emoji font drew nothing for a card picture");
    const QImage ink = big.copy(QRect(QPoint(left, top), QPoint(right, bottom)));
    return ink.scaled(target, target, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

QImage drawFace(const Fonts& fonts, const Theme& theme, const QString& emoji)
{
    QImage image = newCanvas(125, 125, QColor(30, 34, 51));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF body(3, 3, 119, 119);
    QPainterPath card;
    card.addRoundedRect(body, 10, 10);
    QLinearGradient frame(body.topLeft(), body.bottomRight());
    frame.setColorAt(0, theme.frame.lighter(125));
    frame.setColorAt(1, theme.frame.darker(120));
    p.fillPath(card, frame);

    const QRectF inner = body.adjusted(5, 5, -5, -5);
    QPainterPath panel;
    panel.addRoundedRect(inner, 7, 7);
    QRadialGradient light(inner.center() - QPointF(10, 14), 90);
    light.setColorAt(0, Qt::white);
    light.setColorAt(1, mix(QColor(255, 250, 238), theme.frame, 0.16));
    p.fillPath(panel, light);

    for (const QPointF& c : {inner.topLeft() + QPointF(7, 7), inner.topRight() + QPointF(-7, 7),
                             inner.bottomLeft() + QPointF(7, -7), inner.bottomRight() + QPointF(-7, -7)}) {
        p.setPen(Qt::NoPen);
        p.setBrush(mix(theme.frame, Qt::white, 0.35));
        p.drawEllipse(c, 2.5, 2.5);
    }

    const QImage picture = renderEmoji(fonts, emoji, 84);
    const QPointF at(62.5 - picture.width() / 2.0, 60.5 - picture.height() / 2.0);
    QImage shadow = newCanvas(picture.width() + 16, picture.height() + 16);
    {
        QPainter sp(&shadow);
        sp.drawImage(8, 8, picture);
        sp.setCompositionMode(QPainter::CompositionMode_SourceIn);
        sp.fillRect(shadow.rect(), QColor(40, 30, 60, 90));
    }
    blur(shadow, 5);
    p.drawImage(at + QPointF(-8 + 2, -8 + 4), shadow);
    p.drawImage(at, picture);
    return image;
}

} // namespace

std::array<CardLevel, 4> drawCards(const Fonts& fonts)
{
    std::array<CardLevel, 4> levels;
    for (std::size_t l = 0; l < themes.size(); ++l) {
        levels[l].theme = QString::fromUtf8(themes[l].name);
        for (std::size_t i = 0; i < 18; ++i)
            levels[l].pictures[i] = drawFace(fonts, themes[l], QString::fromUtf8(themes[l].emoji[i]));
    }
    return levels;
}

} // namespace artgen
