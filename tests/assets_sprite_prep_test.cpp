/*
 * Tests the steps that turn decoded sheets into the game's sprite tables. The sampling tests call
 * SampleBilinear, SplitSample and ZeroPicrure directly on a WorkCanvas. The preparation fixture
 * writes one archive in which the mountains, sea, islands, fire and sky entries are synthetic
 * pictures with predictable values, and it keeps their bytes so the tests can decode them too.
 * Each test opens the archive in a fresh Game at a chosen graphic level and runs one UpdatePicData
 * step or one prepare call. It then compares the resulting tables with values computed from the
 * same decoded pictures.
 */
#include <gtest/gtest.h>

#include <memory>

#include "assets/bmp_reader.h"
#include "assets/jpeg_decoder.h"
#include "assets/picture_loader.h"
#include "assets/sprite_prep.h"
#include "assets/sprite_tables.h"
#include "assets_test_pictures.h"
#include "base/numeric.h"
#include "game.h"
#include "platform/headless/headless_platform.h"
#include "world/difficulty_tables.h"

using namespace kelvarn;
using namespace kelvarn::test_pictures;

namespace {

// A mask of 255 marks the pixel as fully covered.
CanvasPixel Opaque(uint8_t b, uint8_t g, uint8_t r) { return CanvasPixel{b, g, r, 255}; }

// Compares all four texel fields; the optional label tells which check failed.
void ExpectTexel(const Texel& t, int b, int g, int r, int tr, const std::string& what = "") {
  EXPECT_EQ(t.B, b) << what;
  EXPECT_EQ(t.G, g) << what;
  EXPECT_EQ(t.R, r) << what;
  EXPECT_EQ(t.T, tr) << what;
}

// The step's rule for a colour under a mask value: (Trunc(c * m), Trunc((1 - m) * 255)).
Texel Covered(const uint8_t* colour, uint8_t mask) {
  // The weight goes through F32 so that it carries float precision; mask 128 gives m of about
  // 0.502, so a colour of 200 becomes Trunc(100.4) = 100.
  const double m = F32(mask / 255.0);
  return Texel{static_cast<uint8_t>(Trunc(colour[0] * m)), static_cast<uint8_t>(Trunc(colour[1] * m)),
               static_cast<uint8_t>(Trunc(colour[2] * m)), static_cast<uint8_t>(Trunc((1 - m) * 255))};
}

}  // namespace

TEST(AssetsSampling, OpaqueEmptyAndEdgePixels) {
  WorkCanvas canvas;
  canvas.Clear();
  for (int x = 0; x < 4; ++x)
    for (int y = 0; y < 4; ++y) canvas.At(x, y) = Opaque(255, 100, 10);
  // Opaque: the 0.00392 constant keeps channels below 255 and T at 0.
  ExpectTexel(SampleBilinear(canvas, 1, 1.5f, 1.5f), 254, 99, 9, 0, "opaque");
  // Empty.
  ExpectTexel(SampleBilinear(canvas, 1, 10, 10), 0, 0, 0, 255, "empty");
  // Half way onto a pixel with mask 0 but a bright colour: it adds nothing.
  canvas.At(4, 1) = CanvasPixel{250, 250, 250, 0};
  // c is the weight of the edge sample: half of pixel (3, 1) times 255 * 0.00392, which is 0.4998.
  // Blue 255 then gives 127 and T gives Trunc(0.5002 * 255) = 127, while pixel (4, 1) with mask 0
  // adds nothing.
  const double c = 255 * 0.00392 * 0.5;
  ExpectTexel(SampleBilinear(canvas, 1, 3.5f, 1), static_cast<int>(255 * c), static_cast<int>(100 * c),
              static_cast<int>(10 * c), static_cast<int>((1 - c) * 255), "edge");
  // Q = 2 samples at X / 2.
  ExpectTexel(SampleBilinear(canvas, 2, 7, 2), static_cast<int>(255 * c), static_cast<int>(100 * c),
              static_cast<int>(10 * c), static_cast<int>((1 - c) * 255), "Q 2");
}

