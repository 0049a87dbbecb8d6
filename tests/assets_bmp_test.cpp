/*
 * Tests the BMP decoder on pictures built in memory. One group damages, field by field, a 24-bit
 * file made by the shared Bmp24 helper. Another assembles files byte by byte through BmpFile, with
 * a Windows info header or an OS/2 core header, covering bit-field masks, RLE8 and 1-, 4- and
 * 8-bit palettes. Every decode passes the same context text, and every damaged file must throw
 * DataFileError with a message naming the fault.
 */
#include <gtest/gtest.h>

#include <functional>

#include "assets/archive.h"
#include "assets/bmp_reader.h"
#include "assets_test_pictures.h"

using namespace kelvarn;
using namespace kelvarn::test_pictures;

namespace {

// The context text reads like an archive file and entry name; the header-field test requires it in
// every error message.
Picture24 DecodeTestBmp(const std::vector<uint8_t>& bytes) { return DecodeBmp(bytes.data(), bytes.size(), "test.dat: entry \"X\""); }

// Pixel (x, y) gets x*10, y*10 and 77, so the pixels of a small picture all differ and a swapped
// row or column shows in the bytes.
Picture24 Checker(int32_t w, int32_t h) {
  Picture24 p = Solid(w, h, 0, 0, 0);
  for (int32_t y = 0; y < h; ++y)
    for (int32_t x = 0; x < w; ++x) Put(p, x, y, static_cast<uint8_t>(x * 10), static_cast<uint8_t>(y * 10), 77);
  return p;
}

}  // namespace

TEST(AssetsBmp, Reads24BitBottomUpWithRowPadding) {
  const Picture24 src = Checker(5, 3);  // 15 bytes a row, padded to 16
  const Picture24 out = DecodeTestBmp(Bmp24(src));
  ASSERT_EQ(out.Width, 5);
  ASSERT_EQ(out.Height, 3);
  EXPECT_EQ(out.Bgr, src.Bgr);
}

TEST(AssetsBmp, ReadsTopDown32BitAndPalette) {
  // Top-down 32 bits: negative height.
  std::vector<uint8_t> v = Bmp24(Solid(2, 2, 0, 0, 0));
  // Keeps the 54 header bytes of a 24-bit 2 x 2 file and gives it 16 pixel bytes, four pixels of
  // four bytes each. Height -2 at offset 22 marks top-down rows, 32 at 28 is the depth and 16 at
  // 34 is the image size.
  v.resize(54 + 16);
  PutLE(v, 2, static_cast<uint32_t>(v.size()), 4);
  PutLE(v, 22, static_cast<uint32_t>(-2), 4);
  PutLE(v, 28, 32, 2);
  PutLE(v, 34, 16, 4);
  // Only the first byte of each 4-byte pixel is set, to 1..4 in file order. The output keeps three
  // bytes a pixel, so the second pixel's first byte is Row(0)[3], and with top-down rows the third
  // stored pixel opens Row(1).
  for (int i = 0; i < 4; ++i) v[54 + i * 4] = static_cast<uint8_t>(i + 1);
  Picture24 out = DecodeTestBmp(v);
  EXPECT_EQ(out.Row(0)[0], 1);
  EXPECT_EQ(out.Row(0)[3], 2);
  EXPECT_EQ(out.Row(1)[0], 3);

  // 8 bits with a two-colour palette, bottom-up, rows padded to 4 bytes.
  std::vector<uint8_t> p(54 + 8 + 8, 0);
  p[0] = 'B', p[1] = 'M';
  PutLE(p, 2, static_cast<uint32_t>(p.size()), 4);
  // The 70 bytes are 54 header bytes, two palette colours of four bytes, and two rows of three
  // one-byte pixels padded to 4. The fields are pixels at 62, info size 40, width 3, height 2, one
  // plane, depth 8 and, at offset 46, two colours.
  PutLE(p, 10, 62, 4);
  PutLE(p, 14, 40, 4);
  PutLE(p, 18, 3, 4);
  PutLE(p, 22, 2, 4);
  PutLE(p, 26, 1, 2);
  PutLE(p, 28, 8, 2);
  PutLE(p, 46, 2, 4);
  p[54] = 10, p[55] = 20, p[56] = 30;  // colour 0
  p[58] = 40, p[59] = 50, p[60] = 60;  // colour 1
  // Rows are bottom-up, so the first stored row is picture row 1. Its pixel 0 is colour 1 (40, 50,
  // 60), its pixel 1 stays colour 0, and all of row 0 is colour 0.
  p[62] = 1;                           // bottom row, first pixel
  out = DecodeTestBmp(p);
  EXPECT_EQ(out.Row(1)[0], 40);
  EXPECT_EQ(out.Row(1)[3], 10);
  EXPECT_EQ(out.Row(0)[2], 30);
}

