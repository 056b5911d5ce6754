// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Checks what brindle_artgen wrote: the formats the game's loaders rely on,
// the geometry the game paints over, and that nothing is missing or blank.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QLocale>
#include <QPainter>
#include <QRegularExpression>
#include <QSet>
#include <QStringDecoder>
#include <QTest>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

#include "platform/resource_pixels.h"

namespace {

const QString artDir = QStringLiteral(BRINDLE_TEST_ART_DIR);
const QString dataDir = QStringLiteral(BRINDLE_TEST_DATA_DIR);

const int bitmapIds[] = {129, 140, 142, 145, 148, 149, 150, 151, 152, 153, 154, 155, 156,
                         157, 158, 159, 160, 161, 176, 181, 182, 187, 310, 311, 321, 323};
const int artScales[] = {2, 3};
const int cardScales[] = {2};
// The pictures with words or numbers in them, carried compressed and drawn in every language.
const int wordedIds[] = {129, 145, 157, 158, 159, 160, 161, 181, 182, 187, 310, 321, 323};
// The level banner's digits, drawn again where a language writes its own digits.
bool isDigit(int id) { return id >= 157 && id <= 161; }
const QStringList languages = QStringLiteral(BRINDLE_TEST_LANGUAGES).split(QLatin1Char(' '), Qt::SkipEmptyParts);

bool isWorded(int id) { return std::find(std::begin(wordedIds), std::end(wordedIds), id) != std::end(wordedIds); }

// What the game carries of bitmap id at scale 1.
QString plainAlias(int id) {
  return isWorded(id) ? QString("pixels/%1.png").arg(id) : QString("pixels/%1.rgb32").arg(id);
}

QByteArray readAll(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll();
}

template <typename T>
T le(const QByteArray& bytes, qsizetype at) {
  return qFromLittleEndian<T>(bytes.constData() + at);
}

QImage bitmap(int id) {
  return QImage(artDir + QString("/bitmaps/%1.bmp").arg(id)).convertToFormat(QImage::Format_RGB32);
}

// Whether every pixel of rect has exactly the colour.
bool uniform(const QImage& image, const QRect& rect, QRgb colour) {
  for (int y = rect.top(); y <= rect.bottom(); ++y)
    for (int x = rect.left(); x <= rect.right(); ++x)
      if ((image.pixel(x, y) & 0xFFFFFF) != (colour & 0xFFFFFF)) return false;
  return true;
}

// Dialog units to pixels, with the fixed factors the game uses; the inner
// pixels of the area only, so antialiased edges do not count.
QRect dluInside(double x, double y, double w, double h) {
  return QRect(
      QPoint(static_cast<int>(std::ceil(x * 1.5)), static_cast<int>(std::ceil(y * 1.625))),
      QPoint(static_cast<int>(std::floor((x + w) * 1.5)) - 1, static_cast<int>(std::floor((y + h) * 1.625)) - 1));
}

// By hue rather than exact colour, since the dials carry shading and a sheen.
bool isYellow(QRgb c) { return qRed(c) > qBlue(c) + 80 && qGreen(c) > qBlue(c) + 50; }
bool isBlue(QRgb c) { return qBlue(c) > qRed(c) + 50 && qBlue(c) > qGreen(c) + 20; }

// The differences of two colours' channels, added up.
int channelDifference(QRgb p, QRgb q) {
  return std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
}

// Share of pixels whose colour differs clearly between two images.
double differingShare(const QImage& a, const QImage& b) {
  int differing = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x)
      if (channelDifference(a.pixel(x, y), b.pixel(x, y)) > 60) ++differing;
  return static_cast<double>(differing) / (a.width() * a.height());
}

// Mean absolute difference per colour channel, of 255.
double meanDifference(const QImage& a, const QImage& b) {
  double sum = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) sum += channelDifference(a.pixel(x, y), b.pixel(x, y));
  return sum / (3.0 * a.width() * a.height());
}

// Share of the scale x scale blocks that are not all one colour; none are in
// a picture merely enlarged by repeating its pixels.
double mixedBlockShare(const QImage& image, int scale) {
  int blocks = 0;
  int mixed = 0;
  for (int by = 0; by + scale <= image.height(); by += scale)
    for (int bx = 0; bx + scale <= image.width(); bx += scale) {
      ++blocks;
      bool same = true;
      for (int y = by; y < by + scale && same; ++y)
        for (int x = bx; x < bx + scale && same; ++x) same = image.pixel(x, y) == image.pixel(bx, by);
      mixed += !same;
    }
  return static_cast<double>(mixed) / blocks;
}