TEST(AssetsSampling, NegativeWholeNumbersStepDown) {
  WorkCanvas canvas;
  canvas.Clear();
  canvas.At(-2, 0) = Opaque(200, 0, 0);
  canvas.At(-1, 0) = Opaque(100, 0, 0);
  // -1 splits into -2 with weight 0 and -1 with weight 1.
  const SampleAxis a = SplitSample(1, -1);
  EXPECT_EQ(a.Whole, -2);
  EXPECT_EQ(a.Fraction, 1.0f);
  // Full weight on pixel -1 gives 100 * 0.9996 = 99.96, truncated to 99.
  EXPECT_EQ(SampleBilinear(canvas, 1, -1, 0).B, 99);
  // -1.5: between -2 and -1, half each.
  EXPECT_EQ(SplitSample(1, -1.5f).Whole, -2);
  // (200 + 100) * 0.5 * 0.9996 = 149.94, so blue is 149.
  EXPECT_EQ(SampleBilinear(canvas, 1, -1.5f, 0).B, static_cast<int>(300 * 0.5 * 255 * 0.00392));
  // -0.5 steps to -1 as well: -1 with weight 0.5, 0 with 0.5.
  EXPECT_EQ(SplitSample(1, -0.5f).Whole, -1);
  EXPECT_EQ(SplitSample(1, 0).Whole, 0);
}

TEST(AssetsSampling, ZeroPicrureClearsFivePixelBandsOnEachEdge) {
  WorkCanvas canvas;
  canvas.Clear();
  for (int x = 0; x < 50; ++x)
    for (int y = 0; y < 50; ++y) canvas.At(x, y) = Opaque(1, 1, 1);
  // Left 10, top 10, right 30 and bottom 40. The cases show each edge cleared from 2 before it to
  // 2 after it: x 8 to 12 around 10, x 28 to 32 around 30, and y 38 to 42 around 40. Pixels 3
  // away, such as x 7 or 13, keep their mask.
  ZeroPicrure(canvas, 10, 10, 30, 40);
  struct Case {
    int X, Y;
    bool Cleared;
  };
  for (const Case& c : std::vector<Case>{{8, 20, true},   {12, 20, true},  {13, 20, false}, {7, 20, false},
                                         {28, 20, true},  {32, 20, true},  {33, 20, false}, {27, 20, false},
                                         {20, 8, true},   {20, 12, true},  {20, 13, false}, {20, 7, false},
                                         {20, 38, true},  {20, 42, true},  {20, 43, false}, {32, 42, true},
                                         {8, 8, true},    {33, 43, false}, {7, 7, false}}) {
    EXPECT_EQ(canvas.At(c.X, c.Y).A == 0, c.Cleared) << c.X << "," << c.Y;
  }
}

