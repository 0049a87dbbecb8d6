#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "assets/sprite_prep.h"
#include "base/numeric.h"
#include "game.h"
#include "platform/headless/headless_platform.h"
#include "render/blend_table.h"
#include "render/pixel_compose.h"
#include "render/round_sample.h"
#include "render/sprite_renderer.h"

using namespace kelvarn;

namespace {

// A 3 x 3 unit frame at Q = 1: texel of frame pixel (px, py) is (B = 10 (px + 1), G = 10 (py + 1), R = f + 1).
TUnitDC SmallUnit(int32_t frames, uint8_t t = 0) {
  TUnitDC u;
  u.FrameCount = frames;
  u.Size = 3;
  u.Smoothing = 1;
  u.Radius = 2;
  u.Columns = 6;
  u.Rows = 6;
  u.Frames.assign(static_cast<size_t>(frames) * 36, Texel{});
  for (int f = 0; f < frames; ++f)
    for (int cx = 1; cx <= 3; ++cx)
      for (int cy = 1; cy <= 3; ++cy)
        u.At(f, cx, cy) = Texel{static_cast<uint8_t>(cx * 10), static_cast<uint8_t>(cy * 10),
                                static_cast<uint8_t>(f + 1), t};
  return u;
}

// One blast kind with one list per phase, each a single pixel at (0, 0)
// coloured by its phases: B = 10 a + b.
TBlastC PhaseBlast(int32_t n, uint8_t t = 0) {
  TBlastC k;
  k.FrameCount = 1;
  k.Phases = n;
  k.Size = 1;
  k.ListStart.assign(static_cast<size_t>(n * n + 1), 0);
  for (int b = 0; b < n; ++b)
    for (int a = 0; a < n; ++a) {
      const int32_t at = k.ListIndex(0, a, b);
      k.Pixels.push_back(BlastPixel{0, 0, static_cast<uint8_t>(10 * a + b), 7, 9, t});
      k.ListStart[at] = static_cast<uint32_t>(at);
    }
  k.ListStart[n * n] = static_cast<uint32_t>(n * n);
  PrepareBlastBlocks(k);
  return k;
}

// A blast of the given pixels in one list.
TBlastC PixelBlast(std::vector<BlastPixel> pixels) {
  TBlastC k;
  k.FrameCount = 1;
  k.Phases = 1;
  k.Size = 1;
  k.ListStart = {0, static_cast<uint32_t>(pixels.size())};
  k.Pixels = std::move(pixels);
  PrepareBlastBlocks(k);
  return k;
}

class RenderSprites : public ::testing::TestWithParam<int32_t> {
 protected:
  void SetUp() override { g_ = MakeGame(GetParam()); }

  std::unique_ptr<Game> MakeGame(int32_t bits) {
    auto g = std::make_unique<Game>(platform_);
    g->settings.TrueColor = bits == 32;
    g->assets.FrameSurface.Create(800, 600, bits);
    g->assets.UnitSprites[22] = SmallUnit(2);
    g->assets.UnitSprites[40] = SmallUnit(1, 128);
    g->assets.BlastSprites[33] = PhaseBlast(2);
    ClearDrawnMask(g->renderer);
    LockFrameSurface(g->renderer, g->assets.FrameSurface);
    return g;
  }

  TColor3 Frame(int32_t x, int32_t y) { return g_->renderer.FramePixel(y, x); }
  bool Drawn(int32_t x, int32_t y) { return g_->renderer.IsDrawn(y, x); }
  // The surface's pixel as the written channels (16 bits: the top bits of each).
  TColor3 OnSurface(int32_t x, int32_t y) {
    WriteDrawnPixels(g_->renderer);
    uint8_t r, gr, b;
    g_->assets.FrameSurface.ColourAt(x, y, r, gr, b);
    return TColor3{b, gr, r};
  }
  void ExpectWritten(int32_t x, int32_t y, TColor3 c) {
    const TColor3 f = Frame(x, y);
    EXPECT_EQ(f.B, c.B) << x << "," << y;
    EXPECT_EQ(f.G, c.G) << x << "," << y;
    EXPECT_EQ(f.R, c.R) << x << "," << y;
    EXPECT_TRUE(Drawn(x, y)) << x << "," << y;
    WriteDrawnPixels(g_->renderer);
    const uint32_t expect = GetParam() == 32 ? (uint32_t{c.R} << 16 | uint32_t{c.G} << 8 | c.B) : Pack565(c.R, c.G, c.B);
    EXPECT_EQ(g_->assets.FrameSurface.PixelAt(x, y), expect) << x << "," << y;
  }
  void DrawOneBlast(float x, float y, uint8_t b, uint8_t gr, uint8_t r, uint8_t t) {
    g_->assets.BlastSprites[5] = PixelBlast({BlastPixel{0, 0, b, gr, r, t}});
    DrawBlast(g_->renderer, g_->assets, TPoint2f{x, y}, 0, 5);
  }