// What a picture loses when shrunk to size and smoothly enlarged back: the
// detail finer than that size can hold.
double fineDetail(const QImage& image, QSize size) {
  const QImage back = image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                          .scaled(image.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  return meanDifference(image, back);
}

struct Wave {
  quint16 format = 0;
  quint16 channels = 0;
  quint32 rate = 0;
  quint32 byteRate = 0;
  quint16 blockAlign = 0;
  quint16 bits = 0;
  QByteArray data;
};

// Walks the RIFF chunks; nullopt when the container is malformed.
std::optional<Wave> parseWave(const QByteArray& file) {
  if (file.size() < 12 || !file.startsWith("RIFF") || file.mid(8, 4) != "WAVE") return std::nullopt;
  if (le<quint32>(file, 4) != static_cast<quint32>(file.size() - 8)) return std::nullopt;
  Wave wave;
  bool haveFormat = false;
  bool haveData = false;
  qsizetype at = 12;
  while (at + 8 <= file.size()) {
    const QByteArray id = file.mid(at, 4);
    const quint32 size = le<quint32>(file, at + 4);
    if (at + 8 + static_cast<qsizetype>(size) > file.size()) return std::nullopt;
    if (id == "fmt " && size >= 16) {
      wave.format = le<quint16>(file, at + 8);
      wave.channels = le<quint16>(file, at + 10);
      wave.rate = le<quint32>(file, at + 12);
      wave.byteRate = le<quint32>(file, at + 16);
      wave.blockAlign = le<quint16>(file, at + 20);
      wave.bits = le<quint16>(file, at + 22);
      haveFormat = true;
    } else if (id == "data") {
      wave.data = file.mid(at + 8, size);
      haveData = true;
    }
    at += 8 + size + (size & 1);
  }
  if (!haveFormat || !haveData) return std::nullopt;
  return wave;
}

}  // namespace

class ArtTest : public QObject {
  Q_OBJECT

 private slots:
  void bitmapIsUncompressed24BitAtItsSize_data();
  void bitmapIsUncompressed24BitAtItsSize();
  void leaderBoardControlsSitOnPlainControlGrey();
  void levelDigitsBlendIntoTheBannerField();
  void clockSquareFramesTheDial();
  void clockTurnsYellowClockwiseEighthByEighth();
  void iconFileHoldsBothSizesForQt_data();
  void iconFileHoldsBothSizesForQt();
  void iconPngsHaveTheirSizes();
  void cardPicturesLoadAndDifferWithinTheirLevel_data();
  void cardPicturesLoadAndDifferWithinTheirLevel();
  void sharpArtIsThePictureDrawnFiner_data();
  void sharpArtIsThePictureDrawnFiner();
  void soundIsCleanPcmWave_data();
  void soundIsCleanPcmWave();
  void helpPageLinksResolve_data();
  void helpPageLinksResolve();
  void wordsAreDrawnInEveryLanguage_data();
  void wordsAreDrawnInEveryLanguage();
  void resourceFilesEmbedEveryFile_data();
  void resourceFilesEmbedEveryFile();
};

void ArtTest::bitmapIsUncompressed24BitAtItsSize_data() {
  QTest::addColumn<int>("id");
  QTest::addColumn<int>("width");
  QTest::addColumn<int>("height");
  auto row = [](int id, int w, int h) { QTest::addRow("%d", id) << id << w << h; };
  row(129, 620, 440);
  row(140, 125, 125);
  row(142, 60, 375);
  row(145, 620, 65);
  for (int id = 148; id <= 156; ++id) row(id, 39, 40);
  for (int id = 157; id <= 161; ++id) row(id, 13, 24);
  row(176, 500, 375);
  row(181, 265, 49);
  row(182, 265, 49);
  row(187, 323, 89);
  row(310, 199, 100);
  row(311, 5, 24);
  row(321, 361, 205);
  row(323, 500, 273);
}

