// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The game's title lettering and the colours it shares with the rest of the art.

#include <QColor>
#include <QRectF>

class QPainter;

namespace artgen {

class Fonts;

namespace palette {
inline const QColor navy{27, 31, 94};
inline const QColor digitField{15, 31, 92};  // behind the level digits and the full stop
inline const QColor digitInk{255, 243, 176};
inline const QColor sunYellow{255, 210, 63};
inline const QColor tomato{230, 57, 70};
inline const QColor grape{91, 42, 134};
inline const QColor controlGrey{200, 200, 200};  // the main window's control background
}  // namespace palette

// "Brindle" in bouncing, many-coloured letters with a white and a navy rim,
// scaled to fit box; with a red "2" badge when badge is set.
void drawLogo(QPainter& p, const Fonts& fonts, const QRectF& box, bool badge);

// A red ribbon label with the tag line THE MEMORY GAME centred in rect.
void drawTagLine(QPainter& p, const Fonts& fonts, const QRectF& rect);

}  // namespace artgen