class AssetsPreparation : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // Mountains: colour rows in two tones, mask rows in a ramp over x.
    Picture24 mountains = Solid(800, 360, 0, 0, 0);
    for (int v = 0; v < 2; ++v)
      for (int r = 0; r < 90; ++r)
        for (int x = 0; x < 800; ++x) {
          // Rows 0-89 and 180-269 hold the two layers' colours, and the 90 rows after each hold
          // its mask: 0 below x 400, 128 up to 599 and 255 from 600.
          Put(mountains, x, v * 180 + r, static_cast<uint8_t>(40 + v * 100), 120, 200);
          const auto m = static_cast<uint8_t>(x < 400 ? 0 : (x < 600 ? 128 : 255));
          Put(mountains, x, v * 180 + 90 + r, m, m, m);
        }
    // Sea: mask 3 (below the 0.02 threshold) in the left half, 200 in the right.
    Picture24 sea = Solid(800, 408, 0, 0, 0);
    for (int v = 0; v < 3; ++v)
      for (int r = 0; r < 68; ++r)
        for (int x = 0; x < 800; ++x) {
          // Each of the three layers has 68 colour rows followed by 68 mask rows, so layers begin
          // 136 rows apart.
          Put(sea, x, v * 136 + r, 90, static_cast<uint8_t>(60 + v * 50), 30);
          const auto m = static_cast<uint8_t>(x < 400 ? 3 : 200);
          Put(sea, x, v * 136 + 68 + r, m, m, m);
        }
    // Each 50-row band is one island, with its colours in x 0-249 and its mask 250 columns to the
    // right; sheet row 399 is row 49 of island 8.
    Picture24 islands = Solid(500, 400, 0, 0, 0);
    Put(islands, 0, 0, 0, 7, 9), Put(islands, 250, 0, 255, 255, 255);         // solid with blue 0
    Put(islands, 1, 0, 100, 50, 200), Put(islands, 251, 0, 128, 128, 128);    // rim
    Put(islands, 2, 0, 100, 50, 200);                                          // mask 0: nothing
    Put(islands, 3, 1, 10, 20, 30), Put(islands, 253, 1, 255, 0, 0);          // solid, second row
    Put(islands, 249, 399, 5, 6, 7), Put(islands, 499, 399, 255, 255, 255);    // island 8, last pixel
    Picture24 fire = Solid(400, 50, 0, 0, 0);
    for (int s = 0; s < 4; ++s)
      for (int r = 0; r < 25; ++r)
        for (int x = 0; x < 100; ++x) {
          // There are four strips 100 wide. The top 25 rows hold B = row, G = strip + 1 and R = x,
          // and the bottom 25 hold the mask 10 * row, so every resampled pixel shows its source
          // row, strip and column.
          Put(fire, s * 100 + x, r, static_cast<uint8_t>(r), static_cast<uint8_t>(s + 1), static_cast<uint8_t>(x));
          const auto m = static_cast<uint8_t>(10 * r);
          Put(fire, s * 100 + x, 25 + r, m, m, m);
        }
    Picture24 sky = Solid(800, 450, 0, 0, 0);
    for (int r = 0; r < 450; ++r)
      for (int x = 0; x < 800; ++x) Put(sky, x, r, static_cast<uint8_t>(r / 2), 100, static_cast<uint8_t>(x / 4));
    std::map<std::string, std::vector<uint8_t>> replaced{
        {"MountainsFon_demo", Jpeg(mountains)}, {"SeaFon", Jpeg(sea)},     {"Island_demo", Bmp24(islands)},
        {"FireFon", Bmp24(fire)},               {"Sky1Fon", Jpeg(sky)}};
    dir_ = FreshDataDir("preparation");
    const ArchiveWriter w = FullPictureArchive(4, 3, replaced);
    w.Write(dir_ + "/pdata.dat");
    // The bytes are kept so that Decoded rebuilds the exact pictures the game decoded, JPEG
    // rounding included.
    for (const auto& [key, bytes] : replaced) sheets_[key] = bytes;
  }
  static void TearDownTestSuite() { RemoveDataDir(dir_); }

  // The archive is opened at once so that a test can run one preparation step on its own.
  std::unique_ptr<Game> OpenGame(int32_t graphicLevel) {
    platform_.dataDir = dir_;
    auto g = std::make_unique<Game>(platform_);
    g->settings.GraphicLevel = graphicLevel;
    OpenPictureArchive(g->assets, g->platform.DataDir());
    return g;
  }

  static Picture24 Decoded(const std::string& key) {
    const auto& b = sheets_[key];
    // DecodesAsJpeg picks the decoder by key.
    return DecodesAsJpeg(key) ? DecodeJpeg(b.data(), b.size(), key) : DecodeBmp(b.data(), b.size(), key);
  }

  static std::string dir_;
  static std::map<std::string, std::vector<uint8_t>> sheets_;
  HeadlessPlatform platform_;
};

std::string AssetsPreparation::dir_;
std::map<std::string, std::vector<uint8_t>> AssetsPreparation::sheets_;

