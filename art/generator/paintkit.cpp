// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "paintkit.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QLocale>
#include <QPainter>
#include <QPen>
#include <QTransform>
#include <QTranslator>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <utility>
#include <vector>

namespace artgen {

namespace {

// Holds the drawing tools of the art: fonts, repeatable noise, canvases, text outlines, styled
// shapes and file writers. Two globals steer them: the scale sets the pixel size of new canvases,
// and the language selects faces and number format. RenderScale and ArtLanguage change these for
// their lifetime and put the former value back, so nested scopes must end in reverse order. Text
// becomes an outline in textPath, which drawStyledPath then paints with shadow, rims and gloss.
// Failures with fonts, catalogues or files are thrown as std::runtime_error.
int renderScale = 1;                         // set by RenderScale
QString artLanguage = QStringLiteral("en");  // set by ArtLanguage

// The family of the face in file; in a collection of several, the one named `wanted`.
QString loadFamily(const QString& file, const QString& wanted = {}) {
  const int id = QFontDatabase::addApplicationFont(file);
  const QStringList families = QFontDatabase::applicationFontFamilies(id);
  // Qt reports a failed load with a negative id and no families, so both are tested before first()
  // is used.
  if (id < 0 || families.isEmpty()) throw std::runtime_error("cannot load font file " + file.toStdString());
  if (wanted.isEmpty()) return families.first();
  if (!families.contains(wanted))
    throw std::runtime_error("font file " + file.toStdString() + " has no " + wanted.toStdString());
  return wanted;
}

// The least a text is shrunk to fit its box: smaller than this, the words
// would no longer read as the lettering of the art.
constexpr qreal kLeastShrink = 0.6;

// A single Arabic character is enough, so mixed text also counts as Arabic.
bool isArabic(const QString& text) {
  return std::any_of(text.begin(), text.end(), [](QChar c) { return c.script() == QChar::Script_Arabic; });
}

// Every character of text drawn from font's own face: a face that lacks one
// would have Qt borrow it silently from some other installed face.
void checkFaceCovers(const QFont& font, const QString& text) {
  const QFontMetricsF metrics(font);
  // Going through UCS-4 tests a character outside the basic plane as one code point, not as two
  // surrogates.
  for (const char32_t c : text.toUcs4()) {
    // Spaces and format characters, such as joiners and direction marks, draw no ink, so a face
    // may lack them.
    if (QChar::isSpace(c) || QChar::category(c) == QChar::Other_Format) continue;
    if (!metrics.inFontUcs4(c))
      throw std::runtime_error(QStringLiteral("the face %1 %2 has no U+%3 of \"%4\"")
                                   .arg(font.family(), font.styleName())
                                   .arg(static_cast<uint>(c), 4, 16, QLatin1Char('0'))
                                   .arg(text)
                                   .toStdString());
  }
}

QFont makeFont(const QString& family, const QString& style, QFont::Weight weight, qreal px) {
  QFont font(family);
  font.setStyleName(style);
  font.setWeight(weight);
  // Qt requires a pixel size above zero, so tiny requests become 1. Sizes are rounded to whole
  // pixels: 20.8 gives 21.
  font.setPixelSize(std::max(1, qRound(px)));
  // Without hinting the outlines keep their true proportions at any size.
  font.setHintingPreference(QFont::PreferNoHinting);
  font.setStyleStrategy(QFont::PreferAntialias);
  return font;
}

// Mixes a lattice point and a seed into 32 bits. Unsigned arithmetic wraps by definition, also for
// negative coordinates, so the same input gives the same value on every platform. Changing a
// constant changes every texture built on the noise.
std::uint32_t hash2(int x, int y, std::uint32_t seed) {
  std::uint32_t h = seed * 0x9E3779B1u;
  h ^= static_cast<std::uint32_t>(x) * 0x85EBCA77u;
  h = (h << 13) | (h >> 19);
  h ^= static_cast<std::uint32_t>(y) * 0xC2B2AE3Du;
  h *= 0x27D4EB2Fu;
  h ^= h >> 15;
  h *= 0x165667B1u;
  h ^= h >> 16;
  return h;
}

// One horizontal box pass over premultiplied pixels, edges clamped.
void boxPass(const QImage& src, QImage& dst, int radius, bool horizontal) {
  const int w = src.width();
  const int h = src.height();
  // One routine serves both directions: a line is a row or a column, copied out first so that the
  // averaging below need not care which.
  const int lines = horizontal ? h : w;
  const int length = horizontal ? w : h;
  const int window = 2 * radius + 1;
  std::vector<QRgb> line(static_cast<std::size_t>(length));
  for (int l = 0; l < lines; ++l) {
    for (int i = 0; i < length; ++i)
      line[static_cast<std::size_t>(i)] = horizontal ? reinterpret_cast<const QRgb*>(src.constScanLine(l))[i]
                                                     : reinterpret_cast<const QRgb*>(src.constScanLine(i))[l];
    auto at = [&](int i) { return line[static_cast<std::size_t>(std::clamp(i, 0, length - 1))]; };
    int sum[4] = {0, 0, 0, 0};
    // The sum starts with the window around pixel 0, where positions left of the edge repeat the
    // first pixel. With radius 1 and values 10, 20, 30 it is 10 + 10 + 20 = 40, giving 13.
    for (int i = -radius; i <= radius; ++i) {
      const QRgb c = at(i);
      sum[0] += qAlpha(c);
      sum[1] += qRed(c);
      sum[2] += qGreen(c);
      sum[3] += qBlue(c);
    }
    for (int i = 0; i < length; ++i) {
      // Averaging premultiplied channels keeps transparent pixels from bleeding their colour, and
      // no channel can exceed alpha because the sums share one window.
      const QRgb out = qRgba(sum[1] / window, sum[2] / window, sum[3] / window, sum[0] / window);
      if (horizontal)
        reinterpret_cast<QRgb*>(dst.scanLine(l))[i] = out;
      else
        reinterpret_cast<QRgb*>(dst.scanLine(i))[l] = out;
      // Sliding the window swaps one pixel for another, so the cost per pixel does not grow with
      // the radius. In the example 10 leaves and 30 enters: 60 / 3 = 20.
      const QRgb leaving = at(i - radius);
      const QRgb entering = at(i + radius + 1);
      sum[0] += qAlpha(entering) - qAlpha(leaving);
      sum[1] += qRed(entering) - qRed(leaving);
      sum[2] += qGreen(entering) - qGreen(leaving);
      sum[3] += qBlue(entering) - qBlue(leaving);
    }
  }
}

// Paints each of backdrops over the whole image, then lets draw finish it,
// all with an antialiased painter.
QImage paint(QImage image, std::initializer_list<QBrush> backdrops, const std::function<void(QPainter&)>& draw) {
  {
    // The inner block ends the painter before the image is handed on.
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // image.rect() counts device pixels, so on a scaled canvas it exceeds the logical area; the
    // painter clips the excess.
    for (const QBrush& backdrop : backdrops) p.fillRect(image.rect(), backdrop);
    draw(p);
  }
  return image;
}

// Needs the path of a file, not of a folder: its last part is cut off. An existing folder counts
// as success.
void ensureFolder(const QString& path) {
  const QString folder = QFileInfo(path).absolutePath();
  if (!QDir().mkpath(folder)) throw std::runtime_error("cannot create folder " + folder.toStdString());
}

}  // namespace

Fonts::Fonts(const FontFiles& files) {
  m_spartan = loadFamily(files.spartanBlack);
  // The returned family is not kept: bold() asks for the style "Bold" of m_spartan, so both files
  // must belong to the same family. The check below throws if that does not resolve.
  loadFamily(files.spartanBold);
  m_comfortaa = loadFamily(files.comfortaaBold);
  m_emoji = loadFamily(files.emoji);
  m_serif = loadFamily(files.serifBold);
  m_cyrillic = loadFamily(files.cyrillicBold);
  m_arabicDisplay = loadFamily(files.arabicDisplay);
  m_arabicRounded = loadFamily(files.arabicRounded);
  m_cjk = loadFamily(files.cjkBold, QStringLiteral("Noto Sans CJK SC"));
  // A look-alike chosen in place of a loaded face would change the art
  // silently; refuse instead.
  const QString language = artLanguage;
  for (const QString& each :
       {QStringLiteral("en"), QStringLiteral("ru"), QStringLiteral("ar"), QStringLiteral("zh_CN")}) {
    // The font getters choose their face by artLanguage, so it is switched for a moment to reach
    // the faces of the other scripts.
    artLanguage = each;
    for (const QFont& font : {display(40), bold(40), rounded(40), serif(40)}) {
      const QFontInfo info(font);
      if (info.family() != font.family() || info.styleName() != font.styleName())
        throw std::runtime_error("font " + font.family().toStdString() + " " + font.styleName().toStdString() +
                                 " resolves to " + info.family().toStdString() + " " + info.styleName().toStdString());
    }
  }
  // Puts back the language that was active when the constructor was entered.
  artLanguage = language;
}

// An empty result tells the caller to use its Latin face. Russian has its own face for display
// text, but body text stays with the rounded Latin one.
QString Fonts::scriptFace(bool body) const {
  if (artLanguage == u"ru") return body ? QString() : m_cyrillic;
  if (artLanguage == u"ar") return body ? m_arabicRounded : m_arabicDisplay;
  if (artLanguage == u"zh_CN") return m_cjk;
  return {};
}

// The Latin face comes in Black, the faces for other scripts in Bold, so family and style must be
// switched together.
QFont Fonts::display(qreal px) const {
  const QString script = scriptFace(false);
  return script.isEmpty() ? makeFont(m_spartan, "Black", QFont::Black, px) : makeFont(script, "Bold", QFont::Bold, px);
}
// Ignores the language, so the game's name looks the same in every translation.
QFont Fonts::name(qreal px) const { return makeFont(m_spartan, "Black", QFont::Black, px); }
// Arabic alone needs another face here; Russian and Chinese keep the digits of the Latin one.
QFont Fonts::digits(qreal px) const {
  if (artLanguage == u"ar") return makeFont(m_arabicDisplay, "Bold", QFont::Bold, px);
  return name(px);
}
QFont Fonts::bold(qreal px) const {
  const QString script = scriptFace(false);
  return makeFont(script.isEmpty() ? m_spartan : script, "Bold", QFont::Bold, px);
}
QFont Fonts::rounded(qreal px) const {
  const QString script = scriptFace(true);
  return makeFont(script.isEmpty() ? m_comfortaa : script, "Bold", QFont::Bold, px);
}
QFont Fonts::emoji(qreal px) const { return makeFont(m_emoji, "Regular", QFont::Normal, px); }
QFont Fonts::serif(qreal px) const { return makeFont(m_serif, "Bold", QFont::Bold, px); }

// The state moves on by a constant and a scrambled copy of it is returned, so the sequence depends
// on nothing but the starting state. An extra or missing call shifts all later numbers.
std::uint64_t Rng::next() {
  std::uint64_t z = (m_state += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

// Keeps the top 53 bits, as many as a double holds exactly, which gives values from 0 up to but
// not including 1.
double Rng::uniform() { return static_cast<double>(next() >> 11) * 0x1.0p-53; }
double Rng::uniform(double lo, double hi) { return lo + (hi - lo) * uniform(); }
// For n of zero or less the result is 0 and no number is drawn, so the sequence does not advance.
// Otherwise the range is 0 to n - 1.
int Rng::below(int n) { return n <= 0 ? 0 : static_cast<int>(next() % static_cast<std::uint64_t>(n)); }

double smoothNoise(double x, double y, std::uint32_t seed) {
  // floor() rounds towards minus infinity, which a plain cast would not: -0.25 belongs to cell -1
  // with a fraction of 0.75. Cells therefore join without a seam at zero.
  const int x0 = static_cast<int>(std::floor(x));
  const int y0 = static_cast<int>(std::floor(y));
  const double fx = x - x0;
  const double fy = y - y0;
  // Gradient noise: a random direction at each lattice point, so the result
  // has no grid-aligned ridges.
  auto corner = [&](int ix, int iy) {
    // The low 16 bits become an angle, 0x4000 being a quarter turn. The result is the dot product
    // of that direction with the offset from the corner, hence 0 at the corner itself.
    const double angle = (hash2(ix, iy, seed) & 0xFFFF) * (2 * std::numbers::pi / 65536.0);
    return std::cos(angle) * (x - ix) + std::sin(angle) * (y - iy);
  };
  // Maps 0 to 0, 0.5 to 0.5 and 1 to 1 with a flat slope at both ends, so neighbouring cells meet
  // smoothly.
  auto fade = [](double t) { return t * t * t * (t * (t * 6 - 15) + 10); };
  const double u = fade(fx);
  const double v = fade(fy);
  const double top = corner(x0, y0) + (corner(x0 + 1, y0) - corner(x0, y0)) * u;
  const double bottom = corner(x0, y0 + 1) + (corner(x0 + 1, y0 + 1) - corner(x0, y0 + 1)) * u;
  // Lattice points come out at exactly 0.5. The raw noise can reach about 0.707 either way, which
  // the factor 0.75 takes slightly past 0 and 1, hence the clamp.
  return std::clamp(0.5 + (top + (bottom - top) * v) * 0.75, 0.0, 1.0);
}

// Adds finer and fainter layers and divides by the sum of their weights, 1 + 0.5 + 0.25 = 1.75 for
// three octaves, so the result stays within 0 to 1. That divisor requires at least one octave.
double fractalNoise(double x, double y, int octaves, std::uint32_t seed) {
  double sum = 0;
  double amplitude = 1;
  double total = 0;
  for (int o = 0; o < octaves; ++o) {
    sum += amplitude * smoothNoise(x, y, seed + static_cast<std::uint32_t>(o) * 7919u);
    total += amplitude;
    amplitude *= 0.5;
    // A factor just off 2 keeps the lattices of successive layers from lining up.
    x *= 2.03;
    y *= 2.03;
  }
  return sum / total;
}

// Affects canvases created while the object lives; existing images keep their own ratio.
RenderScale::RenderScale(int scale) : m_previous(renderScale) { renderScale = scale; }
RenderScale::~RenderScale() { renderScale = m_previous; }
int RenderScale::current() { return renderScale; }

// Follows the conventions of the art's language, not the system's: 1000 reads 1,000 in English.
QString artNumber(int n) { return QLocale(artLanguage).toString(n); }

ArtLanguage::ArtLanguage(const QString& code, const QString& catalogueDir)
    : m_previous(artLanguage), m_translator(std::make_unique<QTranslator>()) {
  // Loading comes before any global change. If it throws, the destructor will not run, and there
  // is nothing to undo.
  if (!m_translator->load(QStringLiteral("brindle_") + code, catalogueDir))
    throw std::runtime_error("cannot read the catalogue of " + code.toStdString() + " in " +
                             catalogueDir.toStdString());
  QCoreApplication::installTranslator(m_translator.get());
  artLanguage = code;
}
ArtLanguage::~ArtLanguage() {
  // The translator is taken out of the application while it still exists; the member is destroyed
  // after this body.
  QCoreApplication::removeTranslator(m_translator.get());
  artLanguage = m_previous;
}
QString ArtLanguage::current() { return artLanguage; }

void blur(QImage& image, int radius) {
  if (radius <= 0 || image.isNull()) return;
  // boxPass reads pixels as QRgb and averages premultiplied values, so other formats are converted
  // first. The caller's image may thus change format.
  if (image.format() != QImage::Format_ARGB32_Premultiplied)
    image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  QImage scratch(image.size(), image.format());
  // The radius is in logical units. Radius 5 gives 2 per pass, or 4 pixels on a canvas at scale 2,
  // so the blur looks equally wide at both scales.
  const int passRadius = qRound(std::max(1, radius / 2) * image.devicePixelRatio());
  // Repeating the box average three times comes close to a Gaussian. Each round ends with its
  // result back in image.
  for (int pass = 0; pass < 3; ++pass) {
    boxPass(image, scratch, passRadius, true);
    boxPass(scratch, image, passRadius, false);
  }
}

QImage newCanvas(int width, int height, const QColor& fill) {
  QImage image(width * renderScale, height * renderScale, QImage::Format_ARGB32_Premultiplied);
  // With the ratio set, painters work in logical coordinates: drawing code for 100 x 100 also
  // fills the 200 x 200 pixels of scale 2.
  image.setDevicePixelRatio(renderScale);
  image.fill(fill);
  return image;
}

// The format must have 32 bits per pixel, as the lines are written as QRgb.
QImage shadedCanvas(int width, int height, QImage::Format format,
                    const std::function<QRgb(double x, double y)>& colourAt) {
  const int s = renderScale;
  QImage image(width * s, height * s, format);
  image.setDevicePixelRatio(s);
  for (int y = 0; y < image.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    // Samples at pixel centres in logical coordinates. At scale 1 pixel x yields exactly x; at
    // scale 2 pixels 0 and 1 yield -0.25 and 0.25, evenly around the original pixel 0.
    for (int x = 0; x < image.width(); ++x) line[x] = colourAt((x + 0.5) / s - 0.5, (y + 0.5) / s - 0.5);
  }
  return image;
}

// Unlike the canvas makers below, this keeps the size and pixel ratio of the image passed in,
// whatever the current scale.
QImage paintOver(QImage image, const std::function<void(QPainter&)>& draw) { return paint(std::move(image), {}, draw); }

QImage paintCanvas(int width, int height, const QColor& fill, const std::function<void(QPainter&)>& draw) {
  return paint(newCanvas(width, height, fill), {}, draw);
}

QImage paintOnBackdrop(int width, int height, std::initializer_list<QBrush> backdrops,
                       const std::function<void(QPainter&)>& draw) {
  return paint(newCanvas(width, height), backdrops, draw);
}

QPainterPath cardBodyPath() {
  QPainterPath body;
  body.addRoundedRect(cardBody, 10, 10);
  return body;
}

// There is no clip to the card body, so draw can also paint on the dark surround.
QImage paintCard(const QBrush& bodyFill, const std::function<void(QPainter&)>& draw) {
  return paintCanvas(cardSize, cardSize, QColor(30, 34, 51), [&](QPainter& p) {
    p.fillPath(cardBodyPath(), bodyFill);
    draw(p);
  });
}

QLinearGradient linearGradient(const QPointF& from, const QPointF& to, const QGradientStops& stops) {
  QLinearGradient gradient(from, to);
  gradient.setStops(stops);
  return gradient;
}

// The stops are tied to the box in painter coordinates, so a shape must be drawn where the box
// lies to show the full run.
QLinearGradient verticalGradient(const QRectF& box, const QGradientStops& stops) {
  return linearGradient(box.topLeft(), box.bottomLeft(), stops);
}

QRadialGradient radialGradient(const QPointF& centre, qreal radius, const QGradientStops& stops) {
  QRadialGradient gradient(centre, radius);
  gradient.setStops(stops);
  return gradient;
}

QColor mix(const QColor& a, const QColor& b, double t) {
  // Values of t outside 0 to 1 give a or b unchanged. Alpha is blended like the colours.
  t = std::clamp(t, 0.0, 1.0);
  return QColor::fromRgbF(static_cast<float>(a.redF() + (b.redF() - a.redF()) * t),
                          static_cast<float>(a.greenF() + (b.greenF() - a.greenF()) * t),
                          static_cast<float>(a.blueF() + (b.blueF() - a.blueF()) * t),
                          static_cast<float>(a.alphaF() + (b.alphaF() - a.alphaF()) * t));
}

QPainterPath textPath(const QFont& font, const QString& text, const QRectF& box, Qt::Alignment align,
                      qreal letterSpacing) {
  QFont f = font;
  checkFaceCovers(f, text);
  // Spaced letters would break the joins of Arabic script.
  if (letterSpacing != 0 && !isArabic(text)) f.setLetterSpacing(QFont::AbsoluteSpacing, letterSpacing);
  QPainterPath path;
  // The text is outlined from the origin and placed afterwards by its ink box, so centring follows
  // the visible shape and not the font's line height.
  path.addText(0, 0, f, text);
  QRectF ink = path.boundingRect();
  // Too long for its box: shrink rather than spill over, within reason.
  const qreal shrink = std::min({1.0, box.width() / ink.width(), box.height() / ink.height()});
  if (shrink < kLeastShrink)
    throw std::runtime_error(QStringLiteral("\"%1\" needs %2 x %3 pixels in %4 and its box is %5 x %6")
                                 .arg(text)
                                 .arg(ink.width())
                                 .arg(ink.height())
                                 .arg(f.family())
                                 .arg(box.width())
                                 .arg(box.height())
                                 .toStdString());
  if (shrink < 1.0) {
    path = QTransform::fromScale(shrink, shrink).map(path);
    // Measured again, because the alignment below needs the ink box after shrinking.
    ink = path.boundingRect();
  }
  // Centred unless a side is asked for; AlignCenter sets neither the left nor the right bit.
  qreal dx = box.center().x() - ink.center().x();
  if (align & Qt::AlignLeft)
    dx = box.left() - ink.left();
  else if (align & Qt::AlignRight)
    dx = box.right() - ink.right();
  qreal dy = box.center().y() - ink.center().y();
  if (align & Qt::AlignTop)
    dy = box.top() - ink.top();
  else if (align & Qt::AlignBottom)
    dy = box.bottom() - ink.bottom();
  path.translate(dx, dy);
  return path;
}

void drawSoftShadow(QPainter& p, const QPainterPath& path, QPointF offset, int blurRadius, const QColor& colour) {
  // Three passes of about half the radius spread up to 1.5 times the radius, or 3 for a radius of
  // 1, so this margin keeps the soft edge from being cut off.
  const int margin = blurRadius * 2 + 2;
  const QRect area = path.boundingRect().toAlignedRect().adjusted(-margin, -margin, margin, margin);
  QImage shadow = newCanvas(area.width(), area.height());
  {
    QPainter sp(&shadow);
    sp.setRenderHint(QPainter::Antialiasing);
    // Moves the path into the small canvas; drawing at area.topLeft() plus the offset undoes this.
    sp.translate(-area.topLeft());
    sp.fillPath(path, colour);
  }
  blur(shadow, blurRadius);
  p.drawImage(QPointF(area.topLeft()) + offset, shadow);
}

// Layers run from widest to narrowest, so each covers the middle of the one before. With an
// outline of 3 and an outer outline of 5, a band 2 wide remains visible of the outer one.
void drawStyledPath(QPainter& p, const QPainterPath& path, const TextStyle& style) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  const qreal spread = std::max(style.outlineWidth, style.outerOutlineWidth);
  auto widened = [&](qreal width) {
    if (width <= 0) return path;
    QPainterPathStroker stroker;
    // A stroke straddles the edge, so twice the width is needed to reach width outwards. Uniting
    // it with the path fills the interior.
    stroker.setWidth(2 * width);
    stroker.setJoinStyle(Qt::RoundJoin);
    stroker.setCapStyle(Qt::RoundCap);
    return stroker.createStroke(path).united(path);
  };
  // The shadow is cast by the widest outline, not by the bare shape.
  if (style.shadow.alpha() > 0) drawSoftShadow(p, widened(spread), style.shadowOffset, style.shadowBlur, style.shadow);
  if (style.outerOutlineWidth > 0 && style.outerOutline.alpha() > 0)
    p.fillPath(widened(style.outerOutlineWidth), style.outerOutline);
  if (style.outlineWidth > 0 && style.outline.alpha() > 0) p.fillPath(widened(style.outlineWidth), style.outline);
  p.fillPath(path, style.fill);
  if (style.gloss > 0) {
    const QRectF box = path.boundingRect();
    const QLinearGradient sheen =
        linearGradient(box.topLeft(), QPointF(box.left(), box.center().y()),
                       {{0, QColor(255, 255, 255, qRound(255 * style.gloss))}, {1, QColor(255, 255, 255, 0)}});
    // Keeps the sheen inside the shape; restore() lifts the clip. The sheen fades to nothing at
    // half height, so the extra unit below leaves no visible edge.
    p.setClipPath(path);
    p.fillRect(QRectF(box.topLeft(), QSizeF(box.width(), box.height() / 2 + 1)), sheen);
  }
  p.restore();
}

void drawPlate(QPainter& p, const QRectF& rect, qreal radius, const QColor& base, bool shadow) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  QPainterPath body;
  body.addRoundedRect(rect, radius, radius);
  if (shadow) drawSoftShadow(p, body, QPointF(0, 3), 4, QColor(0, 0, 0, 120));
  // The pen is centred on the outline, so half of its 1.5 falls outside rect.
  p.setPen(QPen(base.darker(170), 1.5));
  p.setBrush(verticalGradient(rect, {{0, base.lighter(140)}, {0.5, base}, {1, base.darker(125)}}));
  p.drawPath(body);
  // The highlight covers the upper half, set in from the border: on a plate 40 high it runs from 2
  // to 20.
  QRectF top = rect.adjusted(3, 2, -3, -rect.height() / 2);
  p.setPen(Qt::NoPen);
  p.setBrush(verticalGradient(top, {{0, QColor(255, 255, 255, 120)}, {1, QColor(255, 255, 255, 10)}}));
  p.drawRoundedRect(top, radius * 0.8, radius * 0.8);
  p.restore();
}

void drawStar(QPainter& p, const QPointF& centre, qreal outer, qreal inner, const QColor& colour, qreal turn) {
  QPolygonF star;
  for (int k = 0; k < 10; ++k) {
    // Ten corners 36 degrees apart alternate between the outer and inner radius. The first points
    // straight up, as y grows downwards; turn is in radians.
    const double a = -std::numbers::pi / 2 + turn + k * std::numbers::pi / 5;
    const double r = k % 2 ? inner : outer;
    star << centre + QPointF(std::cos(a) * r, std::sin(a) * r);
  }
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(colour);
  p.drawPolygon(star);
  p.restore();
}

void drawRays(QPainter& p, const QPointF& centre, int count, qreal length, const QColor& colour, qreal turn) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(colour);
  const double step = 2 * std::numbers::pi / count;
  for (int i = 0; i < count; ++i) {
    const double a = turn + i * step;
    QPolygonF ray;
    // A ray fills half a step and leaves the other half open: 12 rays are 15 degrees wide with
    // gaps of 15.
    ray << centre << centre + QPointF(std::cos(a) * length, std::sin(a) * length)
        << centre + QPointF(std::cos(a + step / 2) * length, std::sin(a + step / 2) * length);
    p.drawPolygon(ray);
  }
  p.restore();
}

