// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fixedart.h"

#include "logo.h"
#include "paintkit.h"

#include <QCoreApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include <array>
#include <cmath>
#include <numbers>

namespace artgen {

namespace {

constexpr double pi = std::numbers::pi;

void drawSparkles(QPainter& p, const QRectF& area, int count, std::uint64_t seed, const QColor& colour) {
  Rng rng(seed);
  for (int i = 0; i < count; ++i) {
    const QPointF c(rng.uniform(area.left(), area.right()), rng.uniform(area.top(), area.bottom()));
    const double turn = rng.uniform(0, 1);  // drawn before the size, as the sparkles always were
    const double outer = rng.uniform(2.5, 5.5);
    drawStar(p, c, outer, outer * 0.42, colour, turn);
  }
}

// Makes one piece of the level number, 24 high. The level banner leaves room for a digit of 13, a
// point of 5 and another digit of 13, so a new width or height here means moving the field there
// as well.
QImage drawDigit(const Fonts& fonts, const QString& text, int width) {
  return paintCanvas(width, 24, palette::digitField, [&](QPainter& p) {
    // No shadow: the edges must stay the field's colour so the digits sit
    // seamlessly on the level banner.
    const TextStyle ink{.fill = palette::digitInk, .shadow = Qt::transparent};
    if (text == ".") {
      QPainterPath dot;
      // The point is drawn as a circle because the text box below would be only 5 - 3 = 2 wide. It
      // spans 0.6 to 4.4 of the 5 across, and its foot at 16.2 + 3.8 = 20 meets the foot of the
      // digits' box, 3 + 17 = 20.
      dot.addEllipse(QRectF(0.6, 16.2, 3.8, 3.8));
      drawStyledPath(p, dot, ink);
    } else {
      drawStyledPath(
          p, textPath(fonts.digits(21), text, QRectF(1.5, 3, width - 3, 17), Qt::AlignHCenter | Qt::AlignBottom), ink);
    }
  });
}

// The common look of the banner lettering, where only the outline colour differs. It returns a
// fresh style, so callers can change widths or shadows on their copy without touching the other
// banners.
TextStyle bannerText(const QColor& outline) {
  return {.fill = Qt::white,
          .outline = outline,
          .outlineWidth = 2.4,
          .shadow = QColor(0, 0, 0, 120),
          .shadowOffset = QPointF(1.5, 2.5),
          .shadowBlur = 2,
          .gloss = 0.2};
}

// Has the same size, text box and font size as drawWellDone, so the two banners match; change them
// together.
QImage drawBadLuck(const Fonts& fonts) {
  const QLinearGradient fill =
      verticalGradient(QRectF(0, 0, 265, 49), {{0, QColor(150, 80, 220)}, {1, QColor(60, 9, 108)}});
  return paintOnBackdrop(265, 49, {fill}, [&](QPainter& p) {
    p.setPen(QPen(QColor(255, 255, 255, 22), 7));
    // Each stripe moves 49 across while rising 49, so it leans at 45 degrees. The first one starts
    // at -60 and reaches only -11 at the top, outside the picture, so that the pattern is already
    // running at the left edge and leaves no bare corner.
    for (int x = -60; x < 330; x += 24) p.drawLine(QPointF(x, 49), QPointF(x + 49, 0));
    drawSparkles(p, QRectF(4, 4, 257, 41), 10, 181, QColor(255, 255, 255, 90));
    p.setPen(QPen(QColor(255, 255, 255, 80), 1));
    // drawRect fills with whatever brush is set, so the brush is cleared to keep the frame from
    // covering the stripes and sparkles.
    p.setBrush(Qt::NoBrush);
    // The half pixels centre the one-pixel pen on whole pixels, which keeps the line sharp. The
    // far edges, 262.5 and 46.5, leave the same 2.5 margin as the near ones.
    p.drawRect(QRectF(2.5, 2.5, 260, 44));
    drawStyledPath(p,
                   //: Drawn in capitals on the banner shown when the time for a board runs out.
                   textPath(fonts.display(34), QCoreApplication::translate("Art", "BAD LUCK!"), QRectF(10, 5, 245, 38),
                            Qt::AlignCenter, 2),
                   bannerText(QColor(40, 0, 70)));
  });
}

QImage drawWellDone(const Fonts& fonts) {
  const std::array<QColor, 7> hues = {QColor(255, 77, 77),   QColor(255, 159, 28), QColor(255, 217, 61),
                                      QColor(107, 203, 119), QColor(77, 150, 255), QColor(120, 90, 230),
                                      QColor(241, 91, 181)};
  QGradientStops rainbow;
  // Spreads the seven hues evenly from 0 to 1 by dividing by 6: the green at index 3 lands on 0.5,
  // the middle of the banner. The cast matters, since dividing whole numbers would give 0 for all
  // but the last.
  for (std::size_t i = 0; i < hues.size(); ++i) rainbow.append({static_cast<double>(i) / (hues.size() - 1), hues[i]});
  // A translucent layer for use over the rainbow, light at the top and dark at the foot; opaque
  // colours here would hide the hues.
  const QLinearGradient gloss =
      verticalGradient(QRectF(0, 0, 265, 49),
                       {{0, QColor(255, 255, 255, 110)}, {0.5, QColor(255, 255, 255, 20)}, {1, QColor(0, 0, 0, 50)}});
  return paintOnBackdrop(265, 49, {linearGradient(QPointF(0, 0), QPointF(265, 0), rainbow), gloss}, [&](QPainter& p) {
    drawSparkles(p, QRectF(4, 4, 257, 41), 12, 182, QColor(255, 255, 255, 170));
    drawStyledPath(
        //: Drawn in capitals on the banner shown when a board is cleared, and twice on the last banner of the game.
        p,
        textPath(fonts.display(34), QCoreApplication::translate("Art", "WELL DONE!"), QRectF(10, 5, 245, 38),
                 Qt::AlignCenter, 2),
        bannerText(palette::navy));
  });
}

// Works out a grey for each pixel from two noises: a coarse one for the clouds in the stone and a
// fine one for its grain. The grain takes seed + 99 so that it doesn't use the same seed as the
// clouds.
QImage drawStone(int width, int height, std::uint32_t seed) {
  return shadedCanvas(width, height, QImage::Format_ARGB32_Premultiplied, [seed](double x, double y) {
    const double n = fractalNoise(x / 26.0, y / 26.0, 5, seed);
    const double speck = smoothNoise(x / 1.7, y / 1.7, seed + 99);
    // With both noises between 0 and 1 the grey runs from 128 - 70 - 7 = 51 to 128 + 70 + 7 = 205;
    // n = 0.75 and speck = 1 give 170. The clamp guards the bytes, since qRgb keeps only the low
    // eight bits and a value past 255 would wrap round to dark.
    const int g = std::clamp(static_cast<int>(std::lround(128 + 70 * (n - 0.5) * 2 + 14 * (speck - 0.5))), 0, 255);
    // Six more in the blue gives the stone a cool tint. Without the min, a grey of 250 would make
    // 256, which wraps to 0 and turns the pixel yellow. qRgb makes opaque pixels, which need no
    // multiplying for the premultiplied format.
    return qRgb(g, g, std::min(255, g + 6));
  });
}

// Paints in layers on the stone: cracks first, then the bevel over any crack that meets the edge,
// and the words last.
QImage drawGameOver(const Fonts& fonts) {
  return paintOver(drawStone(323, 89, 187), [&](QPainter& p) {
    Rng rng(1870);
    p.setPen(QPen(QColor(60, 60, 70, 150), 1));
    for (int i = 0; i < 5; ++i) {
      QPointF at(rng.uniform(0, 323), rng.uniform(0, 89));
      QPainterPath crack(at);
      double heading = rng.uniform(0, 2 * pi);
      for (int s = 0; s < 7; ++s) {
        // Each step turns the crack by at most 0.7 radians, about 40 degrees, so it wanders
        // instead of doubling back. Turning by a small amount from the last heading, not choosing
        // a new one, is what keeps it looking like one crack.
        heading += rng.uniform(-0.7, 0.7);
        // The cosine and sine make a step of length 1, scaled to between 4 and 10, so seven steps
        // run 70 at most. A crack may leave the stone; the picture's edge cuts it off.
        at += QPointF(std::cos(heading), std::sin(heading)) * rng.uniform(4, 10);
        crack.lineTo(at);
      }
      p.drawPath(crack);
    }
    // Bevelled stone edge.
    for (int i = 0; i < 5; ++i) {
      // Five rings of one pixel, each further in and fainter: the light sides go from 90 down to
      // 26 and the dark ones from 110 down to 30. Light on the top and left with dark on the
      // bottom and right makes the slab look raised. At i = 6 the light alpha would be negative,
      // so more rings need a smaller step.
      p.setPen(QPen(QColor(255, 255, 255, 90 - i * 16), 1));
      p.drawLine(QPointF(i + 0.5, i + 0.5), QPointF(322.5 - i, i + 0.5));
      p.drawLine(QPointF(i + 0.5, i + 0.5), QPointF(i + 0.5, 88.5 - i));
      p.setPen(QPen(QColor(0, 0, 0, 110 - i * 20), 1));
      p.drawLine(QPointF(i + 0.5, 88.5 - i), QPointF(322.5 - i, 88.5 - i));
      p.drawLine(QPointF(322.5 - i, i + 0.5), QPointF(322.5 - i, 88.5 - i));
    }
    // Kept as a path because the gradient below is stretched over its bounding box. A translation
    // of another width or height still runs through the whole range of purple.
    QPainterPath words =
        //: Drawn in capitals on the banner shown when the last life is lost.
        textPath(fonts.display(52), QCoreApplication::translate("Art", "GAME OVER"), QRectF(16, 14, 291, 61),
                 Qt::AlignCenter, 3);
    const TextStyle carved{
        .fill = verticalGradient(words.boundingRect(), {{0, QColor(170, 90, 220)}, {1, QColor(84, 20, 130)}}),
        .outline = QColor(45, 8, 70),
        .outlineWidth = 2,
        .outerOutline = QColor(230, 225, 240, 200),
        .outerOutlineWidth = 3.2,
        .shadow = QColor(0, 0, 0, 150),
        .shadowOffset = QPointF(2, 3),
        .shadowBlur = 3,
        .gloss = 0.35};
    drawStyledPath(p, words, carved);
  });
}

// Paints everything but the number, for which it leaves a plain field at the right of the word.
QImage drawLevelBanner(const Fonts& fonts) {
  const QLinearGradient plate = verticalGradient(
      QRectF(0, 0, 199, 100), {{0, QColor(90, 160, 250)}, {0.55, QColor(40, 100, 210)}, {1, QColor(24, 56, 150)}});
  return paintOnBackdrop(199, 100, {plate}, [&](QPainter& p) {
    drawRays(p, QPointF(99, 40), 20, 200, QColor(255, 255, 255, 22), 0.1);
    p.setPen(QPen(QColor(255, 255, 255, 150), 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(3, 3, 193, 94), 8, 8);

    // The digits 13 x 24 land at (115, 10), (128, 10) and (133, 10).
    QPainterPath field;
    // The field leaves a margin round the digits' 31 by 24 block, which starts at (115, 10): 4 at
    // the left and right, 3 above and below. Move the two together.
    field.addRoundedRect(QRectF(111, 7, 39, 30), 5, 5);
    drawSoftShadow(p, field, QPointF(1, 1.5), 2, QColor(0, 0, 30, 140));
    p.fillPath(field, palette::digitField);
    p.setPen(QPen(QColor(255, 255, 255, 170), 1));
    p.drawPath(field);
    // Covers exactly the digits' block, 13 + 5 + 13 = 31 wide, in the colour drawDigit uses for
    // its background, so the edges of the small pictures don't show.
    p.fillRect(QRect(115, 10, 31, 24), palette::digitField);

    TextStyle level = bannerText(palette::navy);
    level.outlineWidth = 2;
    // The box ends at 22 + 83 = 105, 6 short of the field, and the text is aligned to the right,
    // so a word of any length that fits ends beside the number.
    drawStyledPath(p,
                   //: Drawn in capitals on the level banner, just left of the level and stage number (for example 2.3).
                   textPath(fonts.display(26), QCoreApplication::translate("Art", "LEVEL"), QRectF(22, 10, 83, 24),
                            Qt::AlignRight | Qt::AlignVCenter, 1.5),
                   level);
    drawStar(p, QPointF(166, 22), 8, 8 * 0.42, palette::sunYellow, 0.2);
    drawStar(p, QPointF(181, 16), 5, 5 * 0.42, QColor(255, 255, 255, 200), 0.5);
    drawStar(p, QPointF(14, 20), 5, 5 * 0.42, QColor(255, 255, 255, 200), 0.3);

    // The start prompt, underlined, inside click area 1049 (y 0..70).
    const TextStyle prompt{.fill = QColor(255, 230, 90),
                           .outline = QColor(20, 30, 100),
                           .outlineWidth = 1.6,
                           .shadowOffset = QPointF(1, 1.5),
                           .shadowBlur = 1};
    const QPainterPath promptPath =
        //: Drawn on the level banner, under the level; clicking it starts the board.
        textPath(fonts.rounded(16), QCoreApplication::translate("Art", "Click here to Start!"), QRectF(8, 41, 183, 18));
    drawStyledPath(p, promptPath, prompt);
    // Measures the letters as drawn, so the underline follows the width of the translated prompt
    // and sits below any letters that hang down.
    const QRectF ink = promptPath.boundingRect();
    QPainterPath underline;
    // A radius of half the 2.4 height rounds the ends fully. With the text inside its box, whose
    // foot is at 59, the line ends by 64.4 and stays within the click area's 70.
    underline.addRoundedRect(QRectF(ink.left(), ink.bottom() + 3, ink.width(), 2.4), 1.2, 1.2);
    drawStyledPath(p, underline, prompt);

    // The QUIT plate lies exactly under click area 1050.
    const QRectF quit = dluRect(39, 44, 54, 16).adjusted(0.5, 0.5, -0.5, -0.5);
    drawPlate(p, quit, 7, QColor(220, 50, 60));
    TextStyle quitText = bannerText(QColor(110, 0, 20));
    quitText.outlineWidth = 1.5;
    quitText.shadowOffset = QPointF(0.8, 1.2);
    quitText.shadowBlur = 1;
    drawStyledPath(
        //: Drawn in capitals on the level banner's small red button that ends the game.
        p,
        textPath(fonts.display(17), QCoreApplication::translate("Art", "QUIT"), quit.adjusted(4, 4, -4, -3),
                 Qt::AlignCenter, 1.5),
        quitText);
  });
}

// The figure is laid out on a square 120 units wide with its origin in the middle, and built from
// back to front, so the order of the steps decides what hides what. The frame should be square, as
// the scale comes from its width alone.
void drawPortrait(QPainter& p, const QRectF& frame) {
  // Paired with the restore at the end, so the clip, pen, brush and hint set here don't reach what
  // drawAbout paints next.
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  QPainterPath circle;
  circle.addEllipse(frame);
  // Has to come before the clip is set, because the part of the shadow that shows lies outside the
  // circle.
  drawSoftShadow(p, circle, QPointF(2, 3), 4, QColor(0, 0, 0, 110));
  p.fillPath(circle, radialGradient(frame.center() - QPointF(0, frame.height() * 0.2), frame.width() * 0.7,
                                    {{0, QColor(150, 215, 255)}, {1, QColor(60, 140, 230)}}));
  p.setClipPath(circle);

  const QPointF c = frame.center();
  const qreal u = frame.width() / 120.0;
  // Turns layout units into picture coordinates, with y growing downwards. For the 118 wide frame
  // in the About picture u is about 0.983, so at(60, 0) is the circle's right edge, 59 from the
  // centre.
  auto at = [&](qreal x, qreal y) { return c + QPointF(x * u, y * u); };

  // Shoulders in a striped jumper.
  QPainterPath body;
  body.addEllipse(QRectF(at(-48, 34), QSizeF(96 * u, 70 * u)));
  p.fillPath(body, QColor(230, 57, 70));
  p.setPen(QPen(QColor(255, 240, 240), 5 * u));
  // The stripes are drawn over the full width of the circle and left to the clip to trim.
  for (int i = 0; i < 3; ++i) p.drawLine(at(-60, 48 + i * 11), at(60, 48 + i * 11));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(245, 200, 160));
  // The neck reaches from 22 to 38, overlapping the jumper, which starts at 34, and the face,
  // which ends at 30. It therefore goes after the one and before the other, and no gap shows.
  p.drawRect(QRectF(at(-8, 22), QSizeF(16 * u, 16 * u)));

  // Hair behind, face, hair in front.
  const QColor hair(120, 70, 35);
  p.setBrush(hair);
  p.drawEllipse(QRectF(at(-33, -44), QSizeF(66 * u, 66 * u)));
  // This brush stays set for the next three ellipses, the face and the two ears, so they share one
  // light source and their shades agree.
  p.setBrush(radialGradient(at(-8, -14), 40 * u, {{0, QColor(255, 222, 190)}, {1, QColor(238, 185, 145)}}));
  p.drawEllipse(QRectF(at(-27, -30), QSizeF(54 * u, 60 * u)));
  p.drawEllipse(QRectF(at(-33, -6), QSizeF(10 * u, 14 * u)));
  p.drawEllipse(QRectF(at(23, -6), QSizeF(10 * u, 14 * u)));
  QPainterPath fringe;
  fringe.moveTo(at(-30, -10));
  fringe.cubicTo(at(-34, -46), at(30, -52), at(31, -12));
  // The two curves back to the left edge form the lower border of the fringe over the forehead and
  // end at the starting point, so the shape is closed for filling.
  fringe.cubicTo(at(18, -26), at(0, -20), at(-8, -30));
  fringe.cubicTo(at(-14, -20), at(-24, -18), at(-30, -10));
  p.fillPath(fringe, hair);

  // Eyes with a sparkle, rosy cheeks and a wide smile.
  for (int side : {-1, 1}) {
    p.setBrush(QColor(40, 30, 40));
    p.drawEllipse(at(side * 11, -4), 4.2 * u, 5 * u);
    p.setBrush(Qt::white);
    // The 1.4 isn't multiplied by side, so both highlights sit to the right of their pupils, at
    // -9.6 and 12.4 against -11 and 11, as if lit by one lamp.
    p.drawEllipse(at(side * 11 + 1.4, -5.6), 1.5 * u, 1.5 * u);
    p.setBrush(QColor(255, 120, 130, 110));
    p.drawEllipse(at(side * 17, 9), 6 * u, 4 * u);
  }
  p.setPen(QPen(hair.darker(120), 2.2 * u, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  // drawArc counts in sixteenths of a degree, anticlockwise from three o'clock. From 30 over 120
  // degrees is the top of the ellipse, an eyebrow; the nose below runs from 200 over 140, along
  // the bottom.
  for (int side : {-1, 1}) p.drawArc(QRectF(at(side * 11 - 5, -15), QSizeF(10 * u, 6 * u)), 30 * 16, 120 * 16);
  p.setPen(QPen(QColor(200, 120, 90), 1.8 * u, Qt::SolidLine, Qt::RoundCap));
  p.drawArc(QRectF(at(-3, 0), QSizeF(6 * u, 5 * u)), 200 * 16, 140 * 16);
  QPainterPath smile;
  smile.moveTo(at(-13, 10));
  smile.cubicTo(at(-8, 22), at(8, 22), at(13, 10));
  smile.closeSubpath();
  p.setPen(QPen(QColor(140, 40, 50), 1.6 * u, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(QColor(190, 50, 70));
  p.drawPath(smile);
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::white);
  p.drawRect(QRectF(at(-9, 10.5), QSizeF(18 * u, 3 * u)));

  // Half of the rim's width falls outside the circle and would be cut off if the clip stayed on.
  p.setClipping(false);
  p.setPen(QPen(Qt::white, 3 * u));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(frame);
  p.setPen(QPen(palette::navy, 1.5 * u));
  // Lies 1.5 units further out than the white ring and covers its outer part, so the portrait ends
  // in a thin dark line.
  p.drawEllipse(frame.adjusted(-1.5 * u, -1.5 * u, 1.5 * u, 1.5 * u));
  p.restore();
}

// Joins the portrait, logo and thanks above with the two contact lines at the foot, whose places
// come from the dialog's click areas and not from the layout of the picture.
QImage drawAbout(const Fonts& fonts, const Contacts& contacts) {
  const QLinearGradient sky =
      verticalGradient(QRectF(0, 0, 361, 205), {{0, QColor(255, 246, 214)}, {1, QColor(255, 214, 150)}});
  return paintOnBackdrop(361, 205, {sky}, [&](QPainter& p) {
    drawRays(p, QPointF(78, 74), 24, 420, QColor(255, 255, 255, 70));
    drawSparkles(p, QRectF(150, 5, 205, 140), 12, 321, QColor(255, 170, 40, 150));

    drawPortrait(p, QRectF(20, 12, 118, 118));
    drawLogo(p, fonts, QRectF(150, 14, 200, 70), true);
    drawTagLine(p, fonts, QRectF(188, 92, 128, 22));

    const TextStyle thanks{.fill = QColor(120, 50, 20), .shadow = Qt::transparent};
    //: Drawn in the About picture, under the game's name.
    drawStyledPath(p,
                   textPath(fonts.rounded(13), QCoreApplication::translate("Art", "Thanks for playing!"),
                            QRectF(150, 122, 204, 16)),
                   thanks);

    // Contact lines under click areas 1052 and 1053 of dialog 100; the web
    // line's area runs past the picture's foot, so its text sits in the last rows.
    const QRectF mailArea = dluRect(37, 97, 173, 13);
    // Cutting the area to the picture puts its centre, which places the icon, in the rows that can
    // be seen.
    const QRectF webArea = QRectF(dluRect(5, 119, 237, 11)).intersected(QRectF(0, 0, 361, 205));
    QPainterPath strip;
    // The strip ends at 209, four below the picture, so its lower outline is cut off and it seems
    // to run on past the foot.
    strip.addRoundedRect(QRectF(4, mailArea.top() - 5, 353, 205 - mailArea.top() + 9), 10, 10);
    p.fillPath(strip, QColor(255, 255, 255, 185));
    p.setPen(QPen(QColor(230, 150, 60), 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(strip);

    const QColor link(24, 80, 200);
    auto drawLink = [&](const QRectF& area, const QString& text, const QString& icon, qreal px) {
      QFont font = fonts.rounded(px);
      // Keeps 1.6 times the font size free at the left for the icon. At 14 that is 22.4; the icon
      // starts 21 before the letters and is 18.2 wide, which leaves a gap of 2.8.
      QPainterPath words = textPath(font, text, area.adjusted(px * 1.6, 0, 0, 0));
      const QRectF ink = words.boundingRect();
      const QRectF iconBox(ink.left() - px * 1.5, area.center().y() - px * 0.65, px * 1.3, px * 1.3);
      p.fillPath(words, link);
      // The underline grows with the font but never gets thinner than one unit: 14 / 12 gives
      // about 1.17, while 10.5 / 12 would be 0.875 and becomes 1.
      p.fillRect(QRectF(ink.left(), ink.bottom() + 1.2, ink.width(), std::max(1.0, px / 12)), link);
      // The icon goes through drawText because the emoji font's colour glyphs are bitmaps, which
      // have no outline to fill as a path.
      p.setFont(fonts.emoji(px));
      p.setPen(Qt::black);
      p.drawText(iconBox, Qt::AlignCenter, icon);
    };
    // The second character, U+FE0F, asks for the coloured form of the envelope, which may
    // otherwise appear as a plain text symbol.
    drawLink(mailArea, contacts.email, QString::fromUtf8("\u2709\uFE0F"), 14);
    drawLink(webArea.adjusted(0, -0.5, 0, -0.5), contacts.web, QString::fromUtf8("\U0001F310"), 10.5);
  });
}

QImage drawCompleted(const Fonts& fonts) {
  // The glow and the rays share one centre. The radius of 300 reaches just past the corners, about
  // 285 away, so the gradient spans the whole picture.
  const QRadialGradient glow = radialGradient(
      QPointF(250, 136), 300, {{0, QColor(255, 236, 120)}, {0.6, QColor(255, 190, 60)}, {1, QColor(245, 120, 30)}});
  return paintOnBackdrop(500, 273, {glow}, [&](QPainter& p) {
    drawRays(p, QPointF(250, 136), 32, 400, QColor(255, 255, 255, 50), 0.02);

    Rng rng(323);
    const std::array<QColor, 5> confetti = {QColor(230, 57, 70), QColor(77, 150, 255), QColor(107, 203, 119),
                                            QColor(155, 93, 229), QColor(255, 255, 255)};
    for (int i = 0; i < 120; ++i) {
      // Saved and restored for each piece, since the moves and turns would otherwise add up and
      // carry the confetti away.
      p.save();
      p.translate(rng.uniform(0, 500), rng.uniform(0, 273));
      p.rotate(rng.uniform(0, 180));
      p.setPen(Qt::NoPen);
      // The 5 is the number of colours in the array above; change both together, or the index may
      // pass the end.
      const QColor c = confetti[static_cast<std::size_t>(rng.below(5))];
      p.setBrush(QColor(c.red(), c.green(), c.blue(), 190));
      p.drawRect(QRectF(-4, -1.5, 8, 3));
      p.restore();
    }

    TextStyle hurray = bannerText(QColor(170, 70, 0));
    hurray.outlineWidth = 3;
    hurray.outerOutline = QColor(110, 40, 0, 120);
    hurray.outerOutlineWidth = 4.5;
    hurray.shadowOffset = QPointF(2, 4);
    hurray.shadowBlur = 4;
    drawStyledPath(
        //: Drawn in capitals on the banner shown when a board is cleared, and twice on the last banner of the game.
        p,
        textPath(fonts.display(56), QCoreApplication::translate("Art", "WELL DONE!"), QRectF(30, 10, 440, 60),
                 Qt::AlignCenter, 4),
        hurray);
    // Uses the same text and context as the line above and the smaller banner, so one catalogue
    // entry serves all three. A translation has to fit every one of their boxes.
    drawStyledPath(
        //: Drawn in capitals on the banner shown when a board is cleared, and twice on the last banner of the game.
        p,
        textPath(fonts.display(56), QCoreApplication::translate("Art", "WELL DONE!"), QRectF(30, 196, 440, 60),
                 Qt::AlignCenter, 4),
        hurray);

    const QRectF band(22, 84, 456, 100);
    QPainterPath bandPath;
    bandPath.addRoundedRect(band, 18, 18);
    drawSoftShadow(p, bandPath, QPointF(0, 4), 5, QColor(120, 50, 0, 120));
    p.fillPath(bandPath, QColor(255, 251, 238, 235));
    p.setPen(QPen(QColor(240, 150, 40), 2));
    p.setBrush(Qt::NoBrush);
    // Set in by 4 with a radius of 18 - 4 = 14, which keeps the line parallel to the band's edge
    // round the corners.
    p.drawRoundedRect(band.adjusted(4, 4, -4, -4), 14, 14);

    const TextStyle red{.fill = QColor(214, 22, 34),
                        .shadow = QColor(120, 0, 0, 70),
                        .shadowOffset = QPointF(1, 2),
                        .shadowBlur = 2,
                        .gloss = 0.2};
    drawStyledPath(p,
                   //: Drawn in big letters on the banner shown when the last of the twenty boards is cleared.
                   textPath(fonts.display(31), QCoreApplication::translate("Art", "You have completed Brindle 2"),
                            QRectF(36, 100, 428, 40), Qt::AlignCenter, 0.5),
                   red);
    const TextStyle hint{.fill = QColor(110, 60, 20), .shadow = Qt::transparent};
    drawStyledPath(
        p,
        //: Drawn under "You have completed Brindle 2" on the last banner; suggests playing again at a harder
        //: difficulty.
        textPath(fonts.rounded(14),
                 QCoreApplication::translate("Art", "(if you haven't already, try a higher difficulty level)"),
                 QRectF(36, 148, 428, 22)),
        hint);
  });
}

}  // namespace

// Files each picture under the number by which it is known in the set. The pictures don't depend
// on one another, so the order of the calls is free.
void drawBannerArt(BitmapSet& art, const Fonts& fonts, const Contacts& contacts) {
  // Digits 1 to 5 go to 157 to 161. The number 2.3 is thus put together from 158, the point at 311
  // and 159.
  for (int digit = 1; digit <= 5; ++digit) art[156 + digit] = drawDigit(fonts, artNumber(digit), 13);
  art[311] = drawDigit(fonts, QStringLiteral("."), 5);
  art[181] = drawBadLuck(fonts);
  art[182] = drawWellDone(fonts);
  art[187] = drawGameOver(fonts);
  art[310] = drawLevelBanner(fonts);
  art[321] = drawAbout(fonts, contacts);
  art[323] = drawCompleted(fonts);
}

}  // namespace artgen
