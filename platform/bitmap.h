#pragma once

#include <memory>
#include <string>

#include "platform/geometry.h"

namespace platform {

// A picture in memory: a fixed-art resource of the program, or a picture
// file. Copies share the pixels; a null bitmap draws nothing.
class Bitmap {
 public:
  Bitmap();
  ~Bitmap();
  Bitmap(const Bitmap&);
  Bitmap& operator=(const Bitmap&);

  // The program's bitmap resource `id`; null when the program has none.
  static Bitmap FromResource(int id);
  // A picture file of any size scaled to width x height; null when the file
  // is missing, damaged, not a picture, or claims an unreasonable size.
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
