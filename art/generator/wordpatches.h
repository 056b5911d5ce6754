// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A picture drawn in another language is the English picture with the places
// of its words drawn anew: those places, cut out, are all the game carries of it.

#include <QImage>
#include <QPoint>

#include <vector>

namespace artgen {

struct Patch {
  QPoint at;  // in the picture's own pixels
  QImage image;
};

// The rectangles of `drawing` that differ from `base` (both of one size), cut
// from `drawing`: `base` with every patch drawn at its place is `drawing`,
// pixel for pixel. Differences closer than `gap` pixels share a patch.
std::vector<Patch> findPatches(const QImage& base, const QImage& drawing, int gap);

}  // namespace artgen