TEST_F(AssetsPreparation, MountainsAndSkies) {
  auto g = OpenGame(2);
  UpdatePicData1(g->assets);
  const Picture24 m = Decoded("MountainsFon_demo");
  const Picture24 sky = Decoded("Sky1Fon");
  for (int v = 1; v <= 2; ++v)
    for (int r : {0, 45, 89})
      for (int x : {0, 399, 500, 700, 799}) {
        // Layer v takes its colour from row (v - 1) * 180 + r and its mask from 90 rows below,
        // using only the first byte of the mask pixel.
        const Texel expect = Covered(m.Row((v - 1) * 180 + r) + x * 3, m.Row((v - 1) * 180 + 90 + r)[x * 3]);
        // MountainLayers.At takes the layer, then x, then the row.
        const Texel got = g->assets.MountainLayers.At(v, x, r);
        ExpectTexel(got, expect.B, expect.G, expect.R, expect.T, "mountain " + std::to_string(x));
      }
  // At x 700 the mask is 255, so T is 0; at x 100 the mask is 0, so T is 255.
  EXPECT_EQ(g->assets.MountainLayers.At(1, 700, 0).T, 0);    // opaque part
  EXPECT_EQ(g->assets.MountainLayers.At(1, 100, 0).T, 255);  // empty part
  for (int r : {0, 449})
    for (int x : {0, 799}) {
      // Sky texels must equal the decoded pixels unchanged.
      const TColor3& c = g->assets.SkyLayers.At(1, x, r);
      EXPECT_EQ(c.B, sky.Row(r)[x * 3]);
      EXPECT_EQ(c.R, sky.Row(r)[x * 3 + 2]);
    }
}

TEST_F(AssetsPreparation, SeaStripsDropFaintMaskAndIslandsSplitSolidFromRim) {
  auto g = OpenGame(2);
  UpdatePicData2(g->assets);
  const Picture24 sea = Decoded("SeaFon");
  int faint = 0;
  for (int v = 1; v <= 3; ++v)
    for (int r : {0, 30, 67})
      for (int x : {10, 390, 410, 799}) {
        // Mask 3 gives 3 / 255, about 0.012, which is under 0.02, so those texels become empty (0,
        // 0, 0, 255); mask 200 is kept by the usual rule.
        const uint8_t mask = sea.Row((v - 1) * 136 + 68 + r)[x * 3];
        Texel expect = Covered(sea.Row((v - 1) * 136 + r) + x * 3, mask);
        if (F32(mask / 255.0) < 0.02f) {
          expect = Texel{0, 0, 0, 255};
          ++faint;
        }
        // SeaStrips.At takes the layer, then the row, then x, unlike the mountain layers.
        const Texel got = g->assets.SeaStrips.At(v, r, x);
        ExpectTexel(got, expect.B, expect.G, expect.R, expect.T, "sea");
      }
  // Confirms that at least one sampled texel took the faint-mask path.
  EXPECT_GT(faint, 0);

  // In island 1, pixels (0, 0) and (3, 1) have mask 255 and are solid, pixel 1 with mask 128
  // becomes a rim texel, and pixel 2 with mask 0 is dropped.
  const TIslandC& one = g->assets.IslandPictures[1];
  ASSERT_EQ(one.Solid.size(), 2u);
  EXPECT_EQ(one.Solid[0].X, 0);
  EXPECT_EQ(one.Solid[0].B, 1);  // blue 0 is stored as 1
  EXPECT_EQ(one.Solid[0].G, 7);
  EXPECT_EQ(one.Solid[1].X, 3);
  EXPECT_EQ(one.Solid[1].Y, 1);
  ASSERT_EQ(one.Edges.size(), 1u);
  const uint8_t colour[3] = {100, 50, 200};
  const Texel rim = Covered(colour, 128);
  EXPECT_EQ(one.Edges[0].X, 1);
  EXPECT_EQ(one.Edges[0].B, rim.B);
  EXPECT_EQ(one.Edges[0].R, rim.R);
  EXPECT_EQ(one.Edges[0].T, rim.T);
  ASSERT_EQ(g->assets.IslandPictures[8].Solid.size(), 1u);
  EXPECT_EQ(g->assets.IslandPictures[8].Solid[0].X, 249);
  EXPECT_EQ(g->assets.IslandPictures[8].Solid[0].Y, 49);
  // Island 4's band has no mask set, so its solid list is empty.
  EXPECT_TRUE(g->assets.IslandPictures[4].Solid.empty());
}

