// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The Qt side of the layer's value types; used inside the layer only.

#include <QColor>
#include <QImage>
#include <QString>

#include "platform/bitmap.h"
#include "platform/geometry.h"

namespace platform {

class Bitmap::Data {
 public:
  explicit Data(QImage image) : image(std::move(image)) {}
  QImage image;
};

inline const QImage* ImageOf(const Bitmap& bitmap) { return bitmap.data() ? &bitmap.data()->image : nullptr; }
inline Bitmap BitmapFromImage(QImage image) {
  if (image.isNull()) return Bitmap();
  return Bitmap(std::make_shared<const Bitmap::Data>(std::move(image)));
}
inline QColor ToQColor(Color c) { return QColor(c.red, c.green, c.blue); }

// The PNG picture at `path`, read as what it is; null when it is missing or
// not a PNG. A reader left to guess a picture's format asks every image
// plugin there is, and so loads them all with their libraries.
QImage ReadPng(const QString& path);

}  // namespace platform
