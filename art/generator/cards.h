// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The card pictures: four levels of eighteen, harder to tell apart as the
// levels rise. Within a level, pictures g, g+6 and g+12 form a group and a
// random board takes one picture of each group, so look-alikes are always
// placed in different groups.

#include <QImage>
#include <QString>

#include <array>

namespace artgen {

class Fonts;

struct CardLevel {
  QString theme;
  std::array<QImage, 18> pictures;  // Pic1 to Pic18, 125 x 125
};

std::array<CardLevel, 4> drawCards(const Fonts& fonts);

}  // namespace artgen