  HeadlessPlatform platform_;
  std::unique_ptr<Game> g_;
};

}  // namespace

TEST(RenderBlendTable, Values) {
  const BlendTableData& t = BlendTable();
  for (int b = 0; b < 256; ++b) {
    EXPECT_EQ(t(255, b), b);
    EXPECT_EQ(t(0, b), 0);
  }
  EXPECT_EQ(t(128, 128), 64);
  EXPECT_EQ(t(1, 127), 0);
  EXPECT_EQ(t(1, 128), 1);
  for (int a = 0; a < 256; ++a)
    for (int b = 0; b < 256; ++b) ASSERT_EQ(t(a, b), (a * b + 127) / 255) << a << "," << b;
  EXPECT_EQ(&BlendTable(), &t);  // built once
}

TEST(RenderRounding, SampleIndexRoundingIsTheGamesRound) {
  for (double v : {0.5, 1.5, 2.5, 3.5, -0.5, -1.5, 0.49999999999999994, 2.5000000000000004, 120.5, 121.5, 7.0, 0.0,
                   1e6 + 0.5, 123.25, 123.75})
    EXPECT_EQ(RoundSample(v), Round(v)) << v;
  // Without SSE2 the same answers, out of range and for a NaN too.
  for (double v : {0.5, 1.5, -2.5, 2147483647.4, 2147483647.5, -2147483648.5, -2147483648.6, 1e300, -1e300,
                   std::numeric_limits<double>::infinity(), std::nan("")})
    EXPECT_EQ(RoundSampleAnywhere(v), RoundSample(v)) << v;
}

TEST_P(RenderSprites, OpaqueReplacesAndTransparentLeavesAlone) {
  DrawOneBlast(100, 100, 1, 2, 3, 0);
  ExpectWritten(100, 100, TColor3{1, 2, 3});
  // A unit texel with T 255 (the frame's border) is skipped: neither written nor marked.
  TPoint2f pos{300.5f, 300.5f};
  DrawUnit(g_->renderer, g_->assets, pos, 0, 0, 22, 1, kUnitBottomRow);
  EXPECT_FALSE(Drawn(297, 300));
  EXPECT_FALSE(Drawn(298, 300));
  EXPECT_TRUE(Drawn(299, 300));
}

