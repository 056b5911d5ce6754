// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/bitmap.h"

#include <sys/resource.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include <QBuffer>
#include <QImage>

#include <gtest/gtest.h>

#include "tests/support/unprivileged_gtest.h"

// Card pictures come from the installation folder, where anything can end up:
// every damaged or hostile file must load as a null bitmap (a blank face),
// quickly and without holding on to memory, and never show stale memory.

namespace {

namespace fs = std::filesystem;
using platform::Bitmap;

constexpr int kCard = 125;

void Put16(std::string& bytes, std::size_t at, std::uint16_t value) {
  bytes[at] = static_cast<char>(value & 0xFF);
  bytes[at + 1] = static_cast<char>(value >> 8);
}
void Put32(std::string& bytes, std::size_t at, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

// A Windows bitmap with a 40-byte header, `palette` colours (0xRRGGBB) and the
// pixel bytes as given.
std::string Bmp(std::int32_t width, std::int32_t height, int bitsPerPixel, int compression,
                const std::vector<std::uint32_t>& palette, const std::string& pixels) {
  const std::uint32_t offset = 54 + 4 * static_cast<std::uint32_t>(palette.size());
  std::string bytes(offset, '\0');
  bytes[0] = 'B';
  bytes[1] = 'M';
  Put32(bytes, 2, offset + static_cast<std::uint32_t>(pixels.size()));
  Put32(bytes, 10, offset);
  Put32(bytes, 14, 40);
  Put32(bytes, 18, static_cast<std::uint32_t>(width));
  Put32(bytes, 22, static_cast<std::uint32_t>(height));
  Put16(bytes, 26, 1);
  Put16(bytes, 28, static_cast<std::uint16_t>(bitsPerPixel));
  Put32(bytes, 30, static_cast<std::uint32_t>(compression));
  Put32(bytes, 34, static_cast<std::uint32_t>(pixels.size()));
  Put32(bytes, 46, static_cast<std::uint32_t>(palette.size()));
  for (std::size_t i = 0; i < palette.size(); ++i) Put32(bytes, 54 + 4 * i, palette[i]);
  return bytes + pixels;
}

// 2 x 2, 24 bits: bottom row blue, red; top row green, white.
std::string Plain24() {
  std::string rows;
  rows += std::string(
      "\xFF\x00\x00"
      "\x00\x00\xFF"
      "\x00\x00",
      8);
  rows += std::string(
      "\x00\xFF\x00"
      "\xFF\xFF\xFF"
      "\x00\x00",
      8);
  return Bmp(2, 2, 24, 0, {}, rows);
}

// 4 x 2 in RLE8: the bottom row four of colour 1, the top row four of colour 2.
std::string RunLength8(const std::string& stream) { return Bmp(4, 2, 8, 1, {0x000000, 0xFF0000, 0x0000FF}, stream); }
const std::string kWholeStream("\x04\x01\x00\x00\x04\x02\x00\x01", 8);

std::string PngBytes() {
  QImage image(8, 8, QImage::Format_RGB32);
  image.fill(Qt::red);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return bytes.toStdString();
}

long PeakRssKb() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

class BitmapFromFileTest : public testing::Test {
 public:
  ~BitmapFromFileTest() override {
    std::error_code ignored;
    fs::remove_all(folder, ignored);
  }

  std::string Write(const std::string& name, const std::string& bytes) {
    const fs::path path = folder / name;
    std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return path.string();
  }

  static fs::path MakeFolder() {
    std::string pattern = (fs::temp_directory_path() / "bitmap_test.XXXXXX").string();
    return mkdtemp(pattern.data());
  }

  const fs::path folder = MakeFolder();
};

TEST_F(BitmapFromFileTest, WholePicturesLoadScaledToTheCard) {
  const Bitmap plain = Bitmap::FromFile(Write("plain.bmp", Plain24()), kCard, kCard);
  ASSERT_FALSE(plain.IsNull());
  EXPECT_EQ(plain.GetSize(), (platform::Size{kCard, kCard}));
  EXPECT_EQ(plain.PixelAt(0, kCard - 1), 0x0000FFu);
  EXPECT_EQ(plain.PixelAt(kCard - 1, 0), 0xFFFFFFu);

  // Rows stored top-down (a negative height) and run-length coding are Windows bitmaps too.
  std::string topDown = Plain24();
  Put32(topDown, 22, static_cast<std::uint32_t>(-2));
  EXPECT_EQ(Bitmap::FromFile(Write("topdown.bmp", topDown), kCard, kCard).PixelAt(0, 0), 0x0000FFu);
  const Bitmap coded = Bitmap::FromFile(Write("rle.bmp", RunLength8(kWholeStream)), kCard, kCard);
  ASSERT_FALSE(coded.IsNull());
  EXPECT_EQ(coded.PixelAt(0, kCard - 1), 0xFF0000u);
  EXPECT_EQ(coded.PixelAt(0, 0), 0x0000FFu);
}

TEST_F(BitmapFromFileTest, PixelsARunLengthCodeSkipsTakeColourZeroNotStaleMemory) {
  // Colour 1 for the bottom row's first pixel, then a jump to the end: the rest is never given.
  const std::string stream("\x01\x01\x00\x01", 4);
  for (int attempt = 0; attempt < 3; ++attempt) {
    {
      // Memory just freed holds other bytes, which a reader that does not clear would show.
      std::vector<char> litter(64 * 1024, static_cast<char>(0xA5 + attempt));
      asm volatile("" : : "g"(litter.data()) : "memory");
    }
    const Bitmap coded = Bitmap::FromFile(Write("skips.bmp", Bmp(64, 64, 8, 1, {0x102030, 0xFF0000}, stream)), 64, 64);
    ASSERT_FALSE(coded.IsNull());
    EXPECT_EQ(coded.PixelAt(0, 63), 0xFF0000u);
    EXPECT_EQ(coded.PixelAt(40, 10), 0x102030u);
    EXPECT_EQ(coded.PixelAt(63, 0), 0x102030u);
  }
}

struct BadPicture {
  const char* name;
  std::string bytes;
};

void PrintTo(const BadPicture& picture, std::ostream* out) { *out << picture.name; }

class BadPictureTest : public BitmapFromFileTest, public testing::WithParamInterface<BadPicture> {};

TEST_P(BadPictureTest, LoadsAsNothingWithoutHoldingMemory) {
  // Qt's image plugins and caches are settled by one good load first.
  ASSERT_FALSE(Bitmap::FromFile(Write("good.bmp", Plain24()), kCard, kCard).IsNull());
  const long before = PeakRssKb();
  EXPECT_TRUE(Bitmap::FromFile(Write("Pic1.bmp", GetParam().bytes), kCard, kCard).IsNull());
  // A decoded 4096 x 4096 picture alone would take 64 MB.
  EXPECT_LT(PeakRssKb() - before, 16 * 1024) << "peak memory grew by " << PeakRssKb() - before << " kB";
}

std::string Cut(std::string bytes, std::size_t size) {
  bytes.resize(size);
  return bytes;
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, BadPictureTest,
    testing::Values(
        BadPicture{"Empty", ""}, BadPicture{"Text", "Pic1 is a picture of a cat\n"},
        BadPicture{"Png", PngBytes()},
        BadPicture{"JustTheLetters", "BM"},
        BadPicture{"TruncatedInHeader", Cut(Plain24(), 30)},
        BadPicture{"TruncatedInPixels", Cut(Plain24(), Plain24().size() - 3)},
        BadPicture{"RunLengthWithoutEnd", RunLength8(kWholeStream.substr(0, 4))},
        BadPicture{"RunLengthCutInsideALiteral", RunLength8(std::string("\x00\x04\x01\x02", 4))},
        // Sizes a real picture of this file's length cannot have.
        BadPicture{"ClaimsHugeSize", Bmp(60000, 60000, 24, 0, {}, std::string(4096, '\x7F'))},
        BadPicture{"ClaimsLargeSizeShortData", Bmp(4000, 4000, 24, 0, {}, std::string(4096, '\x7F'))},
        BadPicture{"ClaimsNegativeWidth", Bmp(-50, 50, 24, 0, {}, std::string(50 * 152, '\x7F'))},
        BadPicture{"ClaimsZeroBitsPerPixel", Bmp(50, 50, 0, 0, {}, std::string(4096, '\x7F'))},
        // A short run-length stream can claim any size; past the limit it is refused unread.
        BadPicture{"RunLengthClaimsHugeSize", Bmp(30000, 30000, 8, 1, {0xFF0000}, std::string("\x00\x01", 2))},
        BadPicture{"PixelsBeforeTheHeaderEnds", [] {
                     std::string bytes = Plain24();
                     Put32(bytes, 10, 20);
                     return bytes;
                   }()},
        BadPicture{"UnknownCompression", Bmp(2, 2, 24, 4, {}, std::string(16, '\0'))}),
    [](const testing::TestParamInfo<BadPicture>& info) { return std::string(info.param.name); });

TEST_F(BitmapFromFileTest, WhatIsNotAFileLoadsAsNothing) {
  EXPECT_TRUE(Bitmap::FromFile((folder / "missing.bmp").string(), kCard, kCard).IsNull());
  fs::create_directory(folder / "folder.bmp");
  EXPECT_TRUE(Bitmap::FromFile((folder / "folder.bmp").string(), kCard, kCard).IsNull());
  EXPECT_TRUE(Bitmap::FromFile("/dev/zero", kCard, kCard).IsNull());
  EXPECT_TRUE(Bitmap::FromFile(Write("zero-size.bmp", Plain24()), 0, kCard).IsNull());
  const std::string locked = Write("locked.bmp", Plain24());
  fs::permissions(locked, fs::perms::none);
  // Read by a user the permission bits bind.
  testsupport::AsUnprivilegedUser(folder.string(),
                                  [&] { EXPECT_TRUE(Bitmap::FromFile(locked, kCard, kCard).IsNull()); });
}

}  // namespace