QByteArray encodeBmp24(const QImage& image) {
  // This format has no alpha, so transparency is lost here.
  const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
  const int w = rgb.width();
  const int h = rgb.height();
  // BMP rows are padded to a multiple of four bytes: 5 pixels take 15 bytes and are stored in 16.
  const int stride = (w * 3 + 3) & ~3;
  const quint32 pixelBytes = static_cast<quint32>(stride * h);
  const quint32 headerBytes = 14 + 40;
  // Zero filling covers the row padding and the header fields not set below.
  QByteArray out(static_cast<qsizetype>(headerBytes + pixelBytes), '\0');
  auto* d = reinterpret_cast<uchar*>(out.data());
  d[0] = 'B';
  d[1] = 'M';
  qToLittleEndian<quint32>(headerBytes + pixelBytes, d + 2);
  qToLittleEndian<quint32>(headerBytes, d + 10);
  qToLittleEndian<quint32>(40, d + 14);
  qToLittleEndian<qint32>(w, d + 18);
  qToLittleEndian<qint32>(h, d + 22);  // positive: rows stored bottom-up
  qToLittleEndian<quint16>(1, d + 26);
  qToLittleEndian<quint16>(24, d + 28);
  qToLittleEndian<quint32>(0, d + 30);  // BI_RGB
  qToLittleEndian<quint32>(pixelBytes, d + 34);
  qToLittleEndian<qint32>(2835, d + 38);  // 72 dpi
  qToLittleEndian<qint32>(2835, d + 42);
  for (int y = 0; y < h; ++y) {
    const uchar* src = rgb.constScanLine(y);
    // The top image row goes to the end of the file, as the positive height demands.
    uchar* row = d + headerBytes + static_cast<std::size_t>(h - 1 - y) * static_cast<std::size_t>(stride);
    for (int x = 0; x < w; ++x) {
      // BMP stores blue, green, red, so the outer two bytes change places.
      row[3 * x] = src[3 * x + 2];
      row[3 * x + 1] = src[3 * x + 1];
      row[3 * x + 2] = src[3 * x];
    }
  }
  return out;
}

void writeFile(const QString& path, const QByteArray& data) {
  ensureFolder(path);
  QFile file(path);
  // Replaces an existing file; writing fewer bytes than given counts as a failure.
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(data) != data.size())
    throw std::runtime_error("cannot write " + path.toStdString());
}

void writeBmp(const QString& path, const QImage& image) { writeFile(path, encodeBmp24(image)); }

void writePng(const QString& path, const QImage& image) {
  QByteArray data;
  QBuffer buffer(&data);
  buffer.open(QIODevice::WriteOnly);
  // Encoding in memory first means that a failed encoding leaves an existing file untouched.
  if (!image.save(&buffer, "PNG")) throw std::runtime_error("cannot encode " + path.toStdString());
  writeFile(path, data);
}

}  // namespace artgen