TEST_P(RenderSprites, BlendsAgainstSkyIslandAndEarlierSprites) {
  Renderer& r = g_->renderer;
  SetScrollFromCamera(r, 4 * 1000.0f + 3);  // FarScroll 200 (4003 / 4 = 1000 -> 200), IslandScroll 401
  EXPECT_EQ(r.CameraLeft, 803);
  EXPECT_EQ(r.FarScroll, 200);
  EXPECT_EQ(r.IslandScroll, 401);
  r.Far(50, 10 + 200) = TColor3{200, 100, 50};
  r.Island(50, 11 + 401) = TColor3{1, 0, 0};  // blue 1: still island
  r.Island(50, 12 + 401) = TColor3{0, 255, 255};  // blue 0: not island
  r.Far(50, 12 + 200) = TColor3{10, 20, 30};
  r.Far(50, 11 + 200) = TColor3{99, 99, 99};
  const BlendTableData& t = BlendTable();
  const float wx = 803;  // world x of screen column 0
  DrawOneBlast(wx + 10, 50, 5, 6, 7, 128);
  ExpectWritten(10, 50, TColor3{static_cast<uint8_t>(t(200, 128) + 5), static_cast<uint8_t>(t(100, 128) + 6),
                            static_cast<uint8_t>(t(50, 128) + 7)});
  DrawOneBlast(wx + 11, 50, 5, 6, 7, 128);
  ExpectWritten(11, 50, TColor3{static_cast<uint8_t>(t(1, 128) + 5), 6, 7});
  DrawOneBlast(wx + 12, 50, 5, 6, 7, 128);
  ExpectWritten(12, 50, TColor3{static_cast<uint8_t>(t(10, 128) + 5), static_cast<uint8_t>(t(20, 128) + 6),
                            static_cast<uint8_t>(t(30, 128) + 7)});
  // A second sprite over the first blends with the first, and sums wrap at 256.
  DrawOneBlast(wx + 10, 50, 200, 0, 0, 64);
  const uint8_t first = static_cast<uint8_t>(t(200, 128) + 5);
  ExpectWritten(10, 50, TColor3{static_cast<uint8_t>(t(first, 64) + 200), static_cast<uint8_t>(t(t(100, 128) + 6, 64)),
                            static_cast<uint8_t>(t(t(50, 128) + 7, 64))});
  DrawOneBlast(wx + 300, 60, 250, 0, 0, 0);
  DrawOneBlast(wx + 300, 60, 100, 0, 0, 255 - 2);  // 250 * 253 / 255 -> 248, + 100 = 348 -> 92
  EXPECT_EQ(Frame(300, 60).B, static_cast<uint8_t>(t(250, 253) + 100));
  EXPECT_EQ(Frame(300, 60).B, 92);
}

// A pixel drawn in an earlier frame is not drawn in this one, however many
// frames ago that was: the marks of the mask come round again every 255 frames.
TEST_P(RenderSprites, EveryNewFrameForgetsTheDrawnPixels) {
  DrawOneBlast(100, 80, 1, 2, 3, 0);
  ASSERT_TRUE(Drawn(100, 80));
  for (int32_t frame = 1; frame <= 600; ++frame) {
    ClearDrawnMask(g_->renderer);
    ASSERT_FALSE(Drawn(100, 80)) << frame;
    DrawOneBlast(101, 80, 1, 2, 3, 0);
    ASSERT_TRUE(Drawn(101, 80)) << frame;
  }
}

TEST_P(RenderSprites, UnitFramesAreLookedUpNearestAndMirrored) {
  const TPoint2f pos{100.5f, 100.5f};
  DrawUnit(g_->renderer, g_->assets, pos, 1, 0, 22, 1, kUnitBottomRow);
  for (int py = 0; py < 3; ++py)
    for (int px = 0; px < 3; ++px)
      ExpectWritten(99 + px, 99 + py,
                    TColor3{static_cast<uint8_t>(10 * (px + 1)), static_cast<uint8_t>(10 * (py + 1)), 2});
  EXPECT_FALSE(Drawn(98, 100));
  EXPECT_FALSE(Drawn(102, 100));
  // Mirror -1 at angle 0: left and right swap, rows stay.
  const TPoint2f right{200.5f, 100.5f};
  DrawUnit(g_->renderer, g_->assets, right, 0, 0, 22, -1, kUnitBottomRow);
  for (int py = 0; py < 3; ++py)
    for (int px = 0; px < 3; ++px)
      ExpectWritten(201 - px, 99 + py,
                    TColor3{static_cast<uint8_t>(10 * (px + 1)), static_cast<uint8_t>(10 * (py + 1)), 1});
  // A quarter turn clockwise: the frame's top row becomes its right column.
  const TPoint2f turned{300.5f, 100.5f};
  DrawUnit(g_->renderer, g_->assets, turned, 0, static_cast<float>(M_PI / 2), 22, 1, kUnitBottomRow);
  for (int px = 0; px < 3; ++px) EXPECT_EQ(Frame(301, 99 + px).B, 10 * (px + 1)) << px;
  EXPECT_EQ(Frame(301, 99).G, 10);
  // Frames out of range draw nothing.
  DrawUnit(g_->renderer, g_->assets, TPoint2f{400.5f, 100.5f}, 2, 0, 22, 1, kUnitBottomRow);
  DrawUnit(g_->renderer, g_->assets, TPoint2f{400.5f, 100.5f}, -1, 0, 22, 1, kUnitBottomRow);
  DrawUnit(g_->renderer, g_->assets, TPoint2f{400.5f, 100.5f}, 0, 0, 19, 1, kUnitBottomRow);  // a kind without sprites
  for (int x = 397; x <= 403; ++x) EXPECT_FALSE(Drawn(x, 100));
}