void ArtTest::bitmapIsUncompressed24BitAtItsSize() {
  QFETCH(int, id);
  QFETCH(int, width);
  QFETCH(int, height);
  const QByteArray file = readAll(artDir + QString("/bitmaps/%1.bmp").arg(id));
  QVERIFY2(file.size() > 54, "missing or truncated");
  QVERIFY(file.startsWith("BM"));
  QCOMPARE(le<quint32>(file, 2), static_cast<quint32>(file.size()));
  QCOMPARE(le<qint32>(file, 18), width);
  QCOMPARE(std::abs(le<qint32>(file, 22)), height);
  QCOMPARE(le<quint16>(file, 28), quint16(24));
  QCOMPARE(le<quint32>(file, 30), quint32(0));  // BI_RGB
  const qsizetype stride = (width * 3 + 3) & ~3;
  QVERIFY(le<quint32>(file, 10) + stride * height <= file.size());
  const QImage image(artDir + QString("/bitmaps/%1.bmp").arg(id));
  QCOMPARE(image.size(), QSize(width, height));
  // The programs carry the same pixels: ready to show, or compressed when the picture has words.
  const QByteArray pixels = readAll(artDir + "/" + plainAlias(id));
  const QImage carried =
      isWorded(id) ? QImage::fromData(pixels, "png").convertToFormat(QImage::Format_RGB32)
                   : platform::DecodeResourcePixels(reinterpret_cast<const uchar*>(pixels.constData()), pixels.size());
  QCOMPARE(carried, image.convertToFormat(QImage::Format_RGB32));
}

void ArtTest::leaderBoardControlsSitOnPlainControlGrey() {
  const QImage main = bitmap(129);
  const QRgb grey = qRgb(200, 200, 200);
  for (double y : {155.0, 170.0, 185.0, 200.0, 215.0})
    QVERIFY2(uniform(main, dluInside(250, y, 42, 14), grey), qPrintable(QString("score box at %1").arg(y)));
  for (double y : {158.0, 173.0, 188.0, 203.0, 218.0})
    QVERIFY2(uniform(main, dluInside(100, y, 145, 8), grey), qPrintable(QString("name at %1").arg(y)));
}

void ArtTest::levelDigitsBlendIntoTheBannerField() {
  const QImage banner = bitmap(310);
  const QRgb field = bitmap(157).pixel(0, 0);
  for (int id : {157, 158, 159, 160, 161, 311}) {
    const QImage digit = bitmap(id);
    QCOMPARE(digit.pixel(0, 0), field);
    QCOMPARE(digit.pixel(digit.width() - 1, digit.height() - 1), field);
  }
  // Under the first digit, the full stop and the second digit.
  QVERIFY(uniform(banner, QRect(115, 10, 31, 24), field));
}

void ArtTest::clockSquareFramesTheDial() {
  // The clock (39 x 40) lands at (16, 12) of the status bar; a white frame
  // must show around it.
  const QImage bar = bitmap(145);
  const QRect clock(16, 12, 39, 40);
  const QRect ring = clock.adjusted(-2, -2, 2, 2);
  for (int x = ring.left(); x <= ring.right(); x += 4) {
    QCOMPARE(bar.pixel(x, ring.top()), qRgb(255, 255, 255));
    QCOMPARE(bar.pixel(x, ring.bottom()), qRgb(255, 255, 255));
  }
  for (int y = ring.top(); y <= ring.bottom(); y += 4) {
    QCOMPARE(bar.pixel(ring.left(), y), qRgb(255, 255, 255));
    QCOMPARE(bar.pixel(ring.right(), y), qRgb(255, 255, 255));
  }
}

