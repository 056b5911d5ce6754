// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Small drawing helpers shared by every family of generated art: fonts loaded
// from files, a seeded random source and noise, canvases and gradients, blur
// and soft shadows, outlined lettering, button plates, and the file writers.

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRectF>
#include <QString>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>

class QPainter;
class QTranslator;

namespace artgen {

// The font files the art is drawn with. They are loaded from the files
// themselves so the result never depends on what fontconfig would pick.
struct FontFiles {
  QString spartanBlack;
  QString spartanBold;
  QString comfortaaBold;
  QString emoji;
  QString serifBold;
  // The lettering of the languages whose script the faces above lack.
  QString cyrillicBold;   // Russian titles and labels
  QString arabicDisplay;  // Arabic titles and labels
  QString arabicRounded;  // Arabic body text
  QString cjkBold;        // Chinese, every role
};

class Fonts {
 public:
  // Throws std::runtime_error when a file cannot be loaded.
  explicit Fonts(const FontFiles& files);

  // The lettering faces are those of the art language in force (see
  // ArtLanguage): each language's words come from a face that has its script.
  QFont display(qreal px) const;  // heavy title lettering
  // The game's name and signs: the same heavy face in every language.
  QFont name(qreal px) const;
  // The numbers drawn in the art, in the language's own digits (see artNumber).
  QFont digits(qreal px) const;
  QFont bold(qreal px) const;     // labels and plates
  QFont rounded(qreal px) const;  // friendly body text
  QFont emoji(qreal px) const;
  QFont serif(qreal px) const;

 private:
  // The bold face of the art language's script where the Latin faces lack it
  // (for titles and labels, or for body text); empty where they cover it.
  QString scriptFace(bool body) const;

  QString m_spartan;
  QString m_comfortaa;
  QString m_emoji;
  QString m_serif;
  QString m_cyrillic;
  QString m_arabicDisplay;
  QString m_arabicRounded;
  QString m_cjk;
};

// The language the art's words are drawn in while one is in force: its
// catalogue (brindle_<code>.qm in catalogueDir) translates the words of the
// "Art" context, and Fonts gives its faces. English, the words as written,
// outside any ArtLanguage. Throws std::runtime_error when the catalogue is missing.
// n written with the art language's digits (Arabic-Indic in Arabic).
QString artNumber(int n);

class ArtLanguage {
 public:
  ArtLanguage(const QString& code, const QString& catalogueDir);
  ~ArtLanguage();
  ArtLanguage(const ArtLanguage&) = delete;
  ArtLanguage& operator=(const ArtLanguage&) = delete;

  static QString current();  // "en" outside any ArtLanguage

 private:
  QString m_previous;
  std::unique_ptr<QTranslator> m_translator;
};

// SplitMix64: tiny, fast and the same on every platform, unlike the
// standard distributions.
class Rng {
 public:
  explicit Rng(std::uint64_t seed) : m_state(seed) {}
  std::uint64_t next();
  double uniform();                      // [0, 1)
  double uniform(double lo, double hi);  // [lo, hi)
  int below(int n);                      // [0, n)

 private:
  std::uint64_t m_state;
};

// Smooth gradient noise in [0, 1] and its fractal sum over several octaves.
double smoothNoise(double x, double y, std::uint32_t seed);
double fractalNoise(double x, double y, int octaves, std::uint32_t seed);

// The scale the art is drawn at: every canvas made while a RenderScale is in
// force has scale x scale pixels to each logical pixel, and a painter on it
// draws in logical units, so the same drawing code renders a sharper picture.
class RenderScale {
 public:
  explicit RenderScale(int scale);
  ~RenderScale();
  RenderScale(const RenderScale&) = delete;
  RenderScale& operator=(const RenderScale&) = delete;

  static int current();  // 1 outside any RenderScale