TEST_P(RenderSprites, UnitsWrapAroundTheWorld) {
  Renderer& r = g_->renderer;
  // The camera shows world 2800..3199 and then 0..399: a unit at 3199.5 is drawn across.
  SetScrollFromCamera(r, 2800);
  DrawUnit(g_->renderer, g_->assets, TPoint2f{3199.5f, 100.5f}, 0, 0, 22, 1, kUnitBottomRow);
  EXPECT_EQ(Frame(398, 100).B, 10);
  EXPECT_EQ(Frame(399, 100).B, 20);
  EXPECT_EQ(Frame(400, 100).B, 30);
  // The camera at 0: only the column past world 3199, at the left edge of the screen.
  ClearDrawnMask(r);
  SetScrollFromCamera(r, 0);
  DrawUnit(g_->renderer, g_->assets, TPoint2f{3199.5f, 200.5f}, 0, 0, 22, 1, kUnitBottomRow);
  EXPECT_TRUE(Drawn(0, 200));
  EXPECT_EQ(Frame(0, 200).B, 30);
  EXPECT_FALSE(Drawn(1, 200));
  EXPECT_FALSE(Drawn(799, 200));
  // The right edge of the screen: world 799 drawn, world 800 not.
  DrawUnit(g_->renderer, g_->assets, TPoint2f{799.5f, 300.5f}, 0, 0, 22, 1, kUnitBottomRow);
  EXPECT_TRUE(Drawn(798, 300));
  EXPECT_TRUE(Drawn(799, 300));
  // A blast left of world 0 wraps to the end of the strip.
  SetScrollFromCamera(r, 3000);
  DrawOneBlast(0.25f, 60, 1, 1, 1, 0);
  EXPECT_TRUE(Drawn(200, 60));
  DrawOneBlast(3199.25f, 61, 1, 1, 1, 0);
  EXPECT_TRUE(Drawn(199, 61));
}

// A blast's pixels reach up to 128 columns either side of its place: placed
// anywhere near the screen's edges, each lands on its own column or none.
TEST_P(RenderSprites, BlastPixelsAtTheirWidestReachLandOnTheirColumns) {
  g_->assets.BlastSprites[5] = PixelBlast({BlastPixel{-128, 0, 1, 1, 1, 0}, BlastPixel{127, 0, 1, 1, 1, 0}});
  for (const int32_t place : {0, 127, 128, 129, 670, 671, 672, 673, 799, 927, 928, 3199}) {
    ClearDrawnMask(g_->renderer);
    DrawBlast(g_->renderer, g_->assets, TPoint2f{static_cast<float>(place) + 0.25f, 100}, 0, 5);
    for (const int32_t x : {place - 128, place + 127}) {
      const int32_t column = (x + 3200) % 3200;
      if (column < 800) {
        EXPECT_TRUE(Drawn(column, 100)) << place << " reaching " << x;
      }
    }
    int32_t drawn = 0;
    for (int32_t x = 0; x < 800; ++x) drawn += Drawn(x, 100);
    const auto onScreen = [](int32_t x) { return (x + 3200) % 3200 < 800; };
    EXPECT_EQ(drawn, onScreen(place - 128) + onScreen(place + 127)) << place;
  }
}

TEST_P(RenderSprites, AKindWithFramesCountedButNoTexelsDrawsNothing) {
  TUnitDC& empty = g_->assets.UnitSprites[30];
  empty = TUnitDC{};
  empty.FrameCount = 1;
  empty.Size = 4;
  empty.Radius = 3;
  empty.Smoothing = 1;
  DrawUnit(g_->renderer, g_->assets, TPoint2f{300.5f, 300.5f}, 0, 0, 30, 1, kUnitBottomRow);
  for (int32_t y = 296; y <= 304; ++y)
    for (int32_t x = 296; x <= 304; ++x) EXPECT_FALSE(Drawn(x, y)) << x << "," << y;
}