void ArtTest::clockTurnsYellowClockwiseEighthByEighth() {
  // Sample the middle of each eighth, clockwise from twelve o'clock, away
  // from the hand and the tick marks.
  auto eighthColour = [](const QImage& clock, int eighth) {
    const double a = -std::numbers::pi / 2 + (eighth + 0.5) * std::numbers::pi / 4;
    return clock.pixel(qRound(19.5 + 14 * std::cos(a)), qRound(20 + 14 * std::sin(a)));
  };
  int previousYellow = -1;
  for (int stage = 0; stage <= 7; ++stage) {
    const QImage clock = bitmap(148 + stage);
    int yellow = 0;
    for (int y = 0; y < clock.height(); ++y)
      for (int x = 0; x < clock.width(); ++x) yellow += isYellow(clock.pixel(x, y));
    QVERIFY2(yellow > previousYellow, qPrintable(QString("stage %1 is not more yellow").arg(stage)));
    previousYellow = yellow;
    for (int eighth = 0; eighth < 8; ++eighth) {
      if (eighth < stage)
        QVERIFY2(isYellow(eighthColour(clock, eighth)),
                 qPrintable(QString("stage %1, eighth %2 not yellow").arg(stage).arg(eighth)));
      else
        QVERIFY2(isBlue(eighthColour(clock, eighth)),
                 qPrintable(QString("stage %1, eighth %2 not blue").arg(stage).arg(eighth)));
    }
  }
  // Time up: all yellow, with a mark in the middle.
  const QImage warning = bitmap(156);
  for (int eighth = 0; eighth < 8; ++eighth)
    QVERIFY2(isYellow(eighthColour(warning, eighth)), qPrintable(QString("eighth %1 not yellow").arg(eighth)));
  int marked = 0;
  for (int y = 12; y <= 28; ++y) marked += !isYellow(warning.pixel(19, y));
  QVERIFY2(marked > 8, "no exclamation mark");
}

void ArtTest::iconFileHoldsBothSizesForQt_data() {
  QTest::addColumn<QString>("path");
  QTest::newRow("game, on the medium") << dataDir + "/Brindle.ico";
  QTest::newRow("game, embedded") << artDir + "/icons/brindle.ico";
  QTest::newRow("installer") << artDir + "/icons/install.ico";
}

void ArtTest::iconFileHoldsBothSizesForQt() {
  QFETCH(QString, path);
  QImageReader reader(path, "ico");
  QVERIFY2(reader.canRead(), qPrintable(reader.errorString()));
  QSet<int> sizes;
  for (int i = 0; i < reader.imageCount(); ++i) {
    QVERIFY(reader.jumpToImage(i));
    const QImage image = reader.read();
    QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
    QCOMPARE(image.width(), image.height());
    sizes.insert(image.width());
  }
  QVERIFY(sizes.contains(16));
  QVERIFY(sizes.contains(32));
}

void ArtTest::iconPngsHaveTheirSizes() {
  for (const char* name : {"brindle", "install"}) {
    for (int size : {16, 32, 48, 64, 128, 256}) {
      const QImage icon(artDir + QString("/icons/%1-%2.png").arg(name).arg(size));
      QCOMPARE(icon.size(), QSize(size, size));
      QVERIFY(icon.hasAlphaChannel());
    }
  }
  // The installer's letter stands on a transparent background.
  QCOMPARE(qAlpha(QImage(artDir + "/icons/install-64.png").pixel(0, 0)), 0);
}

void ArtTest::cardPicturesLoadAndDifferWithinTheirLevel_data() {
  QTest::addColumn<int>("level");
  for (int level = 1; level <= 4; ++level) QTest::addRow("level %d", level) << level;
}

void ArtTest::cardPicturesLoadAndDifferWithinTheirLevel() {
  QFETCH(int, level);
  QList<QImage> pictures;
  for (int pic = 1; pic <= 18; ++pic) {
    const QString path = dataDir + QString("/images/Level%1/Pic%2.bmp").arg(level).arg(pic);
    const QByteArray file = readAll(path);
    QVERIFY2(file.startsWith("BM") && file.size() > 54, qPrintable(path));
    QCOMPARE(le<quint16>(file, 28), quint16(24));
    const QImage image(path);
    QCOMPARE(image.size(), QSize(125, 125));
    pictures << image.convertToFormat(QImage::Format_RGB32);
  }
  // Every two pictures of a level must be told apart by more than a detail:
  // at least 3% of the card clearly different.
  for (int i = 0; i < pictures.size(); ++i)
    for (int j = i + 1; j < pictures.size(); ++j)
      QVERIFY2(differingShare(pictures[i], pictures[j]) > 0.03,
               qPrintable(QString("Pic%1 and Pic%2 look the same").arg(i + 1).arg(j + 1)));
}