 private:
  int m_previous;
};

// Three box passes approximate a Gaussian; works in place on ARGB32
// premultiplied. The radius is in logical pixels of the image.
void blur(QImage& image, int radius);

// width x height logical pixels at the current render scale.
QImage newCanvas(int width, int height, const QColor& fill = Qt::transparent);

// A canvas like newCanvas, in a 32-bit format, whose every pixel is
// colourAt(x, y), with x and y the logical position of the pixel's centre
// (whole numbers at scale 1), so that a texture keeps its look at every scale.
QImage shadedCanvas(int width, int height, QImage::Format format,
                    const std::function<QRgb(double x, double y)>& colourAt);

// draw paints over image with an antialiased painter.
QImage paintOver(QImage image, const std::function<void(QPainter&)>& draw);

// A picture: draw paints it with an antialiased painter on a canvas made as
// newCanvas makes it.
QImage paintCanvas(int width, int height, const QColor& fill, const std::function<void(QPainter&)>& draw);

// The same on a transparent canvas first painted all over with each of
// backdrops in turn.
QImage paintOnBackdrop(int width, int height, std::initializer_list<QBrush> backdrops,
                       const std::function<void(QPainter&)>& draw);

// Card faces and backs abut on the board, so every card is a square with a
// dark margin, which reads as the gap between neighbours, round a rounded body.
inline constexpr int cardSize = 125;
inline constexpr QRectF cardBody(3, 3, 119, 119);
QPainterPath cardBodyPath();

// A card picture: draw paints it over the body filled with bodyFill.
QImage paintCard(const QBrush& bodyFill, const std::function<void(QPainter&)>& draw);

// Gradients whose stops are pairs of a position from 0 to 1 and the colour there.
QLinearGradient linearGradient(const QPointF& from, const QPointF& to, const QGradientStops& stops);
QLinearGradient verticalGradient(const QRectF& box, const QGradientStops& stops);  // top to bottom of box
QRadialGradient radialGradient(const QPointF& centre, qreal radius, const QGradientStops& stops);

QColor mix(const QColor& a, const QColor& b, double t);

// Glyph outlines of a text, placed so that their ink box is aligned within box
// (shrunk to fit when the text is too large for it).
QPainterPath textPath(const QFont& font, const QString& text, const QRectF& box, Qt::Alignment align = Qt::AlignCenter,
                      qreal letterSpacing = 0);

struct TextStyle {
  QBrush fill = QBrush(Qt::white);
  QColor outline = Qt::transparent;  // drawn around the glyphs
  qreal outlineWidth = 0;
  QColor outerOutline = Qt::transparent;  // a second, wider outline under the first
  qreal outerOutlineWidth = 0;
  QColor shadow = QColor(0, 0, 0, 110);
  QPointF shadowOffset = QPointF(2, 3);
  int shadowBlur = 3;
  qreal gloss = 0;  // strength of the white sheen over the upper half
};

// Shadow, outlines, fill and sheen of a shape, in device coordinates.
void drawStyledPath(QPainter& p, const QPainterPath& path, const TextStyle& style);

// A blurred copy of path drawn offset beneath whatever comes next.
void drawSoftShadow(QPainter& p, const QPainterPath& path, QPointF offset, int blurRadius, const QColor& colour);

// A raised, rounded, button-like plate with a glossy top.
void drawPlate(QPainter& p, const QRectF& rect, qreal radius, const QColor& base, bool shadow = true);

// A five-pointed star, its tips outer and its inner corners inner from the
// centre, pointing up when turn (radians, clockwise) is 0.
void drawStar(QPainter& p, const QPointF& centre, qreal outer, qreal inner, const QColor& colour, qreal turn = 0);

// Radial sun rays around a centre, alternating a translucent colour.
void drawRays(QPainter& p, const QPointF& centre, int count, qreal length, const QColor& colour, qreal turn = 0);

// Windows bitmap, uncompressed, 24 bits per pixel, bottom-up rows.
QByteArray encodeBmp24(const QImage& image);

// Writers create missing folders; they throw std::runtime_error on failure.
void writeFile(const QString& path, const QByteArray& data);
void writeBmp(const QString& path, const QImage& image);
void writePng(const QString& path, const QImage& image);

}  // namespace artgen