TEST_P(RenderSprites, ClipRows) {
  // Units: 20 <= y < Bottom.
  DrawUnit(g_->renderer, g_->assets, TPoint2f{100.5f, 20.5f}, 0, 0, 22, 1, kUnitBottomRow);
  EXPECT_FALSE(Drawn(100, 19));
  EXPECT_TRUE(Drawn(100, 20));
  DrawUnit(g_->renderer, g_->assets, TPoint2f{200.5f, 521.5f}, 0, 0, 22, 1, kUnitBottomRow);
  EXPECT_TRUE(Drawn(200, 521));
  EXPECT_FALSE(Drawn(200, 522));
  DrawUnit(g_->renderer, g_->assets, TPoint2f{300.5f, 501.5f}, 0, 0, 22, 1, 502);
  EXPECT_TRUE(Drawn(300, 501));
  EXPECT_FALSE(Drawn(300, 502));
  // A bottom past the screen is held to it.
  DrawUnit(g_->renderer, g_->assets, TPoint2f{400.5f, 599.5f}, 0, 0, 22, 1, 5000);
  EXPECT_TRUE(Drawn(400, 599));
  // Blasts: 20 <= y < 532.
  for (int y : {19, 20, 531, 532}) DrawOneBlast(500, static_cast<float>(y), 1, 1, 1, 0);
  EXPECT_FALSE(Drawn(500, 19));
  EXPECT_TRUE(Drawn(500, 20));
  EXPECT_TRUE(Drawn(500, 531));
  EXPECT_FALSE(Drawn(500, 532));
  // Above the world nothing at all.
  DrawOneBlast(600, -0.5f, 1, 1, 1, 0);
  g_->assets.BlastSprites[5] = PixelBlast({BlastPixel{0, 30, 1, 1, 1, 0}});
  DrawBlast(g_->renderer, g_->assets, TPoint2f{600, -0.5f}, 0, 5);
  EXPECT_FALSE(Drawn(600, 29));
  EXPECT_FALSE(Drawn(600, 30));
}

TEST_P(RenderSprites, WindowOfAUnit) {
  // Q = 1: no half-pixel shift; sheet point (2, 2) on pos, window -2 < u < 2, -2 < v < 0.
  DrawUnitDC(g_->renderer, g_->assets, TPoint2f{100, 100}, 3, 0, 3, -2, 2, -2, 0, 2, 2, 22);
  for (int i = -1; i <= 1; ++i) {
    ExpectWritten(100 + i, 99, TColor3{static_cast<uint8_t>(10 * (i + 2)), 10, 1});
    EXPECT_FALSE(Drawn(100 + i, 100));
  }
  EXPECT_FALSE(Drawn(98, 99));
  // Offsets that reach outside the prepared frame skip those samples.
  DrawUnitDC(g_->renderer, g_->assets, TPoint2f{200, 200}, 10, 0, 10, -20, 20, -20, 20, 100, -100, 22);
  for (int x = 190; x < 210; ++x) EXPECT_FALSE(Drawn(x, 200));
  // Clip rows as for units.
  DrawUnitDC(g_->renderer, g_->assets, TPoint2f{300, 522}, 3, 0, 3, -2, 2, -2, 2, 2, 2, 22);
  EXPECT_TRUE(Drawn(300, 521));
  EXPECT_FALSE(Drawn(300, 522));
}

TEST_P(RenderSprites, BlastsMoveByHalfPixels) {
  // N = 2: the list is chosen from the fraction, mirrored (phase a = N - 1 - px).
  struct Case {
    float X, Y;
    int B;
  };
  int y = 100;
  for (const Case& c : std::vector<Case>{{10.0f, 0.0f, 11}, {10.5f, 0.0f, 1}, {10.0f, 0.5f, 10}, {10.75f, 0.75f, 0},
                                         {10.49f, 0.25f, 11}}) {
    DrawBlast(g_->renderer, g_->assets, TPoint2f{c.X, static_cast<float>(y) + c.Y}, 0, 33);
    EXPECT_EQ(Frame(10, y).B, c.B) << c.X << "," << c.Y;
    y += 2;
  }
  // Frames outside the kind's range and a position left of world 0 stay safe.
  DrawBlast(g_->renderer, g_->assets, TPoint2f{20, 200}, 1, 33);
  DrawBlast(g_->renderer, g_->assets, TPoint2f{20, 200}, -1, 33);
  EXPECT_FALSE(Drawn(20, 200));
  g_->renderer.CameraLeft = 3100;
  DrawBlast(g_->renderer, g_->assets, TPoint2f{-0.75f, 210}, 0, 33);  // whole part -1, phase 0
  EXPECT_EQ(Frame(99, 210).B, 11);
}

