// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/bitmap.h"
#include "platform/geometry.h"

namespace platform {

class Canvas;

// Draws into a window's client area. What is drawn stays until it is drawn
// over or erased, as on a screen.
class PaintContext {
 public:
  explicit PaintContext(Canvas& surface) : m_surface(surface) {}

  // Copies the program's bitmap `bitmapId` from its top-left corner into
  // `dest`, unscaled; parts of `dest` beyond the bitmap keep what they had.
  // A bitmap the program does not have draws nothing.
  void DrawBitmap(int bitmapId, Rect dest);
  void DrawBitmap(const Bitmap& bitmap, Rect dest);
  void FillRect(Rect area, Color color);

 private:
  Canvas& m_surface;
};

}  // namespace platform
