// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// One picture of all the generated art, for the README.

#include "cards.h"
#include "fixedart.h"

#include <QImage>

#include <array>
#include <map>

namespace artgen {

class Fonts;

using IconSet = std::map<int, QImage>;  // by size in pixels

QImage drawContactSheet(const Fonts& fonts, const BitmapSet& art, const std::array<CardLevel, 4>& cards,
                        const IconSet& gameIcons, const IconSet& installerIcons);

}  // namespace artgen
