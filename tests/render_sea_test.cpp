// The sea-surface pass, the foam and free-blast passes and the ice floes, at
// 32 and 16 bits per pixel.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "assets/sprite_prep.h"
#include "game.h"
#include "platform/headless/headless_platform.h"
#include "render/blend_table.h"
#include "render/foam_pass.h"
#include "render/free_blast_pass.h"
#include "render/ice_floe_drawing.h"
#include "render/locked_phase.h"
#include "render/sea_surface_pass.h"
#include "render/sprite_renderer.h"
#include "render_test_support.h"
#include "world/surface_effects.h"
#include "world/unit_kinds.h"
#include "world/wrap_tables.h"
#include "sim/create_surface_effects.h"

using namespace kelvarn;

namespace {

// The far layer is filled with kFar throughout, so any undrawn background without island reads as
// kFar. kBand is the water colour.
constexpr TColor3 kFar{10, 20, 30};
constexpr TColor3 kIsland{60, 70, 80};
constexpr TColor3 kBand{200, 100, 50};

// One blast kind: a single opaque pixel at the blast's position.
TBlastC DotBlast(int32_t frames) {
  // Each frame's list is one opaque pixel at offset (0, 0) coloured B 1, G 2, R 3, with a single
  // phase. The final ListStart entry closes the last list, and PrepareBlastBlocks is run once all
  // lists are complete.
  TBlastC k;
  k.FrameCount = frames;
  k.Phases = 1;
  k.Size = 1;
  for (int32_t f = 0; f < frames; ++f) {
    k.ListStart.push_back(static_cast<uint32_t>(k.Pixels.size()));
    k.Pixels.push_back(BlastPixel{0, 0, 1, 2, 3, 0});
  }
  k.ListStart.push_back(static_cast<uint32_t>(k.Pixels.size()));
  PrepareBlastBlocks(k);
  return k;
}

// Returns a of c plus 255 - a of d, each through the blend table and rounded separately. For
// example, the B channel of Mix(kBand, 128, kFar) is table(50, 128) + table(30, 127) = 25 + 15 =
// 40.
TColor3 Mix(TColor3 c, uint8_t a, TColor3 d) {
  const BlendTableData& t = BlendTable();
  const auto u = static_cast<uint8_t>(255 - a);
  return TColor3{static_cast<uint8_t>(t(c.B, a) + t(d.B, u)), static_cast<uint8_t>(t(c.G, a) + t(d.G, u)),
                 static_cast<uint8_t>(t(c.R, a) + t(d.R, u))};
}

bool Same(TColor3 a, TColor3 b) { return a.B == b.B && a.G == b.G && a.R == b.R; }

class SeaDrawing : public ::testing::TestWithParam<int32_t> {
 protected:
  void SetUp() override { g_ = MakeGame(GetParam()); }

  // The island layer is left as constructed. BeginLockedPhase runs last, after the surface and the
  // blast kinds exist.
  std::unique_ptr<Game> MakeGame(int32_t bits) {
    auto g = std::make_unique<Game>(platform_);
    Renderer& r = g->renderer;
    std::fill(r.FarLayer.begin(), r.FarLayer.end(), kFar);
    r.BandColour = kBand;
    g->assets.FrameSurface.Create(800, 600, bits);
    g->assets.BlastSprites[kBlastFoam] = DotBlast(20);
    g->assets.BlastSprites[kBlastWaterDrop] = DotBlast(20);
    g->assets.BlastSprites[kBlastWhiteSpark] = DotBlast(20);
    BeginLockedPhase(r, g->assets);
    return g;
  }

