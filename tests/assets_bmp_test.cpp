#include <gtest/gtest.h>

#include <functional>

#include "assets/archive.h"
#include "assets/bmp_reader.h"
#include "assets_test_pictures.h"

using namespace kelvarn;
using namespace kelvarn::test_pictures;

namespace {

Picture24 Decode(const std::vector<uint8_t>& bytes) { return DecodeBmp(bytes.data(), bytes.size(), "test.dat: entry \"X\""); }

Picture24 Checker(int32_t w, int32_t h) {
  Picture24 p = Solid(w, h, 0, 0, 0);
  for (int32_t y = 0; y < h; ++y)
    for (int32_t x = 0; x < w; ++x) Put(p, x, y, static_cast<uint8_t>(x * 10), static_cast<uint8_t>(y * 10), 77);
  return p;
}

}  // namespace

TEST(AssetsBmp, Reads24BitBottomUpWithRowPadding) {
  const Picture24 src = Checker(5, 3);  // 15 bytes a row, padded to 16
  const Picture24 out = Decode(Bmp24(src));
  ASSERT_EQ(out.Width, 5);
  ASSERT_EQ(out.Height, 3);
  EXPECT_EQ(out.Bgr, src.Bgr);
}

TEST(AssetsBmp, ReadsTopDown32BitAndPalette) {
  // Top-down 32 bits: negative height.
  std::vector<uint8_t> v = Bmp24(Solid(2, 2, 0, 0, 0));
  v.resize(54 + 16);
  PutLE(v, 2, static_cast<uint32_t>(v.size()), 4);
  PutLE(v, 22, static_cast<uint32_t>(-2), 4);
  PutLE(v, 28, 32, 2);
  PutLE(v, 34, 16, 4);
  for (int i = 0; i < 4; ++i) v[54 + i * 4] = static_cast<uint8_t>(i + 1);
  Picture24 out = Decode(v);
  EXPECT_EQ(out.Row(0)[0], 1);
  EXPECT_EQ(out.Row(0)[3], 2);
  EXPECT_EQ(out.Row(1)[0], 3);

  // 8 bits with a two-colour palette, bottom-up, rows padded to 4 bytes.
  std::vector<uint8_t> p(54 + 8 + 8, 0);
  p[0] = 'B', p[1] = 'M';
  PutLE(p, 2, static_cast<uint32_t>(p.size()), 4);
  PutLE(p, 10, 62, 4);
  PutLE(p, 14, 40, 4);
  PutLE(p, 18, 3, 4);
  PutLE(p, 22, 2, 4);
  PutLE(p, 26, 1, 2);
  PutLE(p, 28, 8, 2);
  PutLE(p, 46, 2, 4);
  p[54] = 10, p[55] = 20, p[56] = 30;  // colour 0
  p[58] = 40, p[59] = 50, p[60] = 60;  // colour 1
  p[62] = 1;                           // bottom row, first pixel
  out = Decode(p);
  EXPECT_EQ(out.Row(1)[0], 40);
  EXPECT_EQ(out.Row(1)[3], 10);
  EXPECT_EQ(out.Row(0)[2], 30);
}

TEST(AssetsBmp, ZeroWidthIsAnEmptyPicture) {
  std::vector<uint8_t> v = Bmp24(Solid(1, 1, 1, 1, 1));
  PutLE(v, 18, 0, 4);
  EXPECT_EQ(Decode(v).Width, 0);
  EXPECT_TRUE(Decode(v).Bgr.empty());
}

// Every header field, damaged one at a time.
TEST(AssetsBmp, RejectsEveryBadHeaderField) {
  struct Case {
    const char* What;
    std::function<void(std::vector<uint8_t>&)> Damage;
    const char* Fault;
  };
  const std::vector<Case> cases = {
      {"too short", [](auto& v) { v.resize(17); }, "shorter than its headers"},
      {"type", [](auto& v) { v[1] = 'X'; }, "type field"},
      {"file size", [](auto& v) { PutLE(v, 2, static_cast<uint32_t>(v.size() + 1), 4); }, "file size field"},
      {"info size", [](auto& v) { PutLE(v, 14, 12, 4); }, "info header size"},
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
  for (const Case& c : cases) {
    std::vector<uint8_t> v = Bmp24(Checker(4, 4));
    c.Damage(v);
    try {
      Decode(v);
      ADD_FAILURE() << c.What << ": accepted";
    } catch (const DataFileError& e) {
      const std::string message = e.what();
      EXPECT_NE(message.find("test.dat: entry \"X\""), std::string::npos) << c.What << ": " << message;
      EXPECT_NE(message.find(c.Fault), std::string::npos) << c.What << ": " << message;
    }
  }
}

TEST(AssetsBmp, RejectsPaletteIndexBeyondPalette) {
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
  EXPECT_THROW(Decode(p), DataFileError);
}
