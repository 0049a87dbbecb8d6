#include <gtest/gtest.h>

#include <cstdlib>

#include "assets/archive.h"
#include "assets/jpeg_decoder.h"
#include "assets_test_pictures.h"

using namespace kelvarn;
using namespace kelvarn::test_pictures;

TEST(AssetsJpeg, DecodesToBlueFirstRows) {
  Picture24 src = Solid(24, 16, 200, 100, 50);
  for (int32_t y = 8; y < 16; ++y)
    for (int32_t x = 0; x < 24; ++x) Put(src, x, y, 10, 20, 240);
  const std::vector<uint8_t> bytes = Jpeg(src);
  const Picture24 out = DecodeJpeg(bytes.data(), bytes.size(), "p: entry \"SeaFon\"");
  ASSERT_EQ(out.Width, 24);
  ASSERT_EQ(out.Height, 16);
  const uint8_t* top = out.Row(2) + 5 * 3;
  const uint8_t* bottom = out.Row(12) + 5 * 3;
  EXPECT_NEAR(top[0], 200, 2);
  EXPECT_NEAR(top[1], 100, 2);
  EXPECT_NEAR(top[2], 50, 2);
  EXPECT_NEAR(bottom[0], 10, 2);
  EXPECT_NEAR(bottom[2], 240, 2);
}

TEST(AssetsJpeg, RejectsDamagedFiles) {
  const std::vector<uint8_t> good = Jpeg(Solid(32, 32, 1, 2, 3));
  struct Case {
    const char* What;
    std::vector<uint8_t> Bytes;
  };
  std::vector<uint8_t> truncated(good.begin(), good.begin() + static_cast<long>(good.size() / 2));
  std::vector<uint8_t> headerOnly(good.begin(), good.begin() + 20);
  std::vector<uint8_t> bmp = Bmp24(Solid(2, 2, 0, 0, 0));
  std::vector<uint8_t> garbage = good;
  for (size_t i = 2; i < garbage.size(); ++i) garbage[i] = static_cast<uint8_t>(i * 7);
  const std::vector<Case> cases = {{"empty", {}}, {"a BMP", bmp}, {"truncated", truncated},
                                   {"header only", headerOnly}, {"garbage after the marker", garbage}};
  for (const Case& c : cases) {
    try {
      DecodeJpeg(c.Bytes.data(), c.Bytes.size(), "p: entry \"SeaFon\"");
      ADD_FAILURE() << c.What << ": accepted";
    } catch (const DataFileError& e) {
      EXPECT_NE(std::string(e.what()).find("p: entry \"SeaFon\": not a usable JPEG picture"), std::string::npos)
          << c.What << ": " << e.what();
    }
  }
}
