// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/paint_context.h"

#include <algorithm>

#include <QPainter>

#include "platform/controls.h"
#include "platform/qt_bridge.h"

namespace platform {

// Paints bitmaps and plain colour onto the surface. Drawing by id fetches the bitmap and passes it
// to the other overload, which first offers a whole picture to Cover and paints it with a QPainter
// only if that is refused or does not apply.
void PaintContext::DrawBitmap(int bitmapId, Rect dest) { DrawBitmap(Bitmap::FromResource(bitmapId), dest); }

void PaintContext::DrawBitmap(const Bitmap& bitmap, Rect dest) {
  const QImage* image = ImageOf(bitmap);
  if (!image || image->isNull()) return;
  const Size size = bitmap.GetSize();
  // A picture drawn whole at the corner is shown as it is, with no copy.
  if (dest.x == 0 && dest.y == 0 && dest.width >= size.width && dest.height >= size.height && m_surface.Cover(*image)) {
    return;
  }
  QPainter painter(&m_surface.Pixels());
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  // Clips instead of scaling: an 80x60 bitmap in a 100x50 area draws 80x50. At a pixel ratio of 2
  // that reads 160x100 image pixels.
  const int width = std::min(dest.width, size.width);
  const int height = std::min(dest.height, size.height);
  const qreal scale = image->devicePixelRatio();
  painter.drawImage(QRectF(dest.x, dest.y, width, height), *image, QRectF(0, 0, width * scale, height * scale));
}

void PaintContext::FillRect(Rect area, Color color) {
  QPainter painter(&m_surface.Pixels());
  painter.fillRect(QRect(area.x, area.y, area.width, area.height), ToQColor(color));
}


}  // namespace platform
