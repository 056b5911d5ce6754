#include "platform/bitmap.h"

#include <QFileInfo>
#include <QImageReader>
#include <QString>

#include "platform/qt_bridge.h"

namespace platform {

namespace {
// A card picture is shown at 125 x 125; anything claiming more than this many
// pixels is refused before a byte of it is decoded.
constexpr qint64 kMaxPictureFilePixels = 64LL * 1024 * 1024;
}  // namespace

Bitmap::Bitmap() = default;
Bitmap::~Bitmap() = default;
Bitmap::Bitmap(const Bitmap&) = default;
Bitmap& Bitmap::operator=(const Bitmap&) = default;
Bitmap::Bitmap(std::shared_ptr<const Data> data) : m_data(std::move(data)) {}

Bitmap Bitmap::FromResource(int id) {
  QImage image(QStringLiteral(":/bitmaps/%1.bmp").arg(id));
  return BitmapFromImage(image.convertToFormat(QImage::Format_RGB32));
}

Bitmap Bitmap::FromFile(const std::string& path, int width, int height) {
  if (width <= 0 || height <= 0) return Bitmap();
  const QString name = QString::fromStdString(path);
  if (!QFileInfo(name).isFile()) return Bitmap();
  QImageReader reader(name);
  reader.setAutoTransform(false);
  const QSize claimed = reader.size();
  if (!claimed.isValid() || claimed.isEmpty() ||
      static_cast<qint64>(claimed.width()) * claimed.height() > kMaxPictureFilePixels) {
    return Bitmap();
  }
  QImage image;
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
