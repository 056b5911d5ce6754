// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Fixed art as the programs carry it in their resources: a 12-byte header
// ("BR32", then width and height as little-endian 32-bit numbers) and the
// rows of 32-bit 0xffRRGGBB pixels in the machine's order, shown as they are,
// with nothing to decode. The art generator writes it; the platform reads it.

#include <cstdint>
#include <cstring>

#include <QByteArray>
#include <QImage>
#include <QtEndian>

#include "platform/little_endian.h"

namespace platform {

inline constexpr char kPixelsMagic[4] = {'B', 'R', '3', '2'};
inline constexpr qsizetype kPixelsHeaderSize = 12;

inline QByteArray EncodeResourcePixels(const QImage& picture) {
  const QImage image = picture.convertToFormat(QImage::Format_RGB32);
  QByteArray out(kPixelsHeaderSize, '\0');
  std::memcpy(out.data(), kPixelsMagic, 4);
  qToLittleEndian<quint32>(static_cast<quint32>(image.width()), out.data() + 4);
  qToLittleEndian<quint32>(static_cast<quint32>(image.height()), out.data() + 8);
  for (int y = 0; y < image.height(); ++y) {
    out.append(reinterpret_cast<const char*>(image.constScanLine(y)), qsizetype(image.width()) * 4);
  }
  return out;
}

// The picture over the bytes themselves when they are suitably aligned (the
// bytes must then outlive it), else a copy; a null image when they are not
// such a picture.
inline QImage DecodeResourcePixels(const uchar* data, qsizetype size) {
  if (data == nullptr || size < kPixelsHeaderSize || std::memcmp(data, kPixelsMagic, 4) != 0) return {};
  const quint32 width = ReadLe32(data + 4);
  const quint32 height = ReadLe32(data + 8);
  if (width == 0 || height == 0 || width > 16384 || height > 16384 ||
      size - kPixelsHeaderSize != qsizetype(width) * qsizetype(height) * 4) {
    return {};
  }
  const uchar* pixels = data + kPixelsHeaderSize;
  const QImage view(pixels, int(width), int(height), int(width) * 4, QImage::Format_RGB32);
  return reinterpret_cast<std::uintptr_t>(pixels) % alignof(quint32) == 0 ? view : view.copy();
}

}  // namespace platform