TEST_P(RenderSprites, BlastsFarOutsideTheWorldWrapIntoIt) {
  // The aiming mark's x comes from outside the world: any whole number of
  // world widths away it lands where its remainder does, at the same phase.
  g_->renderer.CameraLeft = 3000;
  const float worldX = 3050.5f;  // screen column 50, phase 1
  for (const float far : {worldX + 3200, worldX + 6400, worldX + 3200 * 31, worldX + 3200 * 1000, worldX - 3200 * 500}) {
    ClearDrawnMask(g_->renderer);
    DrawBlast(g_->renderer, g_->assets, TPoint2f{far, 300}, 0, 33);
    EXPECT_EQ(Frame(50, 300).B, 1) << far;
    EXPECT_TRUE(Drawn(50, 300)) << far;
  }
  // Further out than any table reaches, nothing is read outside the renderer's data.
  for (const float far : {1e9f, -1e9f, 3.0e38f, -3.0e38f}) DrawBlast(g_->renderer, g_->assets, TPoint2f{far, 300}, 0, 33);
  for (const float far : {1e9f, 3.0e38f}) DrawBlast(g_->renderer, g_->assets, TPoint2f{400, far}, 0, 33);
}

#if defined(KELVARN_CHECKED)
TEST_P(RenderSprites, ANonFiniteBlastPositionIsAFault) {
  EXPECT_DEATH(DrawBlast(g_->renderer, g_->assets, TPoint2f{std::nanf(""), 300}, 0, 33), "not finite");
  EXPECT_DEATH(DrawBlast(g_->renderer, g_->assets, TPoint2f{INFINITY, 300}, 0, 33), "not finite");
}
#endif

TEST_P(RenderSprites, SixteenBitWritesKeepFullPrecisionInFramePixels) {
  DrawOneBlast(50, 50, 0x0F, 0x07, 0xFF, 0);
  DrawOneBlast(50, 50, 0x01, 0x01, 0x00, 128);
  const TColor3 f = Frame(50, 50);
  const BlendTableData& t = BlendTable();
  EXPECT_EQ(f.B, t(0x0F, 128) + 1);
  EXPECT_EQ(f.G, t(0x07, 128) + 1);
  EXPECT_EQ(f.R, t(0xFF, 128));
  if (GetParam() == 16) {
    WriteDrawnPixels(g_->renderer);
    EXPECT_EQ(g_->assets.FrameSurface.PixelAt(50, 50), ((f.R >> 3) << 11) | ((f.G >> 2) << 5) | (f.B >> 3));
  }
}