TEST(AssetsBmp, ZeroWidthIsAnEmptyPicture) {
  std::vector<uint8_t> v = Bmp24(Solid(1, 1, 1, 1, 1));
  // Width 0 at offset 18 gives a 0-wide picture with no bytes rather than an error, even though
  // pixel bytes remain in the file.
  PutLE(v, 18, 0, 4);
  EXPECT_EQ(DecodeTestBmp(v).Width, 0);
  EXPECT_TRUE(DecodeTestBmp(v).Bgr.empty());
}

// Every header field, damaged one at a time.
TEST(AssetsBmp, RejectsEveryBadHeaderField) {
  struct Case {
    const char* What;
    std::function<void(std::vector<uint8_t>&)> Damage;
    const char* Fault;
  };
  // The base is a 4 x 4 24-bit file with 12-byte rows. Some cases change a second field too: "rows
  // past end" drops a byte but updates the file size, "wide rows past end" zeroes the image size,
  // and "pixel offset past end" moves the 48 pixel bytes 6 past the end.
  const std::vector<Case> cases = {
      {"too short", [](auto& v) { v.resize(17); }, "shorter than its headers"},
      {"type", [](auto& v) { v[1] = 'X'; }, "type field"},
      {"file size", [](auto& v) { PutLE(v, 2, static_cast<uint32_t>(v.size() + 1), 4); }, "file size field"},
      {"info size", [](auto& v) { PutLE(v, 14, 20, 4); }, "info header size"},
      {"info past end", [](auto& v) { PutLE(v, 14, 124, 4); v.resize(100); PutLE(v, 2, 100, 4); }, "info header runs past"},
      {"negative width", [](auto& v) { PutLE(v, 18, static_cast<uint32_t>(-4), 4); }, "width"},
      {"huge width", [](auto& v) { PutLE(v, 18, 100000, 4); }, "width"},
      {"huge height", [](auto& v) { PutLE(v, 22, 100000, 4); }, "height"},
      {"huge top-down height", [](auto& v) { PutLE(v, 22, static_cast<uint32_t>(-100000), 4); }, "height"},
      {"planes", [](auto& v) { PutLE(v, 26, 2, 2); }, "plane count"},
      {"depth", [](auto& v) { PutLE(v, 28, 16, 2); }, "depth"},
      {"compression", [](auto& v) { PutLE(v, 30, 1, 4); }, "compressed"},
      {"image size", [](auto& v) { PutLE(v, 34, 4, 4); }, "image size field"},
      {"colour count", [](auto& v) { PutLE(v, 46, 100000, 4); }, "colour count"},
      {"palette of 8-bit", [](auto& v) { PutLE(v, 28, 8, 2); PutLE(v, 46, 300, 4); }, "palette of"},
      {"pixel offset", [](auto& v) { PutLE(v, 10, 20, 4); }, "pixel offset"},
      {"rows past end", [](auto& v) { v.resize(v.size() - 1); PutLE(v, 2, static_cast<uint32_t>(v.size()), 4); }, "run past the end"},
      {"pixel offset past end", [](auto& v) { PutLE(v, 10, 60, 4); }, "run past the end"},
      {"wide rows past end", [](auto& v) { PutLE(v, 18, 4000, 4); PutLE(v, 34, 0, 4); }, "run past the end"},
  };
  // Each case damages a fresh copy. ADD_FAILURE records an accepted file, and the loop moves on to
  // the next case.
  for (const Case& c : cases) {
    std::vector<uint8_t> v = Bmp24(Checker(4, 4));
    c.Damage(v);
    try {
      DecodeTestBmp(v);
      ADD_FAILURE() << c.What << ": accepted";
    } catch (const DataFileError& e) {
      const std::string message = e.what();
      EXPECT_NE(message.find("test.dat: entry \"X\""), std::string::npos) << c.What << ": " << message;
      EXPECT_NE(message.find(c.Fault), std::string::npos) << c.What << ": " << message;
    }
  }
}

