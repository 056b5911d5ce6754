#include "platform/bitmap.h"

#include <cstdlib>

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QResource>
#include <QString>

#include "platform/qt_bridge.h"
#include "platform/resource_pixels.h"

namespace platform {

namespace {

// A card picture is shown at 125 x 125; anything claiming more than this many
// pixels (4096 x 4096, 64 MB once decoded) is refused before it is decoded.
constexpr qint64 kMaxPictureFilePixels = 16LL * 1024 * 1024;

quint32 Le32(const QByteArray& bytes, int at) {
  return quint32(quint8(bytes[at])) | quint32(quint8(bytes[at + 1])) << 8 | quint32(quint8(bytes[at + 2])) << 16 |
         quint32(quint8(bytes[at + 3])) << 24;
}
quint16 Le16(const QByteArray& bytes, int at) { return quint16(quint8(bytes[at]) | quint8(bytes[at + 1]) << 8); }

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
  const qint64 offset = Le32(head, 10);
  const quint32 infoSize = Le32(head, 14);
  qint64 width = 0;
  qint64 rows = 0;
  int bitsPerPixel = 0;
  quint32 compression = 0;
  if (infoSize == 12) {  // the old core header
    width = Le16(head, 18);
    rows = Le16(head, 20);
    bitsPerPixel = Le16(head, 24);
  } else {
    if (infoSize < 40 || head.size() < 34) return false;
    width = qint32(Le32(head, 18));
    rows = std::abs(qint64(qint32(Le32(head, 22))));
    bitsPerPixel = Le16(head, 28);
    compression = Le32(head, 30);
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

}  // namespace

Bitmap::Bitmap() = default;
Bitmap::~Bitmap() = default;
Bitmap::Bitmap(const Bitmap&) = default;
Bitmap& Bitmap::operator=(const Bitmap&) = default;
Bitmap::Bitmap(std::shared_ptr<const Data> data) : m_data(std::move(data)) {}

Bitmap Bitmap::FromResource(int id) {
  // Shown straight from the program's own bytes: nothing is decoded or copied.
  const QResource resource(QStringLiteral(":/pixels/%1.rgb32").arg(id));
  if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression) return Bitmap();
  return BitmapFromImage(DecodeResourcePixels(resource.data(), resource.size()));
}

Bitmap Bitmap::FromFile(const std::string& path, int width, int height) {
  if (width <= 0 || height <= 0) return Bitmap();
  const QString name = QString::fromStdString(path);
  if (!QFileInfo(name).isFile()) return Bitmap();
  QFile file(name);
  if (!file.open(QIODevice::ReadOnly) || !BitmapDataComplete(file) || !file.seek(0)) return Bitmap();
  // Windows bitmaps only, whatever the name says: no other decoder gets to
  // see a picture file.
  QImageReader reader(&file, "bmp");
  reader.setAutoDetectImageFormat(false);
  reader.setAutoTransform(false);
  // Rows stored top-down show as a negative height.
  const QSize claimed(reader.size().width(), std::abs(reader.size().height()));
  if (claimed.isEmpty() || static_cast<qint64>(claimed.width()) * claimed.height() > kMaxPictureFilePixels) {
    return Bitmap();
  }
  // Given an image of its size and format, the reader decodes into it: pixels
  // the file skips with a run-length code take colour 0 instead of stale memory.
  QImage image(claimed, reader.imageFormat());
  if (image.isNull()) return Bitmap();
  image.fill(0);
  if (!reader.read(&image) || image.isNull()) return Bitmap();
  image = image.convertToFormat(QImage::Format_RGB32)
              .scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  return BitmapFromImage(image);
}

bool Bitmap::IsNull() const { return !m_data || m_data->image.isNull(); }

Size Bitmap::GetSize() const {
  if (IsNull()) return {};
  return Size{m_data->image.width(), m_data->image.height()};
}

unsigned Bitmap::PixelAt(int x, int y) const {
  if (IsNull() || !m_data->image.valid(x, y)) return 0;
  return m_data->image.pixel(x, y) & 0xFFFFFFu;
}

}  // namespace platform