// The same drawing in both formats gives the same colours.
TEST(RenderSpritesBothFormats, SameColoursInBothFormats) {
  HeadlessPlatform platform;
  std::vector<TColor3> frames[2];
  std::vector<TColor3> surfaces[2];
  const int32_t formats[2] = {32, 16};
  for (int n = 0; n < 2; ++n) {
    auto g = std::make_unique<Game>(platform);
    g->assets.FrameSurface.Create(800, 600, formats[n]);
    g->assets.UnitSprites[22] = SmallUnit(2);
    g->assets.UnitSprites[40] = SmallUnit(1, 100);
    g->assets.BlastSprites[33] = PhaseBlast(2, 90);
    Renderer& r = g->renderer;
    for (int y = 0; y < 601; ++y)
      for (int x = 0; x < 801; ++x) r.Far(y, x) = TColor3{static_cast<uint8_t>(x), static_cast<uint8_t>(y), 77};
    for (int x = 0; x < 1601; x += 3) r.Island(100, x) = TColor3{5, 6, 7};
    SetScrollFromCamera(r, 1234.5f);
    ClearDrawnMask(r);
    LockFrameSurface(g->renderer, g->assets.FrameSurface);
    for (int k = 0; k < 40; ++k) {
      const float x = 1234.5f + 17.25f * k, y = 60 + 11.5f * k;
      DrawUnit(g->renderer, g->assets, TPoint2f{x, y}, k % 2, 0.3f * k, 22, k % 3 ? 1 : -1, kUnitBottomRow);
      DrawUnit(g->renderer, g->assets, TPoint2f{x + 1, y + 1}, 0, -0.2f * k, 40, 1, kUnitBottomRow);
      DrawBlast(g->renderer, g->assets, TPoint2f{x + 0.5f, y + 0.25f}, 0, 33);
    }
    DrawUnit(g->renderer, g->assets, TPoint2f{1300, 100}, 0, 1, 40, 1, kUnitBottomRow);
    UnlockFrameSurface(g->renderer, g->assets.FrameSurface);
    frames[n].assign(r.FramePixels.begin(), r.FramePixels.end());
    for (int y = 0; y < 600; ++y)
      for (int x = 0; x < 800; ++x) {
        uint32_t v = g->assets.FrameSurface.PixelAt(x, y);
        surfaces[n].push_back(formats[n] == 32 ? TColor3{static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8),
                                                     static_cast<uint8_t>(v >> 16)}
                                               : TColor3{static_cast<uint8_t>((v & 31) << 3),
                                                     static_cast<uint8_t>(((v >> 5) & 63) << 2),
                                                     static_cast<uint8_t>((v >> 11) << 3)});
      }
  }
  ASSERT_EQ(frames[0].size(), frames[1].size());
  int drawn = 0;
  for (size_t i = 0; i < frames[0].size(); ++i)
    ASSERT_TRUE(frames[0][i].B == frames[1][i].B && frames[0][i].G == frames[1][i].G && frames[0][i].R == frames[1][i].R)
        << i;
  for (size_t i = 0; i < surfaces[0].size(); ++i) {
    const TColor3 a = surfaces[0][i], b = surfaces[1][i];
    if (a.B || a.G || a.R) ++drawn;
    ASSERT_EQ(a.B & 0xF8, b.B) << i;
    ASSERT_EQ(a.G & 0xFC, b.G) << i;
    ASSERT_EQ(a.R & 0xF8, b.R) << i;
  }
  EXPECT_GT(drawn, 500);
}

TEST_P(RenderSprites, OverlayBlendsWithTheSurfaceItself) {
  Surface back(800, 600, GetParam());
  back.SetPixel(10, 10, back.MapRGB(0xF8, 0xFC, 0xF8));  // red, green, blue
  g_->assets.BlastSprites[32] = PixelBlast({BlastPixel{0, 0, 1, 2, 3, 128}, BlastPixel{1, 0, 9, 8, 7, 0},
                                            BlastPixel{-20, 0, 1, 1, 1, 0}, BlastPixel{0, -20, 1, 1, 1, 0}});
  back.Lock();
  DrawBlastUp(g_->assets, back, TPoint2f{10, 10}, 0, 32);
  back.Unlock();
  const BlendTableData& t = BlendTable();
  uint8_t r, gr, b;
  // 16 bits read green from bits 3..10 of the pixel: 0xFFFF (after blue 0xF8) gives 255.
  const uint8_t destB = 0xF8, destG = GetParam() == 32 ? 0xFC : 0xFF, destR = 0xF8;
  const uint8_t outB = static_cast<uint8_t>(t(destB, 128) + 1), outG = static_cast<uint8_t>(t(destG, 128) + 2),
                outR = static_cast<uint8_t>(t(destR, 128) + 3);
  if (GetParam() == 32) {
    EXPECT_EQ(back.PixelAt(10, 10), (uint32_t{outR} << 16) | (uint32_t{outG} << 8) | outB);
  } else {
    EXPECT_EQ(back.PixelAt(10, 10), Pack565(outR, outG, outB));
  }
  back.ColourAt(11, 10, r, gr, b);
  EXPECT_EQ(back.PixelAt(11, 10), back.MapRGB(7, 8, 9));
  // The overlay touches neither FramePixels nor DrawnMask; off-screen records are skipped.
  EXPECT_FALSE(g_->renderer.IsDrawn(10, 10));
  EXPECT_EQ(back.PixelAt(0, 10), 0u);
}

INSTANTIATE_TEST_SUITE_P(Formats, RenderSprites, ::testing::Values(32, 16),
                         [](const auto& info) { return std::to_string(info.param) + "bit"; });
