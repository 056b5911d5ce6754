// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

namespace platform {

struct Color {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
  friend bool operator==(Color, Color) = default;
};

constexpr Color RGB(int red, int green, int blue) {
  return Color{static_cast<std::uint8_t>(red), static_cast<std::uint8_t>(green), static_cast<std::uint8_t>(blue)};
}

struct Point {
  int x = 0;
  int y = 0;
  friend bool operator==(Point, Point) = default;
};

struct Size {
  int width = 0;
  int height = 0;
  friend bool operator==(Size, Size) = default;
};

struct Rect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  friend bool operator==(const Rect&, const Rect&) = default;
};

// Dialog units are fixed here: 1.5 pixels across and 1.625 pixels down,
// whatever the font, so painted art and controls line up.
constexpr int DialogUnitsToPixelsX(int units) { return units * 3 / 2; }
constexpr int DialogUnitsToPixelsY(int units) { return units * 13 / 8; }
constexpr Rect DialogUnitsToPixels(Rect units) {
  const int left = DialogUnitsToPixelsX(units.x);
  const int top = DialogUnitsToPixelsY(units.y);
  return Rect{left, top, DialogUnitsToPixelsX(units.x + units.width) - left,
              DialogUnitsToPixelsY(units.y + units.height) - top};
}

}  // namespace platform