TEST_F(AssetsPreparation, FireColumnsAndAlgaeTopsResampleTheStrips) {
  auto g = OpenGame(2);
  UpdatePicData3(g->assets);
  struct Case {
    int N, K, Row;
  };
  // Each case is N, K and the source row expected. B = row and A = 10 * row reveal which of the 25
  // rows was picked; for example N 16 with K 1 reads row 2.
  for (const Case& c : std::vector<Case>{{1, 1, 20}, {2, 1, 12}, {2, 2, 24}, {16, 1, 2}, {16, 3, 4}, {16, 5, 8},
                                         {16, 16, 24}}) {
    for (int s = 1; s <= 3; ++s) {
      // FireColumns.At takes N, K, x and the strip index; G = strip + 1 and R = x confirm the
      // strip and column.
      const CanvasPixel p = g->assets.FireColumns.At(c.N, c.K, 37, s - 1);
      EXPECT_EQ(p.B, c.Row) << c.N << "," << c.K;
      EXPECT_EQ(p.G, s);
      EXPECT_EQ(p.R, 37);
      EXPECT_EQ(p.A, 10 * c.Row);
    }
  }
  struct AlgaeCase {
    int N, K, Row, A;
  };
  // AlgaeTops read strip 4 (G = 4). A follows 10 * row in these cases but never exceeds 128, so
  // rows 20 and 23 both give 128.
  for (const AlgaeCase& c : std::vector<AlgaeCase>{
           {1, 1, 20, 128}, {2, 1, 12, 120}, {2, 2, 23, 128}, {4, 1, 6, 60}, {6, 3, 12, 120}, {6, 6, 23, 128}}) {
    const CanvasPixel p = g->assets.AlgaeTops.At(c.N, c.K, 99);
    EXPECT_EQ(p.B, c.Row) << c.N << "," << c.K;
    EXPECT_EQ(p.G, 4);
    EXPECT_EQ(p.R, 99);
    EXPECT_EQ(p.A, c.A) << c.N << "," << c.K;
  }
}

TEST_F(AssetsPreparation, UnitSpritesAtTheLowestAndHighestDetail) {
  for (int level : {0, 4}) {
    auto g = OpenGame(level);
    UpdatePicData4(g->assets, SpriteSmoothingOf(g->settings.GraphicLevel));
    // The cases show smoothing 1 at graphic level 0 and 3 at level 4.
    const int q = level == 0 ? 1 : 3;
    // These kinds end with no frames at either level.
    for (int kind : {19, 20, 25, 27, 28, 32, 34}) {
      EXPECT_EQ(g->assets.UnitSprites[kind].FrameCount, 0);
      EXPECT_TRUE(g->assets.UnitSprites[kind].Frames.empty());
    }
    struct KindCase {
      int Kind, Frames, Q, Wreck;
    };
    // Each case gives kind, frame count, smoothing and wreck frame; kinds 0, 2 and 5 keep the
    // fixed smoothings 8, 1 and 8 at both levels.
    for (const KindCase& c : std::vector<KindCase>{{0, 1, 8, 0},   {2, 1, 1, 0},   {5, 1, 8, 0},   {6, 20, q, 0},
                                                   {9, 51, q, 0},  {18, 51, q, 0}, {21, 17, q, 3}, {22, 32, q, 6},
                                                   {23, 32, q, 9}, {24, 32, q, 12}, {26, 32, q, 15}, {29, 9, q, 18},
                                                   {30, 9, q, 21}, {31, 9, q, 24}, {33, 9, q, 27}, {65, 2, q, 0},
                                                   {98, 25, q, 0}}) {
      const TUnitDC& u = g->assets.UnitSprites[c.Kind];
      EXPECT_EQ(u.FrameCount, c.Frames) << c.Kind;
      EXPECT_EQ(u.Smoothing, c.Q) << c.Kind;
      EXPECT_EQ(u.WreckFrame, c.Wreck) << c.Kind;
      EXPECT_EQ(u.Size, 4);
      EXPECT_EQ(u.Radius, 3);
      // Frames are 6Q + 1 texels on each side: 7 at Q 1, 19 at Q 3 and 49 at Q 8.
      EXPECT_EQ(u.Columns, 6 * c.Q + 1);
      EXPECT_EQ(u.Rows, 6 * c.Q + 1);
      ASSERT_EQ(u.Frames.size(), static_cast<size_t>(c.Frames) * u.Columns * u.Rows);
      const int last = c.Frames - 1;
      // Inside: the frame's colour scaled by 0.9996.
      const Texel& inside = u.At(last, 3 * c.Q, 3 * c.Q);
      // The expected value is the colour scaled by 0.9996; for the last frame of kind 22, B is
      // Trunc(32 * 0.9996) = 31 and G is Trunc(22 * 0.9996) = 21.
      ExpectTexel(inside, static_cast<int>((last + 1) * 0.9996), static_cast<int>(c.Kind * 0.9996), 199, 0,
                  "kind " + std::to_string(c.Kind));
      // The frame's border and its masked top-left pixel are empty.
      EXPECT_EQ(u.At(last, 0, 0).T, 255);
      // (Q, Q) maps to the masked top-left source pixel, so it must be empty with zero colour.
      EXPECT_EQ(u.At(last, c.Q, c.Q).T, 255);
      EXPECT_EQ(u.At(last, c.Q, c.Q).B, 0);
      EXPECT_EQ(u.At(last, u.Columns - 1, u.Rows - 1).T, 255);
    }
    // Step 4 leaves the archive open for step 5.
    EXPECT_TRUE(g->assets.PictureArchive.IsOpen());
  }
}