  Renderer& r() { return g_->renderer; }
  Sea& sea() { return g_->sea; }
  TColor3 Frame(int32_t x, int32_t y) { return r().FramePixel(y, x); }
  bool Drawn(int32_t x, int32_t y) { return r().IsDrawn(y, x); }
  // Checks one pixel three ways: the frame copy, the mask, and the surface word after
  // WriteDrawnPixels. At 32 bits the word is R << 16 | G << 8 | B; at 16 bits it is Pack565.
  void ExpectPixel(int32_t x, int32_t y, TColor3 c) {
    const TColor3 f = Frame(x, y);
    EXPECT_TRUE(Same(f, c)) << x << "," << y << ": " << int(f.B) << " " << int(f.G) << " " << int(f.R) << " wanted "
                            << int(c.B) << " " << int(c.G) << " " << int(c.R);
    EXPECT_TRUE(Drawn(x, y)) << x << "," << y;
    WriteDrawnPixels(r());
    const uint32_t written =
        GetParam() == 32 ? (uint32_t{c.R} << 16 | uint32_t{c.G} << 8 | c.B) : Pack565(c.R, c.G, c.B);
    EXPECT_EQ(g_->assets.FrameSurface.PixelAt(x, y), written) << x << "," << y;
  }
  void DrawSea() { DrawSeaSurface(r(), g_->assets, sea(), g_->rng); }
  // The record just created is taken as the one at index Count().
  TFoam& CreateFoamRecord(float x, float rise, float vx = 0, float rate = 0) {
    CreateFoam(*g_, TPoint2f{x, rise}, kBlastFoam, 0, TPoint2f{vx, 0}, rate);
    return g_->world.Foams.At(g_->world.Foams.Count());
  }

