// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fixedart.h"

#include "logo.h"
#include "paintkit.h"

#include <QCoreApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace artgen {

namespace {

// Paints the window bitmaps and puts together previews from them. Each window painter returns one
// image, which drawWindowArt files under its resource number, and drawFixedArt has the banner art
// added to the same map. composeLevelBanner and composeBoard look their parts up by number, so the
// set must hold those parts before they are called. Positions are either bitmap pixels or dialog
// units scaled by 1.5 across and 1.625 down, and painted frames line up with the dialog's controls
// only while both agree.
constexpr double pi = std::numbers::pi;

// Row centres and columns of the leader board on the main window, from
// dialog 102: names right-aligned at x 100..245, scores at x 250..292.
constexpr std::array<double, 5> leaderRowsDlu = {158, 173, 188, 203, 218};

// Layers go on from back to front: rays, loose cards, confetti, logo, then panel and button.
// Confetti is scattered over the whole window, so the panel has to come later to cover what lands
// beneath it.
QImage drawMainWindow(const Fonts& fonts) {
  const QLinearGradient backdrop = linearGradient(QPointF(0, 0), QPointF(620, 440),
                                                  {{0.0, QColor(255, 107, 154)},
                                                   {0.3, QColor(255, 179, 71)},
                                                   {0.5, QColor(255, 230, 109)},
                                                   {0.72, QColor(123, 224, 173)},
                                                   {1.0, QColor(93, 173, 236)}});
  return paintOnBackdrop(620, 440, {backdrop}, [&](QPainter& p) {
    drawRays(p, QPointF(310, 75), 28, 700, QColor(255, 255, 255, 45), 0.05);

    // Scattered cards and confetti, kept clear of the title.
    Rng rng(129);
    const std::array<QColor, 6> confetti = {QColor(255, 77, 77),  QColor(77, 150, 255), QColor(107, 203, 119),
                                            QColor(155, 93, 229), QColor(255, 217, 61), QColor(241, 91, 181)};
    for (int i = 0; i < 14; ++i) {
      // Even cards fall on the left (x 10 to 110) and odd ones on the right (510 to 610), seven on
      // each side.
      const bool left = i % 2 == 0;
      const QPointF c(left ? rng.uniform(10, 110) : rng.uniform(510, 610), rng.uniform(170, 400));
      // The card is drawn around the origin and put in place by the transform. Without the save
      // and restore pair the shifts and turns would pile up from one card to the next.
      p.save();
      p.translate(c);
      p.rotate(rng.uniform(-30, 30));
      QPainterPath card;
      card.addRoundedRect(QRectF(-17, -22, 34, 44), 5, 5);
      p.fillPath(card, QColor(255, 255, 255, 70));
      p.setPen(QPen(QColor(255, 255, 255, 140), 1.5));
      p.drawPath(card);
      p.restore();
    }
    for (int i = 0; i < 90; ++i) {
      const QPointF c(rng.uniform(0, 620), rng.uniform(0, 440));
      const QColor colour = confetti[static_cast<std::size_t>(rng.below(6))];
      p.save();
      p.translate(c);
      p.rotate(rng.uniform(0, 180));
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(colour.red(), colour.green(), colour.blue(), 170));
      // Every third piece is a dot and the others are strips, so 90 pieces make 30 dots and 60
      // strips.
      if (i % 3 == 0)
        p.drawEllipse(QPointF(0, 0), 2.5, 2.5);
      else
        p.drawRect(QRectF(-4, -1.5, 8, 3));
      p.restore();
    }

    drawLogo(p, fonts, QRectF(120, 6, 380, 118), true);
    drawTagLine(p, fonts, QRectF(205, 136, 210, 32));

    // The high-score panel: a frame with a heading, and a plain field in the
    // grey of the controls exactly where the leader-board controls lie.
    const QRectF panel(112, 192, 356, 200);
    QPainterPath frame;
    frame.addRoundedRect(panel, 16, 16);
    drawSoftShadow(p, frame, QPointF(0, 5), 6, QColor(0, 0, 0, 120));
    p.fillPath(frame, verticalGradient(panel, {{0, QColor(96, 108, 140)}, {1, QColor(58, 66, 92)}}));
    p.setPen(QPen(QColor(255, 255, 255, 120), 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(panel.adjusted(3, 3, -3, -3), 13, 13);

    // In pixels the names start at 100 * 1.5 = 150 and the scores end at 292 * 1.5 = 438, within
    // this field's 120 to 460. The rows start from 158 * 1.625 = 256.75 down to 354.25, within its
    // 244 to 384.
    const QRectF field(120, 244, 340, 140);
    QPainterPath fieldPath;
    fieldPath.addRoundedRect(field, 9, 9);
    p.fillPath(fieldPath, palette::controlGrey);
    p.setPen(QPen(QColor(40, 44, 60), 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(fieldPath);

    const TextStyle heading{.fill = palette::sunYellow,
                            .outline = palette::navy,
                            .outlineWidth = 2,
                            .shadowOffset = QPointF(1, 2),
                            .gloss = 0.3};
    drawStyledPath(
        //: Drawn in capitals as the heading of the leader board on the main window.
        p,
        textPath(fonts.display(27), QCoreApplication::translate("Art", "HIGH SCORES"), QRectF(112, 200, 356, 38),
                 Qt::AlignCenter, 1.5),
        heading);
    p.setFont(fonts.emoji(22));
    p.setPen(Qt::black);
    p.drawText(QRectF(128, 202, 36, 36), Qt::AlignCenter, QString::fromUtf8("\U0001F3C6"));
    p.drawText(QRectF(416, 202, 36, 36), Qt::AlignCenter, QString::fromUtf8("\U0001F3C6"));

    // Place medals in the margin to the left of the name column.
    const std::array<QColor, 5> medals = {QColor(255, 196, 0), QColor(190, 198, 210), QColor(214, 132, 62),
                                          QColor(90, 150, 230), QColor(90, 150, 230)};
    for (std::size_t i = 0; i < leaderRowsDlu.size(); ++i) {
      // The x is already in pixels, between the field's edge at 120 and the names at 150. The y
      // adds 4 dialog units before scaling: the first medal is centred at (158 + 4) * 1.625 =
      // 263.25, the last at 360.75.
      const QPointF c(133, (leaderRowsDlu[i] + 4) * 1.625);
      QPainterPath medal;
      medal.addEllipse(c, 8.5, 8.5);
      // The gradient's bright centre lies 3 pixels up and left of the disc's own centre, which
      // makes the flat circle look domed.
      p.fillPath(medal,
                 radialGradient(c - QPointF(3, 3), 12, {{0, medals[i].lighter(150)}, {1, medals[i].darker(115)}}));
      p.setPen(QPen(medals[i].darker(170), 1));
      p.drawPath(medal);
      const TextStyle digit{
          .fill = Qt::white, .outline = medals[i].darker(190), .outlineWidth = 1.2, .shadow = Qt::transparent};
      drawStyledPath(p, textPath(fonts.digits(12), artNumber(int(i) + 1), QRectF(c.x() - 8, c.y() - 8, 16, 16)), digit);
    }

    const QRectF start(170, 397, 280, 36);
    drawPlate(p, start, 12, QColor(46, 184, 92));
    const TextStyle startText{
        .fill = Qt::white, .outline = QColor(20, 90, 40), .outlineWidth = 2, .shadowOffset = QPointF(1, 2)};
    drawStyledPath(p,
                   //: Drawn in capitals on the main window's green start button.
                   textPath(fonts.display(20), QCoreApplication::translate("Art", "CLICK HERE TO START!"),
                            start.adjusted(10, 4, -10, -4), Qt::AlignCenter, 1),
                   startText);
  });
}

QImage drawCardBack(const Fonts& fonts) {
  const QRadialGradient field =
      radialGradient(cardBody.center(), 85, {{0, QColor(38, 64, 170)}, {1, QColor(12, 22, 78)}});
  return paintCard(field, [&](QPainter& p) {
    // Clipping keeps the hatch inside the card's rounded body. It is switched off again once the
    // hatch is done.
    p.setClipPath(cardBodyPath());
    p.setPen(QPen(QColor(255, 255, 255, 28), 1.2));
    // Each line runs 125 across while it runs 125 down, so the loop has to begin a full card width
    // to the left for the slanting lines to reach the lower left corner.
    for (int d = -125; d < 250; d += 12) {
      p.drawLine(QPointF(d, 0), QPointF(d + 125, 125));
      p.drawLine(QPointF(d + 125, 0), QPointF(d, 125));
    }
    p.setClipping(false);
    p.setPen(QPen(palette::sunYellow, 2));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(cardBody.adjusted(6, 6, -6, -6), 6, 6);

    QPainterPath disc;
    disc.addEllipse(cardBody.center(), 46, 30);
    p.fillPath(disc, QColor(255, 255, 255, 40));
    drawLogo(p, fonts, QRectF(14, 40, 97, 45), false);

    // Small stars in the corners, like a playing card's indices.
    const std::array<QPointF, 4> corners = {QPointF(17, 17), QPointF(108, 17), QPointF(17, 108), QPointF(108, 108)};
    for (const QPointF& c : corners) drawStar(p, c, 5.5, 2.2, palette::sunYellow);
  });
}

QImage drawSideBar() {
  const QRectF bar(0, 0, 60, 375);
  const QLinearGradient fill =
      verticalGradient(bar, {{0, QColor(170, 222, 255)}, {0.35, QColor(64, 140, 230)}, {1, QColor(20, 42, 130)}});
  // The two middle stops have zero alpha, so this gradient tints the edges alone: a light one over
  // the first 12% (7.2 pixels) and a dark one from 85% (51 pixels) on.
  const QLinearGradient bevel = linearGradient(bar.topLeft(), bar.topRight(),
                                               {{0, QColor(255, 255, 255, 110)},
                                                {0.12, QColor(255, 255, 255, 0)},
                                                {0.85, QColor(0, 0, 40, 0)},
                                                {1, QColor(0, 0, 40, 110)}});
  return paintOnBackdrop(60, 375, {fill, bevel}, [&](QPainter& p) {
    Rng rng(142);
    for (int i = 0; i < 26; ++i) {
      // The height is drawn first because the opacity follows from it, so bubbles fade towards the
      // bottom. At y 8 the rim's alpha is 147 and the filling's 59; at y 370 they are 27 and 14. A
      // much taller bar would push these below zero.
      const double y = rng.uniform(8, 370);
      const double r = rng.uniform(2, 7);
      const QPointF c(rng.uniform(10, 50), y);
      p.setPen(QPen(QColor(255, 255, 255, qRound(150 - y / 3)), 1.2));
      p.setBrush(QColor(255, 255, 255, qRound(60 - y / 8)));
      p.drawEllipse(c, r, r);
    }
  });
}

// The status boxes of the board (dialog 130) in this bitmap's coordinates.
QRectF statusBox(qreal xDlu) { return dluRect(xDlu, 251, 53, 15).translated(0, -376); }

QImage drawStatusBar(const Fonts& fonts) {
  const QLinearGradient frame =
      verticalGradient(QRectF(0, 0, 620, 65), {{0, palette::grape.lighter(150)}, {1, palette::grape.darker(130)}});
  return paintOnBackdrop(620, 65, {frame}, [&](QPainter& p) {
    const QRectF band(6, 5, 608, 55);
    QPainterPath bandPath;
    bandPath.addRoundedRect(band, 6, 6);
    p.fillPath(bandPath, verticalGradient(band, {{0, QColor(240, 80, 90)}, {1, QColor(176, 28, 44)}}));
    // The slanted stripes overshoot the band, so they are clipped to its rounded shape. The clip
    // must be off before the border is drawn, since half of the border's width lies outside the
    // path.
    p.setClipPath(bandPath);
    p.setPen(QPen(QColor(255, 255, 255, 18), 6));
    for (int x = -60; x < 680; x += 22) p.drawLine(QPointF(x, 65), QPointF(x + 60, 0));
    p.setClipping(false);
    p.setPen(QPen(QColor(60, 0, 20, 160), 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawPath(bandPath);

    // The clock (39 x 40) is painted at (16, 12) of this bitmap.
    const QRectF clockSquare(11, 7, 49, 50);
    // The white square leaves 5 pixels around the clock on each side: 11 + 5 = 16 and 7 + 5 = 12
    // give its corner, and 49 x 50 is 39 x 40 plus 10 each way.
    QPainterPath square;
    square.addRoundedRect(clockSquare, 6, 6);
    drawSoftShadow(p, square, QPointF(1, 2), 3, QColor(0, 0, 0, 130));
    p.fillPath(square, Qt::white);

    const TextStyle label{.fill = QColor(255, 222, 60),
                          .outline = QColor(110, 10, 30),
                          .outlineWidth = 1.6,
                          .shadowOffset = QPointF(1, 1.5),
                          .shadowBlur = 2};
    struct Slot {
      qreal xDlu;
      QString text;
    };
    const Slot labels[] = {//: Drawn in capitals over the board's score box.
                           {54, QCoreApplication::translate("Art", "SCORE:")},
                           //: Drawn in capitals over the board's box that shows how many lives are left.
                           {169, QCoreApplication::translate("Art", "LIVES:")},
                           //: Drawn in capitals over the board's box with the leader board's best score.
                           {304, QCoreApplication::translate("Art", "HIGH-SCORE:")}};
    // A language read from the right sets each label flush with its box's right edge.
    const bool fromRight = ArtLanguage::current() == QLatin1String("ar");
    const Qt::Alignment labelAlign = fromRight ? Qt::AlignRight : Qt::AlignLeft;
    for (const Slot& slot : labels) {
      // Shifting up by 376, where composeBoard places this bitmap, turns board coordinates into
      // local ones. The box at 54 becomes x 81, y 407.875 - 376 = 31.875, and measures 79.5 x
      // 24.375.
      const QRectF box = statusBox(slot.xDlu);
      // The label area is about twice as wide as the box, so a longer word can run on past it. For
      // the box from 81 to 160.5 it spans 80 to 240, or 1.5 to 161.5 when aligned right.
      const QRectF labelBox =
          fromRight ? QRectF(box.right() + 1 - 160, 9, 160, 15) : QRectF(box.left() - 1, 9, 160, 15);
      QPainterPath socket;
      // The socket is 3 pixels larger on every side and must be filled before the box, so that it
      // shows as a dark red rim around the black.
      socket.addRoundedRect(box.adjusted(-3, -3, 3, 3), 4, 4);
      p.fillPath(socket, QColor(70, 6, 20));
      p.fillRect(box, Qt::black);
      drawStyledPath(p, textPath(fonts.bold(15), slot.text, labelBox, labelAlign | Qt::AlignBottom, 1), label);
    }
  });
}

// Stage 0 is the full blue dial, 1 to 7 turn that many eighths yellow, and
// stage 8 is the all-yellow warning face.
QImage drawClock(const Fonts& fonts, int stage) {
  return paintCanvas(39, 40, QColor(214, 40, 57), [&](QPainter& p) {
    const QPointF c(19.5, 20);
    const qreal r = 16.5;
    QPainterPath rim;
    rim.addEllipse(c, r + 1.5, r + 1.5);
    drawSoftShadow(p, rim, QPointF(0.5, 1), 1, QColor(80, 0, 0, 150));
    p.fillPath(rim, palette::navy);

    const QColor blue(47, 128, 237);
    const QColor yellow(255, 210, 50);
    const QRectF dial(c.x() - r, c.y() - r, 2 * r, 2 * r);
    // From stage 8 on the whole dial is yellow. Stages 1 to 7 keep the blue base and get a yellow
    // slice on top of it.
    const QColor base = stage >= 8 ? yellow : blue;
    p.setPen(Qt::NoPen);
    p.setBrush(radialGradient(c - QPointF(4, 5), r * 1.4, {{0, base.lighter(135)}, {1, base.darker(110)}}));
    p.drawEllipse(dial);
    // Stage 0 needs no slice. For the others the slice starts at twelve o'clock (90 degrees), and
    // the negative span makes it grow clockwise: stage 3 covers 3 * 45 = 135 degrees.
    if (stage > 0 && stage < 8) {
      p.setBrush(radialGradient(c - QPointF(4, 5), r * 1.4, {{0, yellow.lighter(125)}, {1, yellow.darker(108)}}));
      // Qt angles run counter-clockwise from three o'clock, in 1/16 degree.
      p.drawPie(dial, 90 * 16, -stage * 45 * 16);
    }
    p.setPen(QPen(QColor(255, 255, 255, 220), 1.6, Qt::SolidLine, Qt::RoundCap));
    for (int k = 0; k < 8; ++k) {
      // Here y grows downwards, so -pi / 2 points up and growing angles run clockwise, the
      // opposite of drawPie.
      const double a = -pi / 2 + k * pi / 4;
      const QPointF dir(std::cos(a), std::sin(a));
      p.drawLine(c + dir * (r - 4), c + dir * (r - 1.5));
    }
    if (stage >= 8) {
      const TextStyle bang{
          .fill = QColor(200, 20, 40), .outline = Qt::white, .outlineWidth = 1.2, .shadow = Qt::transparent};
      drawStyledPath(p, textPath(fonts.name(28), "!", dial.adjusted(6, 6, -6, -6)), bang);
    } else {
      // The hand must lie on the leading edge of the yellow slice. At stage 2 the angle is 0,
      // which points to three o'clock, just where a slice of 90 degrees ends.
      const double a = -pi / 2 + stage * pi / 4;
      p.setPen(QPen(palette::navy, 2.2, Qt::SolidLine, Qt::RoundCap));
      p.drawLine(c, c + QPointF(std::cos(a), std::sin(a)) * (r - 3));
      p.setPen(Qt::NoPen);
      p.setBrush(palette::navy);
      p.drawEllipse(c, 2.6, 2.6);
    }
    QPainterPath shine;
    shine.addEllipse(QRectF(c.x() - 10, c.y() - 14, 14, 8));
    p.fillPath(shine, QColor(255, 255, 255, 70));
  });
}

// Classic marble: soft diagonal bands bent by turbulence over a cloudy grey
// ground, with a few thin bright veins.
QImage drawMarble() {
  return shadedCanvas(500, 375, QImage::Format_RGB32, [](double x, double y) {
    // Larger divisors stretch the noise into broader shapes: the clouds vary over some 70 pixels,
    // the bend below over 150, and the grain over little more than one.
    const double cloud = fractalNoise(x / 70.0, y / 70.0, 5, 176);
    const double bend = fractalNoise(x / 150.0, y / 150.0, 4, 1760) - 0.5;
    const double bands = std::sin((x * 0.75 + y * 0.66) / 30.0 + bend * 9.0);
    // This peaks at 1 where the sine crosses zero and falls off quickly: a sine of 0.5 leaves
    // 0.5^5, about 0.03. The result is a narrow line along the middle of each slope.
    const double vein = std::pow(1.0 - std::abs(bands), 5.0);
    const double bend2 = fractalNoise(x / 90.0 + 7.3, y / 90.0, 3, 1761) - 0.5;
    const double thin = std::sin((x * 0.35 - y * 0.94) / 45.0 + bend2 * 5.0);
    // The same trick with a much higher power gives far thinner lines: a sine of 0.1 leaves about
    // 0.08 here, but about 0.59 with a power of 5.
    const double bright = std::pow(1.0 - std::abs(thin), 24.0);
    const double grain = smoothNoise(x / 1.5, y / 1.5, 1762);
    // With cloud and grain both at 0.5 the ground is 176. The heart of a dark vein then takes off
    // 55 * 1 and gives 121, while a bright one adds 28 and gives 204.
    double grey = 176 + 44 * (cloud - 0.5) + 8 * (grain - 0.5);
    grey -= 55 * vein * (0.5 + cloud);
    grey += 28 * bright;
    // The sum is limited to a byte here, and the shifted red and blue once more below, since 255 +
    // 5 would overflow its channel. A grey of 176 becomes (173, 176, 181), slightly cool.
    const int g = std::clamp(static_cast<int>(std::lround(grey)), 0, 255);
    return qRgb(std::clamp(g - 3, 0, 255), g, std::clamp(g + 5, 0, 255));
  });
}

}  // namespace

// Fractions are kept, not rounded: (54, 251, 53, 15) becomes x 81, y 407.875, width 79.5 and
// height 24.375.
QRectF dluRect(qreal x, qreal y, qreal w, qreal h) { return QRectF(x * 1.5, y * 1.625, w * 1.5, h * 1.625); }

// Entries are assigned, so bitmaps already filed under these numbers are replaced, while others in
// the set are left alone.
void drawWindowArt(BitmapSet& art, const Fonts& fonts) {
  art[129] = drawMainWindow(fonts);
  art[140] = drawCardBack(fonts);
  art[142] = drawSideBar();
  art[145] = drawStatusBar(fonts);
  // Stage n is filed under 148 + n, so 148 is the full blue dial and 156 the warning face.
  // composeBoard expects this bitmap number, not the stage.
  for (int stage = 0; stage <= 8; ++stage) art[148 + stage] = drawClock(fonts, stage);
  art[176] = drawMarble();
}

BitmapSet drawFixedArt(const Fonts& fonts, const Contacts& contacts) {
  BitmapSet art;
  drawWindowArt(art, fonts);
  drawBannerArt(art, fonts, contacts);
  return art;
}

// The digits are painted on a copy, so the blank banner in the set can be used again. Level and
// stage must start at 1: number 157 holds the first digit, and a level of 0 would fetch 156, the
// last clock face. A number not in the set makes at() throw.
QImage composeLevelBanner(const BitmapSet& art, int level, int stage) {
  QImage banner = art.at(310).copy();
  QPainter p(&banner);
  // For level 2, stage 3 this fetches 158, then 311 as the separator, then 159.
  p.drawImage(115, 10, art.at(156 + level));
  p.drawImage(128, 10, art.at(311));
  p.drawImage(133, 10, art.at(156 + stage));
  return banner;
}

QImage composeBoard(const BitmapSet& art, const Fonts& fonts, const QImage (&faces)[12], int clockBitmap) {
  // The parts leave a black line one pixel wide: the marble covers x 60 to 559 and the right bar
  // starts at 561, while marble and bars end at y 374 and the status bar starts at 376.
  QImage board = newCanvas(621, 441, Qt::black);
  QPainter p(&board);
  p.drawImage(0, 0, art.at(142));
  p.drawImage(561, 0, art.at(142));
  p.drawImage(0, 376, art.at(145));
  // This is (16, 12) within the status bar that starts at y 376, the spot where drawStatusBar
  // paints the white square. The bar must be drawn first or it would cover the clock.
  p.drawImage(16, 388, art.at(clockBitmap));
  p.drawImage(60, 0, art.at(176));
  for (int slot = 0; slot < 12; ++slot) {
    // Slots count along rows of four, so slot 7 is column 3 of row 1 and lands at (60 + 375, 125)
    // = (435, 125).
    const QPoint at(60 + 125 * (slot % 4), 125 * (slot / 4));
    p.drawImage(at, faces[slot].isNull() ? art.at(140) : faces[slot]);
  }
  // The three status boxes: green numbers on black, as the board colours them.
  p.setRenderHint(QPainter::Antialiasing);
  // The values are samples for the picture. The first numbers must match the slots in
  // drawStatusBar, or the boxes would miss their sockets.
  const std::array<std::pair<qreal, const char*>, 3> boxes = {{{54, "120"}, {169, "3"}, {304, "460"}}};
  for (const auto& [xDlu, value] : boxes) {
    const QRectF box = dluRect(xDlu, 251, 53, 15);
    p.fillRect(box, Qt::black);
    p.setPen(QColor(90, 90, 90));
    p.drawRect(box.adjusted(0.5, 0.5, -0.5, -0.5));
    p.setFont(fonts.bold(14));
    p.setPen(QColor(44, 156, 65));
    // The middle box, at 169, centres its number; the outer two start theirs 4 pixels in from the
    // left.
    p.drawText(box.adjusted(4, 0, -4, 0), (xDlu == 169 ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter,
               QString::fromLatin1(value));
  }
  return board;
}

}  // namespace artgen