TEST(AssetsBmp, RejectsPaletteIndexBeyondPalette) {
  // A 1 x 1 8-bit picture with a one-colour palette at 54..57 and one pixel row padded to 4 bytes.
  // The pixel value 3 at offset 58 names no colour.
  std::vector<uint8_t> p(54 + 4 + 4, 0);
  p[0] = 'B', p[1] = 'M';
  PutLE(p, 2, static_cast<uint32_t>(p.size()), 4);
  PutLE(p, 10, 58, 4);
  PutLE(p, 14, 40, 4);
  PutLE(p, 18, 1, 4);
  PutLE(p, 22, 1, 4);
  PutLE(p, 26, 1, 2);
  PutLE(p, 28, 8, 2);
  PutLE(p, 46, 1, 4);
  p[58] = 3;
  EXPECT_THROW(DecodeTestBmp(p), DataFileError);
}

// Pictures as common tools write them, built byte by byte.
namespace {

void Append(std::vector<uint8_t>& v, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) v.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

// A file header in front of the info header, the colours (or masks) and the pixels.
std::vector<uint8_t> BmpFile(const std::vector<uint8_t>& info, const std::vector<uint8_t>& colours,
                             const std::vector<uint8_t>& pixels) {
  std::vector<uint8_t> v = {'B', 'M'};
  // Pixels start after the 14-byte file header, the info header and the colours. The size field
  // counts the pixels too, and the four reserved bytes are zero.
  const auto offset = static_cast<uint32_t>(14 + info.size() + colours.size());
  Append(v, offset + static_cast<uint32_t>(pixels.size()), 4);
  Append(v, 0, 4);
  Append(v, offset, 4);
  v.insert(v.end(), info.begin(), info.end());
  v.insert(v.end(), colours.begin(), colours.end());
  v.insert(v.end(), pixels.begin(), pixels.end());
  return v;
}

// A Windows info header of `size` bytes (40, or 124 with masks inside as ImageMagick writes it).
std::vector<uint8_t> InfoHeader(uint32_t size, int32_t w, int32_t h, uint16_t depth, uint32_t compression,
                                uint32_t imageSize, uint32_t colours, const uint32_t* masks = nullptr) {
  std::vector<uint8_t> v;
  Append(v, size, 4);
  Append(v, static_cast<uint32_t>(w), 4);
  Append(v, static_cast<uint32_t>(h), 4);
  Append(v, 1, 2);
  Append(v, depth, 2);
  Append(v, compression, 4);
  Append(v, imageSize, 4);
  Append(v, 2835, 4);
  Append(v, 2835, 4);
  Append(v, colours, 4);
  Append(v, 0, 4);
  // Masks are written only for headers longer than 40 bytes. resize then pads the rest of a
  // 124-byte header with zeros.
  if (size > 40 && masks)
    for (int i = 0; i < 4; ++i) Append(v, masks[i], 4);
  v.resize(size, 0);
  return v;
}

// The OS/2 (Windows 2) header: 16-bit sizes, no compression field.
std::vector<uint8_t> CoreHeader(uint16_t w, uint16_t h, uint16_t depth) {
  std::vector<uint8_t> v;
  // 12 is the core header's size. Width and height take two bytes each, followed by one plane and
  // the depth.
  Append(v, 12, 4);
  Append(v, w, 2);
  Append(v, h, 2);
  Append(v, 1, 2);
  Append(v, depth, 2);
  return v;
}

std::vector<uint8_t> Pixel(const Picture24& p, int32_t x, int32_t y) {
  const uint8_t* c = p.Row(y) + x * 3;
  return {c[0], c[1], c[2]};
}

using Bgr = std::vector<uint8_t>;

}  // namespace