void ArtTest::sharpArtIsThePictureDrawnFiner_data() {
  QTest::addColumn<QString>("plain");
  QTest::addColumn<QString>("sharp");
  QTest::addColumn<int>("scale");
  QTest::addColumn<QStringList>("lookAlikes");  // plain pictures it must be told from
  auto clocksBut = [](int id) {
    QStringList others;
    for (int other = 148; other <= 156; ++other)
      if (other != id) others << artDir + QString("/bitmaps/%1.bmp").arg(other);
    return others;
  };
  for (int scale : artScales) {
    for (int id : bitmapIds)
      QTest::addRow("%d@%dx", id, scale) << artDir + QString("/bitmaps/%1.bmp").arg(id)
                                         << artDir + QString("/pixels/%1@%2x.png").arg(id).arg(scale) << scale
                                         << (id >= 148 && id <= 156 ? clocksBut(id) : QStringList());
  }
  for (int scale : cardScales) {
    for (int level = 1; level <= 4; ++level)
      for (int pic : {1, 10, 18}) {
        const QString folder = dataDir + QString("/images/Level%1/").arg(level);
        QStringList others;
        for (int other = 1; other <= 18; ++other)
          if (other != pic) others << folder + QString("Pic%1.bmp").arg(other);
        QTest::addRow("Level%d/Pic%d@%dx", level, pic, scale)
            << folder + QString("Pic%1.bmp").arg(pic) << folder + QString("Pic%1@%2x.bmp").arg(pic).arg(scale) << scale
            << others;
      }
  }
}

