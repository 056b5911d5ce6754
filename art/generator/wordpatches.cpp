// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "wordpatches.h"

#include <stdexcept>
#include <utility>

namespace artgen {

namespace {

// The runs of indices in [0, count) where `differs` holds, joined across gaps
// of up to `gap` indices.
template <typename Differs>
std::vector<std::pair<int, int>> runs(int count, int gap, Differs differs) {
  std::vector<std::pair<int, int>> found;
  for (int i = 0; i < count; ++i) {
    if (!differs(i)) continue;
    // Both ends of a run are inclusive, hence the + 1: with a gap of 2, hits at 3 and 6 join as
    // (3, 6), while 3 and 7 stay apart.
    if (!found.empty() && i - found.back().second <= gap + 1)
      found.back().second = i;
    else
      found.emplace_back(i, i);
  }
  return found;
}

}  // namespace

std::vector<Patch> findPatches(const QImage& base, const QImage& drawing, int gap) {
  if (base.size() != drawing.size()) throw std::runtime_error("a picture's language drawing has another size");
  // One common 32-bit format lets whole pixels be compared as QRgb values.
  const QImage a = base.convertToFormat(QImage::Format_RGB32);
  const QImage b = drawing.convertToFormat(QImage::Format_RGB32);
  auto pixelDiffers = [&](int x, int y) {
    return reinterpret_cast<const QRgb*>(a.constScanLine(y))[x] != reinterpret_cast<const QRgb*>(b.constScanLine(y))[x];
  };
  std::vector<Patch> patches;
  // Rows are grouped into bands first, then columns within each band, so patches of one band share
  // its full height and may include unchanged pixels. Equal pictures give no bands and an empty
  // result.
  const auto bands = runs(a.height(), gap, [&](int y) {
    for (int x = 0; x < a.width(); ++x)
      if (pixelDiffers(x, y)) return true;
    return false;
  });
  for (const auto& [top, bottom] : bands) {
    const auto columns = runs(a.width(), gap, [&](int x) {
      for (int y = top; y <= bottom; ++y)
        if (pixelDiffers(x, y)) return true;
      return false;
    });
    for (const auto& [left, right] : columns) {
      // QRect built from two corners includes both, matching the runs: left 3 and right 6 make a
      // width of 4.
      const QRect area(QPoint(left, top), QPoint(right, bottom));
      patches.push_back({area.topLeft(), b.copy(area)});
    }
  }
  return patches;
}

}  // namespace artgen
