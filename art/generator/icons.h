// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The game's emblem and the installer's icon, drawn at any size, and the
// Windows icon container they are shipped in.

#include <QByteArray>
#include <QImage>

#include <vector>

namespace artgen {

class Fonts;

// Two cards, red over blue, on a black tile.
QImage drawGameIcon(const Fonts& fonts, int size);

// A red capital I with a dark red shadow on a transparent background.
QImage drawInstallerIcon(const Fonts& fonts, int size);

// A .ico file holding the images in the order given: 32-bit BMP entries with
// their AND masks, except 256-pixel images, which are stored as PNG.
QByteArray encodeIco(const std::vector<QImage>& images);

}  // namespace artgen
