#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "base/surface.h"

using namespace kelvarn;

namespace {

// A 4 x 3 source whose pixel (x, y) holds 1 + x + 10 y (row 1 column 2 black, for the key).
Surface NumberedSource(int32_t bits) {
  Surface s(4, 3, bits);
  for (int32_t y = 0; y < 3; ++y)
    for (int32_t x = 0; x < 4; ++x) s.SetPixel(x, y, static_cast<uint32_t>(1 + x + 10 * y));
  s.SetPixel(2, 1, 0);
  return s;
}

}  // namespace

class SurfaceBlit : public ::testing::TestWithParam<int32_t> {};

TEST_P(SurfaceBlit, TheRectanglesCornerLandsOnTheGivenPlaceWhateverIsClipped) {
  struct Case {
    int32_t x, y;
    Rect r;
  };
  const Case cases[] = {
      {1, 1, {0, 0, 4, 3}},     {1, 1, {1, 1, 3, 3}},      // whole and part
      {1, 1, {-2, -1, 3, 2}},   {2, 0, {-1, 0, 4, 3}},     // starting left of or above the source
      {0, 2, {0, -3, 4, 3}},    {-2, -1, {0, 0, 4, 3}},    // and off the destination's top left
      {-1, 3, {-2, -2, 4, 3}},  {4, 3, {0, 0, 4, 3}},      // both; off the bottom right
      {1, 1, {2, 2, 9, 9}},     {7, 0, {0, 0, 4, 3}},      // past the source's end; nothing on the destination
      {1, 1, {-9, -9, -1, -1}}, {1, 1, {3, 1, 2, 2}},      // nothing of the source; an empty rectangle
  };
  for (const bool key : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE("at " + std::to_string(c.x) + "," + std::to_string(c.y) + " from " + std::to_string(c.r.Left) +
                   "," + std::to_string(c.r.Top) + ".." + std::to_string(c.r.Right) + "," + std::to_string(c.r.Bottom) +
                   (key ? " with the key" : ""));
      const Surface src = NumberedSource(GetParam());
      Surface dst(6, 5, GetParam());
      dst.Clear(99);
      dst.Blit(c.x, c.y, src, c.r, key);
      for (int32_t y = 0; y < 5; ++y)
        for (int32_t x = 0; x < 6; ++x) {
          // The source point of this destination pixel, when it lies in both the rectangle and the source.
          const int32_t sx = x - c.x + c.r.Left, sy = y - c.y + c.r.Top;
          const bool inside = sx >= std::max(c.r.Left, 0) && sx < std::min(c.r.Right, 4) &&
                              sy >= std::max(c.r.Top, 0) && sy < std::min(c.r.Bottom, 3);
          uint32_t expected = 99;
          if (inside && !(key && src.PixelAt(sx, sy) == 0)) expected = src.PixelAt(sx, sy);
          EXPECT_EQ(dst.PixelAt(x, y), expected) << x << "," << y;
        }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Formats, SurfaceBlit, ::testing::Values(32, 16),
                         [](const ::testing::TestParamInfo<int32_t>& info) {
                           return std::to_string(info.param) + "bit";
                         });

#if defined(KELVARN_CHECKED)
TEST(SurfaceBlitDepth, ACopyBetweenDepthsIsAFault) {
  Surface deep(4, 4, 32), shallow(4, 4, 16);
  EXPECT_DEATH(deep.Blit(0, 0, shallow, false), "from 16 to 32 bits");
  EXPECT_DEATH(shallow.Blit(0, 0, deep, true), "from 32 to 16 bits");
}
#endif

// The back buffer takes the frame's pixels by exchange only where the two are
// of one shape; any other pair keeps its pixels and is copied as before.
TEST(SurfaceSwap, OnlySurfacesOfOneShapeExchangeTheirPixels) {
  struct Case {
    int32_t Width, Height, Bits;
    bool Swapped;
  };
  for (const Case& c : {Case{4, 3, 32, true}, Case{4, 3, 16, false}, Case{5, 3, 32, false}, Case{4, 4, 32, false}}) {
    Surface frame = NumberedSource(32), back(c.Width, c.Height, c.Bits);
    back.SetPixel(0, 0, 77);
    EXPECT_EQ(back.SwapPixels(frame), c.Swapped) << c.Width << "x" << c.Height << "x" << c.Bits;
    EXPECT_EQ(back.PixelAt(0, 0), c.Swapped ? 1u : 77u);
    EXPECT_EQ(frame.PixelAt(0, 0), c.Swapped ? 77u : 1u);
    EXPECT_EQ(frame.PixelAt(3, 2), c.Swapped ? 0u : 24u);
  }
}
