// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/bitmap.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <utility>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>
#include <QPainter>
#include <QResource>
#include <QString>

#include "platform/little_endian.h"
#include "platform/qt_bridge.h"
#include "platform/resource_pixels.h"
#include "platform/translation.h"

namespace platform {

namespace {

// A card picture is shown at 125 x 125; anything claiming more than this many
// pixels (4096 x 4096, 64 MB once decoded) is refused before it is decoded.
constexpr qint64 kMaxPictureFilePixels = 16LL * 1024 * 1024;

// Whether an RLE8 or RLE4 stream runs to its end within `length` bytes: an
// end-of-bitmap mark, or the end of its last row.
bool RunLengthStreamComplete(const uchar* data, qint64 length, int bitsPerPixel, qint64 rows) {
  qint64 at = 0;
  qint64 row = 0;
  while (at + 2 <= length) {
    const int count = data[at];
    const int code = data[at + 1];
    at += 2;
    if (count != 0) continue;  // a run of one value
    if (code == 0) {           // end of line
      if (++row >= rows) return true;
    } else if (code == 1) {  // end of bitmap
      return true;
    } else if (code == 2) {  // move right and down
      if (at + 2 > length) return false;
      row += data[at + 1];
      at += 2;
      if (row >= rows) return true;
    } else {
      // `code` pixels given one by one, padded to a whole 16-bit word.
      const qint64 bytes = bitsPerPixel == 8 ? code : (code + 1) / 2;
      at += bytes + (bytes & 1);
    }
  }
  return false;
}

// Whether a Windows bitmap of a reasonable size holds all the pixel data its
// header claims. Qt's reader takes a short file for a whole one and leaves the
// missing rows as whatever the memory held, so a cut-off picture would show garbage.
bool BitmapDataComplete(QFile& file) {
  const qint64 size = file.size();
  const QByteArray head = file.peek(54);
  if (head.size() < 26 || !head.startsWith("BM")) return false;
  const qint64 offset = ReadLe32(head.constData() + 10);
  const quint32 infoSize = ReadLe32(head.constData() + 14);
  qint64 width = 0;
  qint64 rows = 0;
  int bitsPerPixel = 0;
  quint32 compression = 0;
  if (infoSize == 12) {  // the old core header
    width = ReadLe16(head.constData() + 18);
    rows = ReadLe16(head.constData() + 20);
    bitsPerPixel = ReadLe16(head.constData() + 24);
  } else {
    if (infoSize < 40 || head.size() < 34) return false;
    width = qint32(ReadLe32(head.constData() + 18));
    rows = std::abs(qint64(qint32(ReadLe32(head.constData() + 22))));
    bitsPerPixel = ReadLe16(head.constData() + 28);
    compression = ReadLe32(head.constData() + 30);
  }
  if (width <= 0 || rows <= 0 || width * rows > kMaxPictureFilePixels) return false;
  if (offset < 14 + qint64(infoSize) || offset >= size || bitsPerPixel <= 0) return false;
  switch (compression) {
    case 0:    // uncompressed
    case 3: {  // uncompressed with bit-field masks
      const qint64 rowBytes = (width * bitsPerPixel + 31) / 32 * 4;
      return rows <= (size - offset) / rowBytes;
    }
    case 1:    // RLE8
    case 2: {  // RLE4
      if (bitsPerPixel != (compression == 1 ? 8 : 4)) return false;
      const uchar* stream = file.map(offset, size - offset);
      const bool complete = stream != nullptr && RunLengthStreamComplete(stream, size - offset, bitsPerPixel, rows);
      if (stream != nullptr) file.unmap(const_cast<uchar*>(stream));
      return complete;
    }
    default: return false;
  }
}

// The largest scale the programs carry drawings for.
constexpr int kMostArtScale = 3;

// A Windows bitmap file's picture, unscaled, as 32-bit pixels; null when the
// file is missing, damaged, not a Windows bitmap, or claims an unreasonable size.
QImage ReadPictureFile(const QString& name) {
  if (!QFileInfo(name).isFile()) return {};
  QFile file(name);
  if (!file.open(QIODevice::ReadOnly) || !BitmapDataComplete(file) || !file.seek(0)) return {};
  // Windows bitmaps only, whatever the name says: no other decoder gets to
  // see a picture file.
  QImageReader reader(&file, "bmp");
  reader.setAutoDetectImageFormat(false);
  reader.setAutoTransform(false);
  // Rows stored top-down show as a negative height.
  const QSize claimed(reader.size().width(), std::abs(reader.size().height()));
  if (claimed.isEmpty() || static_cast<qint64>(claimed.width()) * claimed.height() > kMaxPictureFilePixels) return {};
  // Given an image of its size and format, the reader decodes into it: pixels
  // the file skips with a run-length code take colour 0 instead of stale memory.
  QImage image(claimed, reader.imageFormat());
  if (image.isNull()) return {};
  image.fill(0);
  if (!reader.read(&image) || image.isNull()) return {};
  return image.convertToFormat(QImage::Format_RGB32);
}

// "Pic1@2x.bmp" for "Pic1.bmp" at scale 2.
QString ScaledFileName(const QString& name, int scale) {
  const qsizetype slash = name.lastIndexOf(QLatin1Char('/'));
  qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
  if (dot <= slash + 1) dot = name.size();
  return name.left(dot) + QStringLiteral("@%1x").arg(scale) + name.mid(dot);
}

// Whether `sharp` is a finer drawing of `picture`, not some other picture
// left beside it: shrunk to the same size, the two differ little.
bool SamePicture(const QImage& picture, const QImage& sharp) {
  constexpr int kSide = 16;
  constexpr int kMostMeanDifference = 16;  // of 255, per colour channel
  const QImage a = picture.scaled(kSide, kSide, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  const QImage b = sharp.scaled(kSide, kSide, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  int difference = 0;
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      const QRgb p = a.pixel(x, y);
      const QRgb q = b.pixel(x, y);
      difference += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
    }
  }
  return difference <= kMostMeanDifference * 3 * kSide * kSide;
}

// `image` at `shown` device pixels, for `scale` device pixels to each window pixel.
QImage AtScale(const QImage& image, QSize shown, int scale) {
  QImage scaled = image.size() == shown ? image : image.scaled(shown, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  scaled.setDevicePixelRatio(scale);
  return scaled;
}

// The words of the language in use drawn over `image`, the program's drawing
// of bitmap resource `id` at `drawn` device pixels to each window pixel. The
// pictures are drawn in English; another language carries the pieces of them
// that differ ("words/de/129@2x/212_280.png": its top left corner at (212, 280)).
void DrawWords(QImage& image, int id, int drawn) {
  const std::string& language = LanguageInUse();
  if (language == "en") return;
  const QString folder = QStringLiteral(":/words/%1/%2@%3x/").arg(QString::fromStdString(language)).arg(id).arg(drawn);
  const QStringList pieces = QDir(folder).entryList({QStringLiteral("*.png")}, QDir::Files);
  if (pieces.isEmpty()) return;
  QPainter painter(&image);
  for (const QString& name : pieces) {
    const QStringList corner = name.chopped(4).split(QLatin1Char('_'));
    const QImage piece = ReadPng(folder + name);
    if (corner.size() != 2 || piece.isNull()) continue;
    painter.drawImage(QPoint(corner[0].toInt(), corner[1].toInt()), piece);
  }
}

// The program's drawing of bitmap resource `id` at `scale` in the language in
// use, or at the next scale down it carries; at scale 1, only a picture it
// carries compressed. Null when it carries none. Decoded once for each language.
Bitmap DecodedResource(int id, int scale, QSize plainSize) {
  static std::map<std::pair<int, int>, Bitmap> decoded;
  static std::string decodedLanguage;
  if (decodedLanguage != LanguageInUse()) {
    decoded.clear();
    decodedLanguage = LanguageInUse();
  }
  const auto key = std::make_pair(id, scale);
  if (const auto found = decoded.find(key); found != decoded.end()) return found->second;
  Bitmap sharp;
  for (int drawn = scale; drawn >= 1 && sharp.IsNull(); --drawn) {
    const QString name = drawn == 1 ? QStringLiteral(":/pixels/%1.png").arg(id)
                                    : QStringLiteral(":/pixels/%1@%2x.png").arg(id).arg(drawn);
    QImage image = ReadPng(name);
    if (image.isNull() || (!plainSize.isEmpty() && image.size() != plainSize * drawn)) continue;
    image = image.convertToFormat(QImage::Format_RGB32);
    // The pieces are placed in the drawing's own pixels (the reader may have
    // set a ratio from the "@2x" in the name).
    image.setDevicePixelRatio(1);
    DrawWords(image, id, drawn);
    image.setDevicePixelRatio(drawn);
    sharp = BitmapFromImage(std::move(image));
  }
  decoded.emplace(key, sharp);
  return sharp;
}

}  // namespace

QImage ReadPng(const QString& path) {
  QImageReader reader(path, "png");
  reader.setAutoDetectImageFormat(false);
  return reader.read();
}

Bitmap::Bitmap() = default;
Bitmap::~Bitmap() = default;
Bitmap::Bitmap(const Bitmap&) = default;
Bitmap& Bitmap::operator=(const Bitmap&) = default;
Bitmap::Bitmap(std::shared_ptr<const Data> data) : m_data(std::move(data)) {}

Bitmap Bitmap::FromResource(int id) {
  // A picture with words in it is carried compressed at every scale, and
  // drawn in the language in use.
  const QResource resource(QStringLiteral(":/pixels/%1.rgb32").arg(id));
  if (!resource.isValid()) return DecodedResource(id, ArtScale(), QSize());
  // Any other is shown straight from the program's own bytes: nothing is decoded or copied.
  if (resource.compressionAlgorithm() != QResource::NoCompression) return Bitmap();
  const QImage plain = DecodeResourcePixels(resource.data(), resource.size());
  if (plain.isNull()) return Bitmap();
  if (const int scale = ArtScale(); scale > 1) {
    if (Bitmap sharp = DecodedResource(id, scale, plain.size()); !sharp.IsNull()) return sharp;
  }
  return BitmapFromImage(plain);
}

Bitmap Bitmap::FromFile(const std::string& path, int width, int height) {
  if (width <= 0 || height <= 0) return Bitmap();
  const QString name = QString::fromStdString(path);
  // The file itself decides whether there is a picture, at any scale.
  const QImage picture = ReadPictureFile(name);
  if (picture.isNull()) return Bitmap();
  const int scale = ArtScale();
  const QSize shown(width * scale, height * scale);
  for (int drawn = scale; drawn > 1; --drawn) {
    const QImage sharp = ReadPictureFile(ScaledFileName(name, drawn));
    if (!sharp.isNull() && SamePicture(picture, sharp)) return BitmapFromImage(AtScale(sharp, shown, scale));
  }
  return BitmapFromImage(AtScale(picture, shown, scale));
}

bool Bitmap::IsNull() const { return !m_data || m_data->image.isNull(); }

Size Bitmap::GetSize() const {
  if (IsNull()) return {};
  const QSizeF size = m_data->image.deviceIndependentSize();
  return Size{qRound(size.width()), qRound(size.height())};
}

unsigned Bitmap::PixelAt(int x, int y) const {
  if (IsNull()) return 0;
  const qreal scale = m_data->image.devicePixelRatio();
  const QPoint at(int(x * scale), int(y * scale));
  if (x < 0 || y < 0 || !m_data->image.valid(at)) return 0;
  return m_data->image.pixel(at) & 0xFFFFFFu;
}

int ArtScale() {
  const qreal ratio = qGuiApp != nullptr ? qGuiApp->devicePixelRatio() : 1.0;
  // A hair over a whole ratio, as rounding leaves it, is still that ratio.
  return std::clamp(static_cast<int>(std::ceil(ratio - 0.01)), 1, kMostArtScale);
}

}  // namespace platform
