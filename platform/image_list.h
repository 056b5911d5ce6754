// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <memory>
#include <string>

#include "platform/bitmap.h"
#include "platform/geometry.h"

namespace platform {

// Images of one size, by index: what tree items show.
class ImageList {
 public:
  ImageList();
  ~ImageList();
  ImageList(const ImageList&) = delete;
  ImageList& operator=(const ImageList&) = delete;

  // Empties the list and sets the size of its images.
  void Create(int width, int height);
  // Appends a picture cut into as many images as its width holds; returns
  // the index of the first, or -1.
  int Add(const Bitmap& bitmap);
  // Appends a width x height picture filled with `color`, cut as Add cuts it.
  int AddFilled(int width, int height, Color color);
  // Appends an icon of the desktop theme ("computer", "drive-harddisk",
  // "folder", "folder-open", ...), or a plain stand-in when the theme has
  // none; returns its index.
  int AddThemeIcon(const std::string& name);
  // Removes one image; the ones after it move down by one.
  bool Remove(int index);
  int GetImageCount() const;
  Size GetImageSize() const;
  void SetBkColor(Color color);

  class Data;
  Data& data() { return *m_data; }

 private:
  std::unique_ptr<Data> m_data;
};

}  // namespace platform
