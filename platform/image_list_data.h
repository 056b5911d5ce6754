// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The images of an ImageList as Qt holds them; inside the layer only.

#include <utility>
#include <vector>

#include <QColor>
#include <QPixmap>
#include <QSize>
#include <QString>

#include "platform/image_list.h"

namespace platform {

class ImageList::Data {
 public:
  QSize size{16, 16};
  std::vector<QPixmap> images;
  QColor background;
  // Theme icons already drawn at this list's size, shared by every image made from them.
  std::vector<std::pair<QString, QPixmap>> themed;
};

}  // namespace platform
