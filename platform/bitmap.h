// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <memory>
#include <string>

#include "platform/geometry.h"

namespace platform {

// How many device pixels the programs' pictures have to each window pixel:
// 1, 2 or 3, the least that is at least the screens' own ratio. A screen
// scaled by 125 % or 150 % is given the pictures drawn for 200 %, scaled
// down as they are shown.
int ArtScale();

// A picture in memory: a fixed-art resource of the program, or a picture
// file. Copies share the pixels; a null bitmap draws nothing. Its size and
// pixel positions are in window pixels, whatever the scale it holds.
class Bitmap {
 public:
  Bitmap();
  ~Bitmap();
  Bitmap(const Bitmap&);
  Bitmap& operator=(const Bitmap&);

  // The program's bitmap resource `id`, drawn for the art scale when the
  // program carries that drawing; null when the program has none.
  static Bitmap FromResource(int id);
  // A picture file of any size scaled to width x height; null when the file
  // is missing, damaged, not a picture, or claims an unreasonable size. At an
  // art scale of N, the file's drawing for that scale ("Pic1@2x.bmp" beside
  // "Pic1.bmp") is taken when there is a sound one.
  static Bitmap FromFile(const std::string& path, int width, int height);

  bool IsNull() const;
  Size GetSize() const;
  // The pixel at (x, y) as 0xRRGGBB; for tests and accessibility checks.
  unsigned PixelAt(int x, int y) const;

  class Data;
  explicit Bitmap(std::shared_ptr<const Data> data);
  const Data* data() const { return m_data.get(); }

 private:
  std::shared_ptr<const Data> m_data;
};

}  // namespace platform