  HeadlessPlatform platform_;
  std::unique_ptr<Game> g_;
};

TEST_P(SeaDrawing, WaterOfThreeAndAHalfRowsHasThreeFullRowsAndAHalfBlendedTop) {
  // The 3.5 rows fill rows 521, 520 and 519 fully, and row 518 gets the half row as a blend.
  sea().ColumnWater[100] = 3.5f;
  DrawSea();
  for (int32_t y : {521, 520, 519}) ExpectPixel(100, y, kBand);
  ExpectPixel(100, 518, Mix(kBand, 128, kFar));  // Round(0.5 x 255) is 128, halves to even
  EXPECT_FALSE(Drawn(100, 517));
  EXPECT_FALSE(Drawn(101, 521));  // a column without water is left alone
}

TEST_P(SeaDrawing, TheWatersTopPixelBlendsWithIslandFarLayerOrThisFramesPixel) {
  // With 2.25 rows, rows 521 and 520 are full and row 519 holds the 0.25 top. Column 301 gets
  // island under it, and column 302 gets a pixel already drawn this frame.
  for (int32_t x : {300, 301, 302}) sea().ColumnWater[x] = 2.25f;
  r().Island(519, Wrap1600[301 + r().IslandScroll]) = kIsland;
  const TColor3 drawn{90, 91, 92};
  r().FramePixel(519, 302) = drawn;
  r().MarkDrawn(519, 302);
  DrawSea();
  const auto a = static_cast<uint8_t>(64);  // Round(0.25 x 255)
  ExpectPixel(300, 519, Mix(kBand, a, kFar));
  ExpectPixel(301, 519, Mix(kBand, a, kIsland));
  ExpectPixel(302, 519, Mix(kBand, a, drawn));
}

TEST_P(SeaDrawing, AnAlgaeLayerIsSpreadOverThreeColumnsByThirds) {
  // The algae picture of height 4 at picture column 7 fills rows k 1..4. The strip {4, 7} selects
  // it for column 200.
  const CanvasPixel algae{90, 60, 30, 255};
  for (int32_t k = 1; k <= 4; ++k) g_->assets.AlgaeTops.At(4, k, 7) = algae;
  sea().AlgaeDepth[200] = TSeaStrip{4, 7};
  DrawSea();
  // A third of {90, 60, 30} is {30, 20, 10}, and a third of 255 is 85. Each of the three columns
  // gets that share over kFar.
  const TColor3 third{30, 20, 10};
  for (int32_t x : {199, 200, 201})
    for (int32_t y = 521; y >= 518; --y) ExpectPixel(x, y, Mix(third, 85, kFar));
  EXPECT_FALSE(Drawn(199, 517));
  EXPECT_FALSE(Drawn(198, 521));
  EXPECT_FALSE(Drawn(202, 521));
}

TEST_P(SeaDrawing, AFlameIsSpreadOverThreeColumnsByQuarterHalfQuarter) {
  const CanvasPixel flame{40, 80, 120, 200};
  // This fills the flame picture of height 4, picture column 5 and variant 1, matching the strip
  // ColumnFire[300][1] = {4, 5}.
  for (int32_t k = 1; k <= 4; ++k) g_->assets.FireColumns.At(4, k, 5, 1) = flame;
  sea().ColumnFire[300][1] = TSeaStrip{4, 5};
  for (int32_t x = 299; x <= 301; ++x) sea().ColumnWater[x] = 2.5f;
  DrawSea();
  const BlendTableData& t = BlendTable();
  // The side columns take weight 64 of colour and alpha, and the middle column takes weight 127.
  const TColor3 quarter{t(40, 64), t(80, 64), t(120, 64)}, half{t(40, 127), t(80, 127), t(120, 127)};
  // The flame stands on the surface row 521 - Round(2.5); the water's top pixel blends over its foot.
  for (int32_t y = 518; y >= 516; --y) {
    ExpectPixel(299, y, Mix(quarter, t(200, 64), kFar));
    ExpectPixel(300, y, Mix(half, t(200, 127), kFar));
    ExpectPixel(301, y, Mix(quarter, t(200, 64), kFar));
  }
  ExpectPixel(300, 519, Mix(kBand, 128, Mix(half, t(200, 127), kFar)));
  EXPECT_FALSE(Drawn(300, 515));
}

TEST_P(SeaDrawing, AFlameStandsOnTheAlgaeAndItsFootFlickersThere) {
  const CanvasPixel flame{40, 80, 120, 255};
  for (int32_t k = 1; k <= 2; ++k) g_->assets.FireColumns.At(2, k, 0, 0) = flame;
  sea().ColumnFire[400][0] = TSeaStrip{2, 0};
  sea().AlgaeDepth[400] = TSeaStrip{4, 0};  // no algae picture: only its height counts here
  DrawSea();
  // Round(4 x 0.4) = 2 rows up from the surface; the foot is dimmer than the row above.
  EXPECT_FALSE(Drawn(400, 520));
  EXPECT_TRUE(Drawn(400, 518));
  // {20, 40, 60} is table(c, 127) of the flame colour, and its alpha is table(255, 127) = 127.
  ExpectPixel(400, 518, Mix(TColor3{20, 40, 60}, 127, kFar));
  const TColor3 foot = Frame(400, 519), full = Frame(400, 518);
  EXPECT_LT(foot.R, full.R);
}

TEST_P(SeaDrawing, FoamRidesTheWaterOfItsColumn) {
  // With 10 rows of water the foam shows on row 513.
  CreateFoamRecord(120.5f, 2);
  sea().ColumnWater[120] = 10;
  RunFoamPass(r(), g_->assets, g_->world.Foams, sea(), 1, true);
  EXPECT_TRUE(Drawn(120, 513));
  ClearDrawnMask(r());
  sea().ColumnWater[120] = 4.5f;  // the wave passes; the foam keeps its place on it
  RunFoamPass(r(), g_->assets, g_->world.Foams, sea(), 1, true);
  EXPECT_TRUE(Drawn(120, 518));
  EXPECT_FALSE(Drawn(120, 513));
}

TEST_P(SeaDrawing, FoamDriftsSlowsAndEndsWithItsAnimation) {
  // After one pass, VX has dropped from 2 to 1.9, X has moved by the new VX (120.5 + 1.9 = 122.4),
  // and Frame has advanced by the rate of 5.
  TFoam& foam = CreateFoamRecord(120.5f, 2, 2, 5);
  RunFoamPass(r(), g_->assets, g_->world.Foams, sea(), 1, false);
  EXPECT_FLOAT_EQ(foam.VX, 1.9f);
  EXPECT_FLOAT_EQ(foam.X, 122.4f);
  EXPECT_FLOAT_EQ(foam.Frame, 5);
  for (int i = 0; i < 3; ++i) RunFoamPass(r(), g_->assets, g_->world.Foams, sea(), 1, false);
  EXPECT_EQ(g_->world.Foams.Count(), 1);  // frame 20 > 19.45: gone on the next pass
  RunFoamPass(r(), g_->assets, g_->world.Foams, sea(), 1, false);
  EXPECT_EQ(g_->world.Foams.Count(), 0);
}

// A falling drop over the water at screen column x and its fate.
struct Landing {
  uint8_t AlgaeHeight;
  uint8_t Kind;
  bool Foams;
};

TEST_P(SeaDrawing, ADropMeetingTheWaterEndsAndFoamsOnlyOnOpenWater) {
  const Landing cases[] = {
      {0, kBlastWaterDrop, true},    // open water
      {1, kBlastWaterDrop, true},    // a thin algae layer still foams
      {2, kBlastWaterDrop, false},   // taller algae swallow the drop
      {0, kBlastWhiteSpark, false},  // sparks go out without foam
  };
  for (const Landing& c : cases) {
    auto& blasts = g_->world.Blasts;
    blasts.Clear();
    sea().AlgaeDepth[250] = TSeaStrip{c.AlgaeHeight, 0};
    sea().ColumnWater[250] = 8;
    TBlast& drop = blasts[blasts.Add()];
    drop = TBlast{};
    drop.InUse = 1;
    drop.X = 250.5f;
    // The drop's row is 521 less the water and algae heights plus half a pixel; for an algae
    // height of 0 that is 513.5.
    drop.Y = 521 - 8 - c.AlgaeHeight + 0.5f;  // just below the surface
    drop.Kind = c.Kind;
    drop.Owner = -1;
    drop.FrameCount = 20;
    drop.Fall = 0.1f;
    // The counters travel through the handler's void pointer, so the lambda needs no captures.
    int32_t splashes = 0;
    float at = 0;
    struct Count {
      int32_t* N;
      float* X;
    } count{&splashes, &at};
    RunFreeBlastPass(r(), g_->assets, blasts, sea(), 1, SplashHandler{&count, [](void* c, float x) {
                                                                        auto* n = static_cast<Count*>(c);
                                                                        ++*n->N;
                                                                        *n->X = x;
                                                                      }});
    // Every case ends the drop within one pass, whether or not it foams.
    EXPECT_EQ(blasts.Count(), 0) << int(c.AlgaeHeight) << " " << int(c.Kind);
    EXPECT_EQ(splashes, c.Foams ? 1 : 0) << int(c.AlgaeHeight) << " " << int(c.Kind);
    if (c.Foams) {
      EXPECT_FLOAT_EQ(at, 250.5f);
    }
  }
}

TEST_P(SeaDrawing, AFreeBlastDriftsFallsAndShowsFromFrameZero) {
  auto& blasts = g_->world.Blasts;
  TBlast& b = blasts[blasts.Add()];
  b = TBlast{};
  b.InUse = 1;
  b.X = 300.5f;
  b.Y = 100.5f;
  b.VX = 1;
  b.Kind = kBlastFoam;
  b.Owner = -1;
  b.FrameCount = 20;
  b.Frame = -0.5f;
  b.Rate = 0.5f;
  b.Fall = 0.5f;
  // After one pass, VX has dropped from 1 to 0.98, VY has gained the Fall of 0.5, and X and Y have
  // moved by the new velocity (300.5 + 0.98, 100.5 + 0.5). Frame has advanced from -0.5 to 0, and
  // the blast is drawn from the next pass on.
  RunFreeBlastPass(r(), g_->assets, blasts, sea(), 1, SplashHandler{});
  EXPECT_FLOAT_EQ(b.VX, 0.98f);
  EXPECT_FLOAT_EQ(b.VY, 0.5f);
  EXPECT_FLOAT_EQ(b.X, 301.48f);
  EXPECT_FLOAT_EQ(b.Y, 101);
  EXPECT_FLOAT_EQ(b.Frame, 0);
  EXPECT_FALSE(Drawn(301, 101));  // not yet started
  RunFreeBlastPass(r(), g_->assets, blasts, sea(), 1, SplashHandler{});
  EXPECT_TRUE(Drawn(302, 101));
}

TEST_P(SeaDrawing, BlastsAttachedToUnitsAreLeftToTheirOwnPass) {
  auto& blasts = g_->world.Blasts;
  TBlast& b = blasts[blasts.Add()];
  b = TBlast{};
  b.InUse = 1;
  // Owner 3 means the blast belongs to a unit: the free pass moves nothing and removes nothing,
  // even at frame 99.
  b.Owner = 3;
  b.X = 10;
  b.Frame = 99;
  RunFreeBlastPass(r(), g_->assets, blasts, sea(), 1, SplashHandler{});
  EXPECT_EQ(blasts.Count(), 1);
  EXPECT_EQ(b.X, 10);
}

// A floe of height 3 over calm water without waves: its columns show three
// full rows of ice and a top row of no cover.
struct FloeEdges {
  float X, HalfWidth;
  int32_t First, Last;            // screen columns of the span
  uint8_t FirstCover, LastCover;  // a of the outermost columns' full rows
};

TEST_P(SeaDrawing, AFloesOutermostColumnsAreCoveredByTheFloesShareOfThem) {
  const FloeEdges cases[] = {
      {100.25f, 3.25f, 97, 104, 0, 127},   // the left edge on a column boundary: no partial column
      {100.5f, 3.25f, 98, 104, 191, 191},  // three quarters of each end column
      {100.5f, 3.75f, 97, 105, 63, 63},    // one column more on the right
  };
  // For each case, the columns just outside the span stay undrawn, the end columns blend ice over
  // kFar by their cover, and the inner columns hold three rows of pure ice.
  for (const FloeEdges& c : cases) {
    ClearDrawnMask(r());
    TIceFloe floe;
    floe.X = c.X;
    floe.HalfWidth = c.HalfWidth;
    floe.Height = 3;
    DrawIceFloe(r(), floe, sea().ColumnWater);
    EXPECT_FALSE(Drawn(c.First - 1, 521)) << c.X;
    EXPECT_FALSE(Drawn(c.Last + 1, 521)) << c.X;
    ExpectPixel(c.First, 521, Mix(IceColour, c.FirstCover, kFar));
    ExpectPixel(c.Last, 521, Mix(IceColour, c.LastCover, kFar));
    for (int32_t x = c.First + 1; x < c.Last; ++x)
      for (int32_t y = 521; y >= 519; --y) ExpectPixel(x, y, IceColour);
    EXPECT_TRUE(Same(Frame(c.First + 1, 518), kFar)) << c.X;  // the top row's cover is Trunc(0 x 255)
  }
}

TEST_P(SeaDrawing, IceBlendsWithIslandFarLayerOrThisFramesPixel) {
  // Ice truncates its partial cover: the half-covered top row gets 127. The water's top row rounds
  // the same half to 128.
  TIceFloe floe;
  floe.X = 500.5f;
  floe.HalfWidth = 4;
  floe.Height = 2.5f;  // the top row half covered
  r().Island(519, Wrap1600[501 + r().IslandScroll]) = kIsland;
  const TColor3 drawn{90, 91, 92};
  r().FramePixel(519, 502) = drawn;
  r().MarkDrawn(519, 502);
  DrawIceFloe(r(), floe, sea().ColumnWater);
  const auto a = static_cast<uint8_t>(127);  // Trunc(0.5 x 255)
  ExpectPixel(500, 519, Mix(IceColour, a, kFar));
  ExpectPixel(501, 519, Mix(IceColour, a, kIsland));
  ExpectPixel(502, 519, Mix(IceColour, a, drawn));
}

INSTANTIATE_TEST_SUITE_P(BothPixelFormats, SeaDrawing, ::testing::Values(32, 16));

// The same sea drawn at both depths gives the same frame copy and mask; only
// the written surfaces differ.
TEST(SeaDrawingFormats, SixteenAndThirtyTwoBitsComposeTheSamePixels) {
  // Both games seed their rng with 11, so any randomness DrawSeaSurface draws is the same at both
  // depths.
  HeadlessPlatform platform;
  std::unique_ptr<Game> games[2];
  int32_t bits[2] = {32, 16};
  for (int i = 0; i < 2; ++i) {
    games[i] = std::make_unique<Game>(platform);
    Game& g = *games[i];
    g.rng.Seed(11);
    Renderer& r = g.renderer;
    for (int32_t y = 0; y < 601; ++y)
      for (int32_t x = 0; x < 801; ++x) r.Far(y, x) = TColor3{static_cast<uint8_t>(x), static_cast<uint8_t>(y), 77};
    for (int32_t y = 470; y < 530; ++y)
      for (int32_t x = 0; x < 1601; x += 3) r.Island(y, x) = kIsland;
    SetScrollFromCamera(r, 1234.5f);
    r.BandColour = kBand;
    g.assets.FrameSurface.Create(800, 600, bits[i]);
    g.assets.BlastSprites[kBlastFoam] = DotBlast(20);
    // Fire pictures are set for heights 1..16, rows 1..n, 100 picture columns and 3 variants, with
    // alpha falling by 9 per row.
    for (int32_t n = 1; n <= 16; ++n)
      for (int32_t k = 1; k <= n; ++k)
        for (int32_t x = 0; x < 100; ++x)
          for (int32_t v = 0; v < 3; ++v)
            g.assets.FireColumns.At(n, k, x, v) =
                CanvasPixel{static_cast<uint8_t>(3 * x), static_cast<uint8_t>(16 * k), static_cast<uint8_t>(80 * v),
                            static_cast<uint8_t>(255 - 9 * k)};
    for (int32_t n = 1; n <= 6; ++n)
      for (int32_t k = 1; k <= n; ++k)
        for (int32_t x = 0; x < 100; ++x)
          g.assets.AlgaeTops.At(n, k, x) =
              CanvasPixel{20, static_cast<uint8_t>(100 + x), 40, static_cast<uint8_t>(40 * k)};
    // Columns from -20 to 819 reach past both screen edges, so strips spread over neighbouring
    // columns are set at the edges too.
    for (int32_t p = -20; p <= 819; ++p) {
      const int32_t q = p + 20;  // the pattern's own count from 0
      g.sea.ColumnWater[p] = 6 + 3 * std::sin(p * 0.05f);
      // Algae of height 0..5 stands on 12 of every 37 columns, and fire on 20 of every 53 per
      // variant.
      g.sea.AlgaeDepth[p] =
          TSeaStrip{static_cast<uint8_t>(q % 37 < 12 ? q % 6 : 0), static_cast<uint8_t>((q * 7) % 100)};
      for (int32_t v = 0; v < 3; ++v)
        g.sea.ColumnFire[p][static_cast<size_t>(v)] = TSeaStrip{
            static_cast<uint8_t>((q + 11 * v) % 53 < 20 ? (q + v) % 17 : 0), static_cast<uint8_t>((q * 3) % 100)};
    }
    // The locked phase begins before drawing. The floe is drawn before the sea surface in both
    // games, so the draw order is the same.
    BeginLockedPhase(r, g.assets);
    TIceFloe floe;
    // The floe sits 600.3 world columns past the camera, near screen column 600.
    floe.X = 1234.5f + 600.3f;
    floe.HalfWidth = 30.6f;
    floe.Height = 9;
    for (int32_t j = -30; j <= 31; ++j) floe.Profile[j] = 0.1f * j;
    DrawIceFloe(r, floe, g.sea.ColumnWater);
    DrawSeaSurface(r, g.assets, g.sea, g.rng);
  }
  // Only the masks and the frame copies are compared, because the written surfaces differ by
  // depth.
  EXPECT_EQ(kelvarn::testing::DrawnMaskOf(games[0]->renderer), kelvarn::testing::DrawnMaskOf(games[1]->renderer));
  const auto& a = games[0]->renderer.FramePixels;
  const auto& b = games[1]->renderer.FramePixels;
  int32_t differing = 0;
  for (size_t i = 0; i < a.size(); ++i) differing += !Same(a[i], b[i]);
  EXPECT_EQ(differing, 0);
}

}  // namespace