TEST_F(AssetsPreparation, UnitFramesMatchDirectSampling) {
  auto g = OpenGame(4);
  LoadFromData(g->assets, "Ship", true);
  g->assets.Canvas.Clear();
  PrepareUnitSprite(g->assets, 0, 0, SpriteSmoothingOf(g->settings.GraphicLevel));
  const TUnitDC& u = g->assets.UnitSprites[0];
  for (int cx = 0; cx < u.Columns; ++cx)
    for (int cy = 0; cy < u.Rows; ++cy) {
      const Texel a = u.At(0, cx, cy);
      // Every stored texel must equal a direct SampleBilinear of the canvas at Q 8 at the same
      // coordinates.
      const Texel b = SampleBilinear(g->assets.Canvas, 8, static_cast<float>(cx), static_cast<float>(cy));
      ASSERT_TRUE(a.B == b.B && a.G == b.G && a.R == b.R && a.T == b.T) << cx << "," << cy;
    }
}

TEST_F(AssetsPreparation, ProbePointsByKind) {
  auto g = OpenGame(2);
  // Step 4 fills the probe points together with the frames.
  UpdatePicData4(g->assets, SpriteSmoothingOf(g->settings.GraphicLevel));
  struct Case {
    int Kind;
    float Points[4][2];
  };
  // S = 4 for every kind of the fixture.
  for (const Case& c : std::vector<Case>{
           {52, {{5, 4}, {-5, 4}, {5, -4}, {-5, -4}}},
           {56, {{1.8f, 1.8f}, {-1.8f, 1.8f}, {1.8f, -1.8f}, {-1.8f, -1.8f}}},
           {65, {{1, 1}, {-1, 1}, {1, -1}, {-1, -1}}},
           {66, {{0, 2}, {0, -2}, {-0.5f, 2}, {-0.5f, -2}}},
           {77, {{0, 4}, {-2, 0}, {0, -4}, {2, 0}}},
           {22, {{0, -2}, {0, 2}, {0, 0.8f}, {0, -0.8f}}}}) {
    for (int n = 0; n < 4; ++n) {
      EXPECT_FLOAT_EQ(g->assets.UnitSprites[c.Kind].ProbePoints[n].X, c.Points[n][0]) << c.Kind << " " << n;
      EXPECT_FLOAT_EQ(g->assets.UnitSprites[c.Kind].ProbePoints[n].Y, c.Points[n][1]) << c.Kind << " " << n;
    }
  }
}