// 32 bits with bit-field masks: the masks say where each colour lies, whether
// they follow a 40-byte header or sit inside a longer one.
TEST(AssetsBmp, Reads32BitWithBitFieldMasks) {
  // Two pixels, blue 10, green 20, red 30 then blue 40, green 50, red 60, in each mask order.
  const uint32_t argb[4] = {0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000};  // red, green, blue, alpha
  const uint32_t abgr[4] = {0x000000FF, 0x0000FF00, 0x00FF0000, 0xFF000000};
  std::vector<uint8_t> argbPixels, abgrPixels;
  // In ARGB order, 0xFF1E140A holds red 0x1E = 30, green 0x14 = 20 and blue 0x0A = 10. The ABGR
  // words hold the same colours with red and blue swapped. The alpha bytes (FF, 80, 00) differ and
  // must not change the colour.
  Append(argbPixels, 0xFF1E140A, 4);
  Append(argbPixels, 0x803C3228, 4);
  Append(abgrPixels, 0xFF0A141E, 4);
  Append(abgrPixels, 0x0028323C, 4);
  std::vector<uint8_t> masksAfter40;
  // Only the red, green and blue masks, twelve bytes, follow the 40-byte header, in the place of
  // the colours.
  for (int i = 0; i < 3; ++i) Append(masksAfter40, abgr[i], 4);
  const struct {
    const char* What;
    std::vector<uint8_t> File;
  } cases[] = {
      {"124-byte header, ARGB", BmpFile(InfoHeader(124, 2, 1, 32, 3, 8, 0, argb), {}, argbPixels)},
      {"124-byte header, ABGR", BmpFile(InfoHeader(124, 2, 1, 32, 3, 8, 0, abgr), {}, abgrPixels)},
      {"40-byte header and masks", BmpFile(InfoHeader(40, 2, 1, 32, 3, 8, 0), masksAfter40, abgrPixels)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    const Picture24 out = DecodeTestBmp(c.File);
    ASSERT_EQ(out.Width, 2);
    ASSERT_EQ(out.Height, 1);
    EXPECT_EQ(Pixel(out, 0, 0), (Bgr{10, 20, 30}));
    EXPECT_EQ(Pixel(out, 1, 0), (Bgr{40, 50, 60}));
  }

  // Masks narrower than a byte are widened: 5-5-5 red all set is 255.
  const uint32_t x555[4] = {0x7C00, 0x03E0, 0x001F, 0};
  std::vector<uint8_t> pixel;
  // Red is 31, green 16 and blue 1 in 5-bit fields. The expected bytes match value x 255 / 31
  // rounded down: 255, 131 and 8.
  Append(pixel, 0x7C00 | (16 << 5) | 1, 4);
  const Picture24 narrow = DecodeTestBmp(BmpFile(InfoHeader(124, 1, 1, 32, 3, 4, 0, x555), {}, pixel));
  EXPECT_EQ(Pixel(narrow, 0, 0), (Bgr{8, 131, 255}));
}

TEST(AssetsBmp, ReadsRle8) {
  // 4 x 2, bottom row first: a literal group (2, 1, 2, padded), a run of one 1,
  // end of row; then a jump over two pixels, a run of two 3s, the end mark.
  const std::vector<uint8_t> data = {0, 3, 2, 1, 2, 0, 1, 1, 0, 0, 0, 2, 2, 0, 2, 3, 0, 1};
  std::vector<uint8_t> palette;
  // Each colour word is written lowest byte first, so 0x0A0B0C is stored as 0C 0B 0A. That is why
  // colour 1 reads back as {0x0C, 0x0B, 0x0A}.
  for (uint32_t c : {0x000000u, 0x0A0B0Cu, 0x141516u, 0x1E1F20u}) Append(palette, c, 4);
  const Picture24 out = DecodeTestBmp(BmpFile(InfoHeader(40, 4, 2, 8, 1, static_cast<uint32_t>(data.size()), 4), palette, data));
  ASSERT_EQ(out.Width, 4);
  ASSERT_EQ(out.Height, 2);
  const Bgr one = {0x0C, 0x0B, 0x0A}, two = {0x16, 0x15, 0x14}, three = {0x20, 0x1F, 0x1E}, none = {0, 0, 0};
  EXPECT_EQ(Pixel(out, 0, 1), two);
  EXPECT_EQ(Pixel(out, 1, 1), one);
  EXPECT_EQ(Pixel(out, 2, 1), two);
  EXPECT_EQ(Pixel(out, 3, 1), one);
  EXPECT_EQ(Pixel(out, 0, 0), none);  // jumped over
  EXPECT_EQ(Pixel(out, 1, 0), none);
  EXPECT_EQ(Pixel(out, 2, 0), three);
  EXPECT_EQ(Pixel(out, 3, 0), three);
}

TEST(AssetsBmp, ReadsOs2PicturesAndSmallPalettes) {
  // OS/2 24 bits, 2 x 2, rows padded to 8 bytes.
  const std::vector<uint8_t> rows = {1, 2, 3, 4, 5, 6, 0, 0, 7, 8, 9, 10, 11, 12, 0, 0};
  Picture24 out = DecodeTestBmp(BmpFile(CoreHeader(2, 2, 24), {}, rows));
  ASSERT_EQ(out.Width, 2);
  // The first stored row is picture row 1, so pixel (0, 1) is 1, 2, 3, and the last pixel of the
  // second stored row is (1, 0).
  EXPECT_EQ(Pixel(out, 0, 1), (Bgr{1, 2, 3}));
  EXPECT_EQ(Pixel(out, 1, 0), (Bgr{10, 11, 12}));

  // OS/2 8 bits with a palette of three-byte colours.
  out = DecodeTestBmp(BmpFile(CoreHeader(3, 1, 8), {9, 9, 9, 50, 60, 70}, {1, 0, 1, 0}));
  EXPECT_EQ(Pixel(out, 0, 0), (Bgr{50, 60, 70}));
  EXPECT_EQ(Pixel(out, 1, 0), (Bgr{9, 9, 9}));

  // 4 and 1 bits a pixel, first pixel in the high bits.
  std::vector<uint8_t> palette;
  for (uint32_t c : {0x000000u, 0x010101u, 0x020202u, 0x030303u}) Append(palette, c, 4);
  // At 4 bits, 0x12 0x30 gives colours 1, 2 and 3 with the last nibble unused, and two pad bytes
  // fill the row to 4.
  out = DecodeTestBmp(BmpFile(InfoHeader(40, 3, 1, 4, 0, 0, 4), palette, {0x12, 0x30, 0, 0}));
  EXPECT_EQ(Pixel(out, 0, 0), (Bgr{1, 1, 1}));
  EXPECT_EQ(Pixel(out, 1, 0), (Bgr{2, 2, 2}));
  EXPECT_EQ(Pixel(out, 2, 0), (Bgr{3, 3, 3}));
  palette.resize(8);
  // With the palette cut to two colours, 0x81 0x40 is 10000001 01000000: pixels 0, 7 and 9 are
  // colour 1 and the rest of the ten are colour 0.
  out = DecodeTestBmp(BmpFile(InfoHeader(40, 10, 1, 1, 0, 0, 2), palette, {0x81, 0x40, 0, 0}));
  EXPECT_EQ(Pixel(out, 0, 0), (Bgr{1, 1, 1}));
  EXPECT_EQ(Pixel(out, 1, 0), (Bgr{0, 0, 0}));
  EXPECT_EQ(Pixel(out, 7, 0), (Bgr{1, 1, 1}));
  EXPECT_EQ(Pixel(out, 9, 0), (Bgr{1, 1, 1}));
}

// What is really damaged in these forms still ends in a clear error.
TEST(AssetsBmp, RejectsDamagedMasksRunsAndPalettes) {
  // The green mask is zero here; in gappy, the red mask 0x00FF00FF is two separate runs of bits.
  const uint32_t empty[4] = {0x00FF0000, 0, 0x000000FF, 0};
  const uint32_t gappy[4] = {0x00FF00FF, 0x0000FF00, 0x000000FF, 0};
  std::vector<uint8_t> pixel(4, 0);
  std::vector<uint8_t> palette(8, 0);
  const std::vector<uint8_t> rows4 = {1, 1, 0, 0};
  const struct {
    const char* What;
    std::vector<uint8_t> File;
    const char* Fault;
  } cases[] = {
      {"empty mask", BmpFile(InfoHeader(124, 1, 1, 32, 3, 4, 0, empty), {}, pixel), "mask of green is empty"},
      {"mask with a gap", BmpFile(InfoHeader(124, 1, 1, 32, 3, 4, 0, gappy), {}, pixel), "not one run of bits"},
      {"masks past the end", BmpFile(InfoHeader(40, 0, 0, 32, 3, 0, 0), {}, {1, 2}), "masks run past the end"},
      {"bit fields at 24 bits", BmpFile(InfoHeader(40, 1, 1, 24, 3, 4, 0), {}, pixel), "compressed (method 3)"},
      {"RLE at 4 bits", BmpFile(InfoHeader(40, 1, 1, 4, 2, 4, 2), palette, pixel), "compressed (method 2)"},
      {"top-down RLE", BmpFile(InfoHeader(40, 2, -1, 8, 1, 4, 2), palette, {2, 1, 0, 1}), "compressed (method 1)"},
      {"run past a row", BmpFile(InfoHeader(40, 2, 1, 8, 1, 4, 2), palette, {3, 1, 0, 1}), "past the end of row"},
      {"RLE cut short", BmpFile(InfoHeader(40, 2, 2, 8, 1, 4, 2), palette, {2, 1, 0, 0}), "ends at row 1"},
      {"jump out", BmpFile(InfoHeader(40, 2, 2, 8, 1, 4, 2), palette, {0, 2, 9, 0}), "jump leaves the picture"},
      {"RLE size field", BmpFile(InfoHeader(40, 2, 1, 8, 1, 99, 2), palette, {2, 1, 0, 1}), "image size field"},
      {"RLE colour", BmpFile(InfoHeader(40, 2, 1, 8, 1, 4, 2), palette, {2, 5, 0, 1}), "beyond the palette"},
      {"4-bit colour", BmpFile(InfoHeader(40, 1, 1, 4, 0, 0, 2), palette, {0x70, 0, 0, 0}), "beyond the palette"},
      {"OS/2 planes", [&] { auto v = BmpFile(CoreHeader(1, 1, 24), {}, rows4); v[22] = 2; return v; }(), "plane count"},
      {"OS/2 rows past end", BmpFile(CoreHeader(4, 4, 24), {}, rows4), "run past the end"},
  };
  // The remaining cases, in order: masks that need 12 bytes after the header get 2; method 3 at 24
  // bits, method 2 (RLE4) and method 1 with a negative height are refused; a run of 3 in a 2-wide
  // row; data that stops after the first of two rows; a jump of 9 in a 2-wide picture; an image
  // size of 99 for 4 bytes; colours 5 and 7 against two; byte 22, the OS/2 plane count; and a 4 x
  // 4 picture needing 48 row bytes given 4.
  for (const auto& c : cases) {
    try {
      DecodeTestBmp(c.File);
      ADD_FAILURE() << c.What << ": accepted";
    } catch (const DataFileError& e) {
      EXPECT_NE(std::string(e.what()).find(c.Fault), std::string::npos) << c.What << ": " << e.what();
    }
  }
}
