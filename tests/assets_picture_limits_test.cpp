// Pictures whose headers claim more than the game can use are refused before
// their pixels take any memory: a tiny entry cannot ask for gigabytes.
#include <gtest/gtest.h>

#include <memory>

#include "assets/bmp_reader.h"
#include "assets/jpeg_decoder.h"
#include "assets/manifest.h"
#include "assets/picture_limits.h"
#include "assets/picture_loader.h"
#include "assets_test_pictures.h"
#include "app/app.h"
#include "platform/headless/headless_platform.h"

using namespace kelvarn;
using namespace kelvarn::test_pictures;

namespace {

// An 8-bit RLE8 BMP of `w` x `h` whose data is only the end mark: 1080 bytes.
std::vector<uint8_t> Rle8Bmp(int32_t w, int32_t h) {
  const uint32_t pixels = 54 + 1024;
  std::vector<uint8_t> v(pixels + 2, 0);
  v[0] = 'B', v[1] = 'M';
  PutLE(v, 2, static_cast<uint32_t>(v.size()), 4);
  PutLE(v, 10, pixels, 4);
  PutLE(v, 14, 40, 4);
  PutLE(v, 18, static_cast<uint32_t>(w), 4);
  PutLE(v, 22, static_cast<uint32_t>(h), 4);
  PutLE(v, 26, 1, 2);
  PutLE(v, 28, 8, 2);
  PutLE(v, 30, 1, 4);  // RLE8
  PutLE(v, 34, 2, 4);
  v[pixels + 1] = 1;  // 0 1: the end of the picture
  return v;
}

// A small JPEG whose frame header claims `w` x `h`.
std::vector<uint8_t> JpegClaiming(int32_t w, int32_t h) {
  std::vector<uint8_t> v = Jpeg(Solid(16, 16, 1, 2, 3));
  for (size_t i = 0; i + 9 < v.size(); ++i)
    if (v[i] == 0xFF && v[i + 1] == 0xC0) {  // start of frame: length, precision, height, width
      v[i + 5] = static_cast<uint8_t>(h >> 8), v[i + 6] = static_cast<uint8_t>(h);
      v[i + 7] = static_cast<uint8_t>(w >> 8), v[i + 8] = static_cast<uint8_t>(w);
      break;
    }
  return v;
}

template <class F>
std::string FaultOf(F&& call) {
  try {
    call();
  } catch (const DataFileError& e) {
    return e.what();
  }
  return "";
}

const char* const kWhere = "pdata.dat: entry \"X\"";

}  // namespace

TEST(AssetsPictureLimits, TheLimitLeavesRoomAboveTheLargestPictureOfTheGame) {
  int64_t largest = 0;
  for (const PictureInfo& p : PictureManifest()) largest = std::max(largest, int64_t{p.Width} * p.Height);
  EXPECT_EQ(MaxPicturePixels(), kPictureSizeMargin * largest);
  EXPECT_LT(MaxPicturePixels() * 3, int64_t{64} << 20);  // a picture's pixels stay within tens of megabytes
}

TEST(AssetsPictureLimits, ATinyPictureClaimingAHugeSizeIsRefused) {
  const int32_t side = kPictureMaxSide;
  const struct {
    const char* What;
    std::vector<uint8_t> Bytes;
    bool Jpeg;
    const char* Fault;
  } cases[] = {
      {"RLE8 BMP of the largest sides", Rle8Bmp(side, side), false, "not a usable BMP picture: size 8192x8192 is"},
      {"RLE8 BMP one side too long", Rle8Bmp(side + 1, 1), false, "width 8193 out of range"},
      {"JPEG of the largest sides", JpegClaiming(side, side), true, "not a usable JPEG picture: size 8192x8192 is"},
      {"JPEG one side too long", JpegClaiming(side + 1, 16), true, "size 8193x16 out of range"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    EXPECT_LT(c.Bytes.size(), 1100u);
    const std::string fault = FaultOf([&] {
      c.Jpeg ? DecodeJpeg(c.Bytes.data(), c.Bytes.size(), kWhere) : DecodeBmp(c.Bytes.data(), c.Bytes.size(), kWhere);
    });
    EXPECT_EQ(fault.rfind(kWhere, 0), 0u) << fault;
    EXPECT_NE(fault.find(c.Fault), std::string::npos) << fault;
  }
  // A picture of as many pixels as the game allows still loads; one row more does not.
  const int32_t rows = static_cast<int32_t>(MaxPicturePixels() / side);
  const std::vector<uint8_t> atLimit = Rle8Bmp(side, rows), over = Rle8Bmp(side, rows + 1);
  EXPECT_EQ(DecodeBmp(atLimit.data(), atLimit.size(), kWhere).Height, rows);
  EXPECT_NE(FaultOf([&] { DecodeBmp(over.data(), over.size(), kWhere); }).find("the game can use"), std::string::npos);
}

// Through the game's loading: the message names the archive and the entry.
TEST(AssetsPictureLimits, TheArchiveAndTheEntryAreNamed) {
  const struct {
    const char* Key;
    std::vector<uint8_t> Bytes;
  } cases[] = {{"ScreenCursorPic", Rle8Bmp(8192, 8192)}, {"MainMenuFon_demo", JpegClaiming(8192, 8192)}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Key);
    const std::string dir = FreshDataDir("limits");
    FullPictureArchive(4, 3, {{c.Key, c.Bytes}}).Write(dir + "/pdata.dat");
    HeadlessPlatform platform;
    platform.dataDir = dir;
    auto app = std::make_unique<App>(platform);
    Game* g = &app->game;
    const std::string fault =
        FaultOf([&] { UpdatePic(g->assets, dir, app->shell.GameScreen, SurfaceBits(g->settings), false); });
    EXPECT_EQ(fault.rfind(dir + "/pdata.dat: entry \"" + c.Key + "\": not a usable", 0), 0u) << fault;
    EXPECT_NE(fault.find("the game can use"), std::string::npos) << fault;
    RemoveDataDir(dir);
  }
}