TEST_F(AssetsPreparation, BlastListsForEveryPhaseStayInBounds) {
  for (int level : {0, 4}) {
    auto g = OpenGame(level);
    // Step 5 ends the loading, so it closes the archive and empties WorkPicture.
    UpdatePicData5(g->assets, SpriteSmoothingOf(g->settings.GraphicLevel));
    EXPECT_FALSE(g->assets.PictureArchive.IsOpen());
    EXPECT_EQ(g->assets.WorkPicture.Width, 0);
    // Phased kinds get 2 phases at level 0 and 4 at level 4; unphased kinds get 1.
    const int n = level == 0 ? 2 : 4;
    for (int kind = 0; kind < kBlastSpriteKinds; ++kind) {
      const TBlastC& k = g->assets.BlastSprites[kind];
      const BlastKindInfo& info = BlastKinds[kind];
      EXPECT_EQ(k.FrameCount, info.FrameCount);
      EXPECT_EQ(k.Phases, info.Phased ? n : 1) << kind;
      EXPECT_EQ(k.BlastRate, info.BlastRate);
      // Kind 28 expects S 4 and all other kinds 3, so the centre c is 2 or 1.
      const int s = kind == 28 ? 4 : 3;
      const int c = s / 2;
      EXPECT_EQ(k.Size, s);
      // There is one list per frame and per pair of phases, plus a closing entry, so list i runs
      // from ListStart[i] up to ListStart[i + 1].
      ASSERT_EQ(k.ListStart.size(), static_cast<size_t>(k.FrameCount * k.Phases * k.Phases + 1));
      for (const BlastPixel& p : k.Pixels) {
        // Offsets stay between -(c + 1) and S - c, which is -2 to 2 for S 3.
        ASSERT_GE(p.DX, -(c + 1));
        ASSERT_LE(p.DX, s - c);
        ASSERT_GE(p.DY, -(c + 1));
        ASSERT_LE(p.DY, s - c);
        // Fully transparent pixels (T 255) are never stored.
        ASSERT_LT(p.T, 255);
      }
      // Strictly increasing starts mean that no list is empty.
      for (size_t i = 0; i + 1 < k.ListStart.size(); ++i) EXPECT_LT(k.ListStart[i], k.ListStart[i + 1]) << kind;
    }
  }
}

TEST_F(AssetsPreparation, UnphasedPointerBlastSamplesWholePixels) {
  auto g = OpenGame(2);
  UpdatePicData5(g->assets, SpriteSmoothingOf(g->settings.GraphicLevel));
  const TBlastC& k = g->assets.BlastSprites[32];
  ASSERT_EQ(k.Pixels.size(), 8u);  // 3 x 3 but the masked top-left pixel
  // The first stored pixel is (0, -1) because the masked (-1, -1) is skipped. Pixels then run row
  // by row from the left, so index 2 is (-1, 0).
  const BlastPixel& first = k.Pixels[0];
  EXPECT_EQ(first.DX, 0);
  EXPECT_EQ(first.DY, -1);
  EXPECT_EQ(first.G, 31);  // kind 32 scaled by 0.9996
  EXPECT_EQ(first.R, 199);
  EXPECT_EQ(first.T, 0);
  EXPECT_EQ(k.Pixels[2].DX, -1);  // then the next row, from its left
  EXPECT_EQ(k.Pixels[2].DY, 0);
  // A phased kind differs from phase to phase.
  const TBlastC& spark = g->assets.BlastSprites[33];
  auto listBytes = [&spark](int32_t a, int32_t b) {
    // ListIndex(0, a, b) picks the list of frame 0 for the phase pair a, b, and its pixels are
    // flattened to bytes so whole lists can be compared.
    const int32_t at = spark.ListIndex(0, a, b);
    std::vector<uint8_t> bytes;
    for (uint32_t i = spark.ListStart[at]; i < spark.ListStart[at + 1]; ++i) {
      const BlastPixel& p = spark.Pixels[i];
      bytes.insert(bytes.end(), {static_cast<uint8_t>(p.DX), static_cast<uint8_t>(p.DY), p.B, p.G, p.R, p.T});
    }
    return bytes;
  };
  EXPECT_NE(listBytes(0, 0), listBytes(2, 0));
  EXPECT_NE(listBytes(0, 0), listBytes(0, 2));
}