void ArtTest::sharpArtIsThePictureDrawnFiner() {
  QFETCH(QString, plain);
  QFETCH(QString, sharp);
  QFETCH(int, scale);
  QFETCH(QStringList, lookAlikes);
  const QImage one = QImage(plain).convertToFormat(QImage::Format_RGB32);
  const QImage read(sharp);
  QVERIFY2(!read.isNull(), "missing or unreadable");
  QCOMPARE(read.size(), one.size() * scale);
  QVERIFY2(!read.hasAlphaChannel(), "not opaque");
  if (sharp.endsWith(".bmp")) {
    const QByteArray file = readAll(sharp);
    QCOMPARE(le<quint16>(file, 28), quint16(24));
    QCOMPARE(le<quint32>(file, 30), quint32(0));  // BI_RGB
  }
  const QImage fine = read.convertToFormat(QImage::Format_RGB32);

  // Shrunk back, it is the plain picture: the two are drawn from the same
  // shapes and textures, and differ by less than 2 of 255 on average (up to
  // 4 on the cards, whose plain drawing sets the picture on a whole pixel).
  const QImage shrunk = fine.scaled(one.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  const double difference = meanDifference(shrunk, one);
  QVERIFY2(difference < 5, qPrintable(QString("differs from the plain picture by %1").arg(difference)));
  // Some look-alikes differ from each other by less than that: it must at
  // least be nearer its own plain picture than any of theirs.
  for (const QString& other : lookAlikes) {
    const double otherDifference = meanDifference(shrunk, QImage(other).convertToFormat(QImage::Format_RGB32));
    QVERIFY2(difference < otherDifference, qPrintable("looks more like " + other));
  }
  // And it has detail of its own, so it is no enlargement of the plain
  // picture. Repeated pixels: even the flattest drawing, the full stop on its
  // field, has over a tenth of its blocks not of one colour.
  const double mixed = mixedBlockShare(fine, scale);
  QVERIFY2(mixed > 0.05, qPrintable(QString("an enlargement: %1 of its blocks are mixed").arg(mixed)));
  // Smooth enlargement: it holds more fine detail than the plain picture
  // smoothly enlarged; a quarter more at the least, on the marble, whose
  // texture is soft by design.
  const QImage enlarged = one.scaled(fine.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  const double detail = fineDetail(fine, one.size());
  const double enlargedDetail = fineDetail(enlarged, one.size());
  QVERIFY2(detail > 1.1 * enlargedDetail,
           qPrintable(QString("fine detail %1, against %2 enlarged").arg(detail).arg(enlargedDetail)));
}

void ArtTest::soundIsCleanPcmWave_data() {
  QTest::addColumn<QString>("name");
  for (const char* name : {"woo", "click", "lose", "clap", "next", "ding"})
    QTest::newRow(name) << QString::fromLatin1(name);
}

void ArtTest::soundIsCleanPcmWave() {
  QFETCH(QString, name);
  const std::optional<Wave> wave = parseWave(readAll(dataDir + "/Sounds/" + name + ".wav"));
  QVERIFY2(wave, "not a well-formed RIFF WAVE file");
  QCOMPARE(wave->format, quint16(1));
  QCOMPARE(wave->channels, quint16(1));
  QCOMPARE(wave->bits, quint16(16));
  QVERIFY(wave->rate == 22050 || wave->rate == 44100);
  QCOMPARE(wave->blockAlign, quint16(2));
  QCOMPARE(wave->byteRate, wave->rate * 2);
  QCOMPARE(wave->data.size() % 2, 0);

  const qsizetype count = wave->data.size() / 2;
  const double seconds = static_cast<double>(count) / wave->rate;
  QVERIFY2(seconds >= 0.1 && seconds <= 4.0, qPrintable(QString("%1 s").arg(seconds)));
  int peak = 0;
  for (qsizetype i = 0; i < count; ++i)
    peak = std::max(peak, std::abs(static_cast<int>(le<qint16>(wave->data, 2 * i))));
  QVERIFY2(peak > 32768 / 10, "nearly silent");
  QVERIFY2(peak < 32000, "clipped");
  // Faded in and out: no click at either end.
  QVERIFY(std::abs(le<qint16>(wave->data, 0)) < 300);
  QVERIFY(std::abs(le<qint16>(wave->data, 2 * (count - 1))) < 300);
}

// The page in every language the game speaks: "main.htm" in English, "main.de.htm" in German.
void ArtTest::helpPageLinksResolve_data() {
  QTest::addColumn<QString>("language");
  for (const QString& language : QString(BRINDLE_TEST_LANGUAGES).split(' '))
    QTest::newRow(qPrintable(language)) << language;
}

void ArtTest::helpPageLinksResolve() {
  QFETCH(QString, language);
  const QString helpDir = dataDir + "/help";
  const QString name = language == "en" ? QStringLiteral("main.htm") : "main." + language + ".htm";
  const QByteArray bytes = readAll(helpDir + "/" + name);
  QVERIFY2(!bytes.isEmpty(), qPrintable(name + " missing"));
  QStringDecoder utf8(QStringDecoder::Utf8);
  const QString page = utf8(bytes);
  QVERIFY2(!utf8.hasError(), qPrintable(name + " is not UTF-8"));
  QVERIFY(page.startsWith("<!DOCTYPE html>", Qt::CaseInsensitive));
  QVERIFY(page.contains("<meta charset=\"utf-8\">"));
  // Marked with its language, so that a browser and a screen reader read it as written; Arabic from the right.
  const QString tag = QString(language).replace('_', '-');
  QVERIFY2(page.contains("<html lang=\"" + tag + "\""), qPrintable(name + " is not marked as " + tag));
  QCOMPARE(page.contains("dir=\"rtl\""), language == "ar");

  QSet<QString> ids;
  const QRegularExpression idPattern(QStringLiteral("\\sid=\"([^\"]+)\""));
  for (const QRegularExpressionMatch& m : idPattern.globalMatch(page))
    QVERIFY2(!ids.contains(m.captured(1)), qPrintable("duplicate id " + m.captured(1)));
  for (const QRegularExpressionMatch& m : idPattern.globalMatch(page)) ids.insert(m.captured(1));

  const QRegularExpression linkPattern(QStringLiteral("\\s(?:href|src)=\"([^\"]*)\""));
  int links = 0;
  for (const QRegularExpressionMatch& m : linkPattern.globalMatch(page)) {
    const QString link = m.captured(1);
    ++links;
    QVERIFY2(!link.contains(':') && !link.startsWith('/'), qPrintable("not a relative link: " + link));
    if (link.startsWith('#')) {
      QVERIFY2(ids.contains(link.mid(1)), qPrintable("no such anchor: " + link));
      continue;
    }
    QVERIFY2(QFileInfo(QDir(helpDir).filePath(link)).isFile(), qPrintable("missing: " + link));
    if (link.endsWith(".png"))
      QVERIFY2(!QImage(QDir(helpDir).filePath(link)).isNull(), qPrintable("unreadable: " + link));
  }
  QVERIFY(links > 10);
}

void ArtTest::wordsAreDrawnInEveryLanguage_data() {
  QTest::addColumn<QString>("language");
  QTest::addColumn<int>("id");
  QTest::addColumn<int>("scale");
  for (const QString& language : languages) {
    if (language == QLatin1String("en")) continue;
    const bool ownDigits = QLocale(language).zeroDigit() != QLatin1String("0");
    for (int id : wordedIds) {
      if (isDigit(id) && !ownDigits) continue;
      for (int scale : {1, 2, 3})
        QTest::addRow("%s %d@%dx", qPrintable(language), id, scale) << language << id << scale;
    }
  }
}

// The pieces the game draws over a picture in another language: some there
// are, embedded, inside the picture, and each carries ink of the words, not a
// copy of the English drawing. (That the words fit their plates and come from
// a face with their script, the generator checks as it draws them: it refuses
// to shrink a text beyond reason or to let a face borrow a character.)
void ArtTest::wordsAreDrawnInEveryLanguage() {
  QFETCH(QString, language);
  QFETCH(int, id);
  QFETCH(int, scale);
  QImage english = QImage(artDir + (scale == 1 ? QString("/bitmaps/%1.bmp").arg(id)
                                               : QString("/pixels/%1@%2x.png").arg(id).arg(scale)))
                       .convertToFormat(QImage::Format_RGB32);
  english.setDevicePixelRatio(1);  // placed in the drawing's own pixels, whatever "@2x" in its name says
  const QString folder = QString(":/words/%1/%2@%3x/").arg(language).arg(id).arg(scale);
  const QStringList pieces = QDir(folder).entryList({"*.png"}, QDir::Files);
  QVERIFY2(!pieces.isEmpty(), "no words in this language");
  for (const QString& name : pieces) {
    const QStringList corner = name.chopped(4).split('_');
    QCOMPARE(corner.size(), 2);
    const QImage piece = QImage(folder + name).convertToFormat(QImage::Format_RGB32);
    QVERIFY2(!piece.isNull(), qPrintable(name));
    const QRect place(QPoint(corner[0].toInt(), corner[1].toInt()), piece.size());
    QVERIFY2(english.rect().contains(place), qPrintable(name + " lies outside the picture"));
    QVERIFY2(piece != english.copy(place), qPrintable(name + " is the English drawing"));
  }
  // Every piece together differs from the English drawing in enough pixels to be words.
  QImage drawn = english;
  {
    QPainter p(&drawn);
    for (const QString& name : pieces) {
      const QStringList corner = name.chopped(4).split('_');
      p.drawImage(QPoint(corner[0].toInt(), corner[1].toInt()), QImage(folder + name));
    }
  }
  int changed = 0;
  for (int y = 0; y < drawn.height(); ++y)
    for (int x = 0; x < drawn.width(); ++x) changed += drawn.pixel(x, y) != english.pixel(x, y);
  QVERIFY2(changed > (isDigit(id) ? 10 : 40) * scale * scale,
           qPrintable(QString("only %1 pixels changed").arg(changed)));
}

void ArtTest::resourceFilesEmbedEveryFile_data() {
  QTest::addColumn<QString>("alias");
  for (int id : bitmapIds) {
    QTest::newRow(qPrintable(QString::number(id))) << plainAlias(id);
    for (int scale : artScales) {
      const QString alias = QString("pixels/%1@%2x.png").arg(id).arg(scale);
      QTest::newRow(qPrintable(alias)) << alias;
    }
  }
  QTest::newRow("game icon") << QStringLiteral("icons/brindle.ico");
  QTest::newRow("installer icon") << QStringLiteral("icons/install.ico");
  for (int size : {16, 32, 48, 64, 128, 256}) {
    QTest::newRow(qPrintable(QString("game %1").arg(size))) << QString("icons/brindle-%1.png").arg(size);
    QTest::newRow(qPrintable(QString("installer %1").arg(size))) << QString("icons/install-%1.png").arg(size);
  }
}

void ArtTest::resourceFilesEmbedEveryFile() {
  // The test embeds both .qrc files as the programs do, so this proves that
  // they name every file under the aliases the programs look up.
  QFETCH(QString, alias);
  const QByteArray embedded = readAll(":/" + alias);
  QVERIFY2(!embedded.isEmpty(), qPrintable(alias));
  QCOMPARE(embedded, readAll(artDir + "/" + alias));
}

QTEST_GUILESS_MAIN(ArtTest)
#include "art_test.moc"
