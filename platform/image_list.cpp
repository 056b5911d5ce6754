// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/image_list.h"

#include <map>
#include <tuple>
#include <utility>

#include <QApplication>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QStyle>

#include "platform/image_list_data.h"
#include "platform/qt_bridge.h"

namespace platform {

ImageList::ImageList() : m_data(std::make_unique<Data>()) {}
ImageList::~ImageList() = default;

void ImageList::Create(int width, int height) {
  m_data->size = QSize(width, height);
  m_data->images.clear();
  m_data->images.shrink_to_fit();
  m_data->themed.clear();
}

int ImageList::Add(const Bitmap& bitmap) {
  const QImage* image = ImageOf(bitmap);
  const QSize size = m_data->size;
  if (!image || image->isNull() || size.isEmpty()) return -1;
  const int first = static_cast<int>(m_data->images.size());
  // The picture is cut into as many images as its width holds.
  for (int x = 0; x + size.width() <= image->width(); x += size.width()) {
    QPixmap piece(size);
    piece.fill(Qt::transparent);
    QPainter painter(&piece);
    painter.drawImage(QPoint(0, 0), *image, QRect(x, 0, size.width(), size.height()));
    m_data->images.push_back(piece);
  }
  return static_cast<int>(m_data->images.size()) > first ? first : -1;
}

int ImageList::AddFilled(int width, int height, Color color) {
  if (width <= 0 || height <= 0) return -1;
  QImage picture(width, height, QImage::Format_RGB32);
  picture.fill(ToQColor(color));
  return Add(BitmapFromImage(std::move(picture)));
}

int ImageList::AddThemeIcon(const std::string& name) {
  const QString themeName = QString::fromStdString(name);
  for (const auto& [known, pixmap] : m_data->themed) {
    if (known == themeName) {
      m_data->images.push_back(pixmap);  // shares the drawn pixels
      return static_cast<int>(m_data->images.size()) - 1;
    }
  }
  // Rendering a theme icon decodes its file; a folder tree adds the same few
  // icons thousands of times, so each is rendered once per theme and size.
  // Kept as images: they may outlive the application object, which pixmaps must not.
  static std::map<std::tuple<QString, QString, int, int>, QImage> rendered;
  const auto key = std::make_tuple(QIcon::themeName(), themeName, m_data->size.width(), m_data->size.height());
  if (auto it = rendered.find(key); it != rendered.end()) {
    m_data->themed.emplace_back(themeName, QPixmap::fromImage(it->second));
    m_data->images.push_back(m_data->themed.back().second);
    return static_cast<int>(m_data->images.size()) - 1;
  }
  QStyle* style = QApplication::style();
  QStyle::StandardPixmap fallback = QStyle::SP_DirIcon;
  if (themeName == QLatin1String("computer"))
    fallback = QStyle::SP_ComputerIcon;
  else if (themeName.startsWith(QLatin1String("drive")))
    fallback = QStyle::SP_DriveHDIcon;
  else if (themeName == QLatin1String("folder-open"))
    fallback = QStyle::SP_DirOpenIcon;
  else if (themeName == QLatin1String("user-home"))
    fallback = QStyle::SP_DirHomeIcon;
  const QIcon icon = QIcon::fromTheme(themeName, style ? style->standardIcon(fallback) : QIcon());
  QPixmap pixmap = icon.pixmap(m_data->size);
  if (pixmap.isNull()) {
    pixmap = QPixmap(m_data->size);
    pixmap.fill(Qt::transparent);
  }
  rendered.emplace(key, pixmap.toImage());
  m_data->themed.emplace_back(themeName, pixmap);
  m_data->images.push_back(pixmap);
  return static_cast<int>(m_data->images.size()) - 1;
}

bool ImageList::Remove(int index) {
  if (index < 0 || index >= static_cast<int>(m_data->images.size())) return false;
  auto& images = m_data->images;
  images.erase(images.begin() + index);
  // A list that held a large branch's images gives the room back once most have gone.
  if (images.capacity() > 256 && images.size() < images.capacity() / 4) images.shrink_to_fit();
  return true;
}

int ImageList::GetImageCount() const { return static_cast<int>(m_data->images.size()); }

Size ImageList::GetImageSize() const { return Size{m_data->size.width(), m_data->size.height()}; }

void ImageList::SetBkColor(Color color) { m_data->background = ToQColor(color); }

}  // namespace platform
