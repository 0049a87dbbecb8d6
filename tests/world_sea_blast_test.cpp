/*
 * Exercises CreateSeaBlast, which turns a splash at a world column into particles (Blasts), foam,
 * waves, burning fuel, a per-column sea push and sounds, shaped by the blast kind and a strength
 * argument. The fixture puts the camera at column 0, sets graphic level 2 and lays flat open water
 * on every column, so each expected count can be traced through the per-kind formulas given in the
 * comments. Particles appear only for columns on screen; push, foam, waves and sound do not depend
 * on visibility. The helpers count particles by kind and read SeaPush per column.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>

#include "sim/create_surface_effects.h"
#include "sim/sea_blasts.h"
#include "world/surface_effects.h"
#include "world_test_support.h"

using namespace kelvarn;
using kelvarn::testing::WorldTest;

namespace {

class WorldSeaBlast : public WorldTest {
 protected:
  void SetUp() override {
    PrepareSprites(20);
    g().settings.GraphicLevel = 2;  // Mist 16, Drops 6
    g().renderer.CameraLeft = 0;
    Sea& sea = g().sea;
    // Every column starts as the same open water, so all particles from one blast leave at the
    // same height, and only the columns a test changes differ.
    sea.WaterLevel.fill(8);
    sea.ColumnWater.Fill(8);
    sea.SurfaceLine.Fill(TSurfacePoint{513, kSurfaceWater});
  }

  // The effect lists are 1-based: entries run from At(1) to At(Count()).
  std::map<int, int> BlastsByKind() {
    std::map<int, int> n;
    for (int32_t p = 1; p <= w().Blasts.Count(); ++p) n[w().Blasts.At(p).Kind]++;
    return n;
  }
  template <typename Fn>
  void ForEachBlast(Fn fn) {
    for (int32_t p = 1; p <= w().Blasts.Count(); ++p) fn(w().Blasts.At(p));
  }
  // SeaPush is indexed by world column and holds one byte per column.
  uint8_t Push(int32_t column) { return g().sea.SeaPush[static_cast<size_t>(column)]; }
  void SetAlgae(int32_t from, int32_t to, uint8_t depth) {
    for (int32_t c = from; c <= to; ++c) g().sea.AlgaeDepth[c].Height = depth;
  }
};

// With the camera at 0, column 1500 is off screen, so no particles appear. The push still falls
// off linearly: 6 at the centre, 1 at ±5 and 0 at ±6.
TEST_F(WorldSeaBlast, OffScreenThereAreNoParticlesButEverythingElse) {
  const int64_t start = SoundCount();
  CreateSeaBlast(g(), 1500, kSeaBlastOrdnance, 0);
  EXPECT_EQ(w().Blasts.Count(), 0);
  for (int32_t m = -5; m <= 5; ++m) EXPECT_EQ(Push(1500 + m), 6 - std::abs(m)) << m;
  EXPECT_EQ(Push(1494), 0);
  EXPECT_EQ(Push(1506), 0);
  EXPECT_EQ(w().Foams.Count(), 9 * 3);  // 9 columns of Round(1.6) + 1
  std::map<float, int> byRise;
  for (int32_t p = 1; p <= w().Foams.Count(); ++p) {
    const TFoam& f = w().Foams.At(p);
    EXPECT_EQ(f.X, 1500);
    EXPECT_EQ(f.Kind, 21);
    byRise[f.Rise]++;
  }
  // The 27 foams split by rise: the middle column's 3 sit at 3.5 and the outermost two columns' 6
  // sit at 1.5.
  EXPECT_EQ(byRise[3.5f], 3);  // the middle column lies deepest
  EXPECT_EQ(byRise[1.5f], 6);  // the outermost two
  ASSERT_EQ(w().Waves.Count(), 2);
  // The two waves run in opposite directions from the centre.
  EXPECT_EQ(w().Waves[1].Direction, -1);
  EXPECT_EQ(w().Waves[2].Direction, 1);
  for (int i = 1; i <= 2; ++i) {
    EXPECT_EQ(w().Waves[i].Speed, 4);
    EXPECT_EQ(w().Waves[i].Height, 4);
    EXPECT_EQ(w().Waves[i].Kind, 1);
  }
  EXPECT_EQ(g().sea.WaterLevel[1500], 8);  // carried waves take no water
  const auto calls = SoundsSince(start);
  ASSERT_EQ(calls.size(), 1u);
  const bool first = !std::strcmp(calls[0].Name, "SeaBlast1");
  EXPECT_TRUE(first || !std::strcmp(calls[0].Name, "SeaBlast2"));
  // The sound is either SeaBlast1 or SeaBlast2, and each carries its own volume.
  EXPECT_EQ(calls[0].Volume, first ? -800 : -200);
  EXPECT_EQ(calls[0].X, 1500);
}

TEST_F(WorldSeaBlast, OpenWaterThrowsDropsSparksAndFire) {
  // Columns 398..402 get three fire entries with values 5, 3 and 1. Each entry yields Round(0.8 x
  // value) sparks of its colour per column.
  for (int32_t c = 398; c <= 402; ++c) g().sea.ColumnFire[c] = {{{5, 0}, {3, 0}, {1, 0}}};
  CreateSeaBlast(g(), 400, kSeaBlastOrdnance, 0);
  auto n = BlastsByKind();
  EXPECT_EQ(n[23], 0);       // no algae
  EXPECT_EQ(n[25], 5 * 12);  // Round(1.6) x 6 water drops per column
  EXPECT_EQ(n[37], 5 * 12);  // as many white sparks
  EXPECT_EQ(n[34], 5 * 4);   // colour 0: Round(0.8 x 5)
  EXPECT_EQ(n[36], 5 * 2);   // colour 1: Round(0.8 x 3)
  EXPECT_EQ(n[35], 5 * 1);   // colour 2: Round(0.8 x 1)
  EXPECT_EQ(n[24], 0);
  ForEachBlast([](const TBlast& b) {
    EXPECT_GE(b.X, 398);
    EXPECT_LE(b.X, 402);
    EXPECT_EQ(b.Y, 515);  // Round(521 - 8) + 2
    EXPECT_LE(b.VY, 0);
    if (b.Kind == 25) {
      EXPECT_GE(b.VX, -1);
      EXPECT_LT(b.VX, 1);
      EXPECT_GT(b.VY, -12);
      EXPECT_GE(b.Rate, 0.1f);
      EXPECT_LT(b.Rate, 0.3f);
      EXPECT_LT(b.Frame, 24);
    }
    if (b.Kind == 37) {
      EXPECT_GE(b.VX, -0.25f);
      EXPECT_LT(b.VX, 0.25f);
      EXPECT_GE(b.Rate, 0.8f);
      EXPECT_LT(b.Rate, 1.6f);
      EXPECT_LT(b.Frame, 28);
    }
    if (b.Kind == 34) {
      EXPECT_GT(b.VY, -14);
    }
  });
}

TEST_F(WorldSeaBlast, AlgaeDampTheSpray) {
  SetAlgae(390, 410, 5);
  CreateSeaBlast(g(), 400, kSeaBlastOrdnance, 0);
  auto n = BlastsByKind();
  EXPECT_EQ(n[23], 5 * 5);  // A algae drops per column
  EXPECT_EQ(n[25], 5 * 2);  // Round(1.6) x (6 - 5)
  EXPECT_EQ(n[37], 5 * 2);
  // The spray leaves 5 pixels higher than over open water (510 against 515), matching the algae
  // depth of 5.
  ForEachBlast([](const TBlast& b) { EXPECT_EQ(b.Y, 510); });  // on top of the algae
}

// Over ice only chips fly, 4 per ice column; the water column 401 throws nothing, so the total is
// 8. A chip starts 2 below its column's surface line (500 gives 502). The shot kind overwrites the
// push with 1, 2, 1 even where it was 50.
TEST_F(WorldSeaBlast, OnIceOnlyChipsFlyAndTheShotSetsThePush) {
  Sea& sea = g().sea;
  sea.SurfaceLine[399] = {500, kSurfaceIce};
  sea.SurfaceLine[400] = {501, kSurfaceIce};
  SetAlgae(390, 410, 3);
  sea.ColumnFire[400] = {{{9, 0}, {9, 0}, {9, 0}}};
  for (int32_t c = 399; c <= 401; ++c) sea.SeaPush[static_cast<size_t>(c)] = 50;
  CreateSeaBlast(g(), 400, kSeaBlastShot, 0);
  auto n = BlastsByKind();
  EXPECT_EQ(n[24], 2 * 4);  // 4 chips per ice column; column 401 is water
  EXPECT_EQ(w().Blasts.Count(), 8);
  ForEachBlast([](const TBlast& b) {
    EXPECT_TRUE((b.X == 399 && b.Y == 502) || (b.X == 400 && b.Y == 503)) << b.X << "," << b.Y;
    EXPECT_GE(b.VX, -0.25f);
    EXPECT_LT(b.VX, 0.25f);
  });
  EXPECT_EQ(Push(399), 1);  // set, not added
  EXPECT_EQ(Push(400), 2);
  EXPECT_EQ(Push(401), 1);
}

// Over water, flak adds 2 at the centre and 1 at each neighbour on top of the existing 50, instead
// of overwriting it.
TEST_F(WorldSeaBlast, ShotsOverWaterAddTheirPush) {
  for (int32_t c = 398; c <= 402; ++c) g().sea.SeaPush[static_cast<size_t>(c)] = 50;
  CreateSeaBlast(g(), 400, kSeaBlastFlak, 0);
  EXPECT_EQ(Push(398), 50);
  EXPECT_EQ(Push(399), 51);
  EXPECT_EQ(Push(400), 52);
  EXPECT_EQ(Push(401), 51);
  EXPECT_EQ(Push(402), 50);
  EXPECT_EQ(w().Foams.Count(), 0);  // flak makes neither foam nor waves
  EXPECT_EQ(w().Waves.Count(), 0);
  auto n = BlastsByKind();
  EXPECT_EQ(n[25], 5 * 1 * 6);  // Round(0.05 x 16) x 6
  EXPECT_EQ(n[37], 5 * 2 * 6);
  ForEachBlast([](const TBlast& b) {
    if (b.Kind == 37) {
      EXPECT_GE(b.VX, -0.4f);  // medium spread
      EXPECT_LT(b.VX, 0.4f);
      EXPECT_GT(b.VY, -8);
    }
  });
}

// The one burning column has value 4 in every colour, so each colour throws Round(0.5 x 4) = 2
// sparks. The kind-35 sparks drift left, with VX in [-0.4, 0.1).
TEST_F(WorldSeaBlast, AShotsGreenFireSparksLeanLeft) {
  g().sea.ColumnFire[400] = {{{4, 0}, {4, 0}, {4, 0}}};
  const int64_t start = SoundCount();
  CreateSeaBlast(g(), 400, kSeaBlastShot, 0);
  auto n = BlastsByKind();
  EXPECT_EQ(n[34], 2);  // Round(0.5 x 4) at the one column with fire
  EXPECT_EQ(n[35], 2);
  ForEachBlast([](const TBlast& b) {
    if (b.Kind == 35) {
      EXPECT_GE(b.VX, -0.4f);
      EXPECT_LT(b.VX, 0.1f);
    }
  });
  const auto calls = SoundsSince(start);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_STREQ(calls[0].Name, "HitWater");
  EXPECT_EQ(calls[0].Volume, -1500);
}

// A wreck leaves 17 fires at its own column, each of colour 0 with fuel in [5, 10). Its push spans
// ±2 columns, starting from 6, and its second sound is Fire.
TEST_F(WorldSeaBlast, WreckAndAircraftLeaveBurningFuel) {
  const int64_t start = SoundCount();
  CreateSeaBlast(g(), 1500, kSeaBlastWreck, 0);
  EXPECT_EQ(w().Fires.Count(), 17);
  for (int32_t p = 1; p <= w().Fires.Count(); ++p) {
    const TFire& f = w().Fires.At(p);
    EXPECT_EQ(f.X, 1500);
    EXPECT_EQ(f.Colour, 0);
    EXPECT_GE(f.Fuel, 5);
    EXPECT_LT(f.Fuel, 10);
  }
  EXPECT_FLOAT_EQ(w().Fires[1].Drift, -8 / 5.0f);
  EXPECT_FLOAT_EQ(w().Fires[1].Height, 13 / 6.0f);
  for (int32_t m = -2; m <= 2; ++m) EXPECT_EQ(Push(1500 + m), 6 - std::abs(m));
  EXPECT_EQ(Push(1497), 0);
  const auto wreckCalls = SoundsSince(start);
  ASSERT_EQ(wreckCalls.size(), 2u);
  EXPECT_STREQ(wreckCalls[1].Name, "Fire");
  EXPECT_EQ(wreckCalls[1].Volume, -1200);

  // An aircraft leaves 81 fires. Its push starts at 20 and falls by 0.95 per column of distance:
  // 10 columns gives 10.5, which rounds to even as 10, and 20 columns gives 1.
  CreateSeaBlast(g(), 2500, kSeaBlastAircraft, 0);
  EXPECT_EQ(w().Fires.Count(), 17 + 81);
  EXPECT_EQ(Push(2500), 20);
  EXPECT_EQ(Push(2510), 10);  // Round(10.5) to even
  EXPECT_EQ(Push(2489), 10);  // Round(20 - 0.95 x 11) = Round(9.55)
  EXPECT_EQ(Push(2480), 1);
  EXPECT_EQ(Push(2479), 0);
  EXPECT_EQ(w().Foams.Count(), 9 * 3 + 17 * 4);  // kind 4: 17 columns of Round(3.2) + 1
  EXPECT_EQ(w().Waves.At(w().Waves.Count()).Speed, 5);
}

// Each aircraft adds 20 at the centre, but the byte saturates at 255 rather than wrapping. At
// distance 20 each blast adds 1, giving 13.
TEST_F(WorldSeaBlast, ThePushSaturates) {
  for (int i = 0; i < 13; ++i) CreateSeaBlast(g(), 2000, kSeaBlastAircraft, 0);
  EXPECT_EQ(Push(2000), 255);  // 13 x 20 would be 260
  EXPECT_EQ(Push(2020), 13);
}

// With the camera at 3000, world column 0 is screen column 200. The blast spreads across the seam
// over five distinct columns, from 3198 to 2, and the push is written on both sides of the seam.
TEST_F(WorldSeaBlast, ParticlesWrapAcrossTheWorldsSeam) {
  g().renderer.CameraLeft = 3000;
  CreateSeaBlast(g(), 0, kSeaBlastHeavyShot, 0);  // screen column 200
  std::map<int, int> byColumn;
  ForEachBlast([&](const TBlast& b) { byColumn[static_cast<int>(b.X)]++; });
  EXPECT_EQ(byColumn.size(), 5u);
  EXPECT_GT(byColumn[3198], 0);
  EXPECT_GT(byColumn[2], 0);
  EXPECT_EQ(Push(3199), 1);
  EXPECT_EQ(Push(1), 1);
  g().renderer.CameraLeft = 0;
  CreateSeaBlast(g(), 3200, kSeaBlastHeavyShot, 0);  // a rounded 3199.5 is column 0
  EXPECT_EQ(Push(0), 4);
}

// Particles appear up to screen column 809 and stop at 810. The left margin, down to screen column
// -10, still shows them.
TEST_F(WorldSeaBlast, VisibleUpToScreenColumn809) {
  CreateSeaBlast(g(), 809, kSeaBlastLightFlak, 0);
  EXPECT_GT(w().Blasts.Count(), 0);
  const int32_t n = w().Blasts.Count();
  CreateSeaBlast(g(), 810, kSeaBlastLightFlak, 0);
  EXPECT_EQ(w().Blasts.Count(), n);
  CreateSeaBlast(g(), 3190, kSeaBlastLightFlak, 0);  // screen column -10, in the left margin
  EXPECT_GT(w().Blasts.Count(), n);
}

// Spray makes foam only over open water; algae and ice give none. Over water, each call adds one
// foam within 395..404 at rise 2. Off screen it makes no foam, and spray never makes a sound or
// particles.
TEST_F(WorldSeaBlast, TheSmallSprayNeedsOpenWater) {
  g().sea.SurfaceLine.Fill(TSurfacePoint{513, kSurfaceAlgae});
  for (int i = 0; i < 20; ++i) CreateSeaBlast(g(), 400, kSeaBlastSpray, 0);
  g().sea.SurfaceLine.Fill(TSurfacePoint{500, kSurfaceIce});
  for (int i = 0; i < 20; ++i) CreateSeaBlast(g(), 400, kSeaBlastSpray, 0);
  EXPECT_EQ(w().Foams.Count(), 0);
  g().sea.SurfaceLine.Fill(TSurfacePoint{513, kSurfaceWater});
  const int64_t start = SoundCount();
  for (int i = 0; i < 20; ++i) CreateSeaBlast(g(), 400, kSeaBlastSpray, 0);
  EXPECT_EQ(w().Foams.Count(), 20);
  for (int32_t p = 1; p <= w().Foams.Count(); ++p) {
    const TFoam& f = w().Foams.At(p);
    EXPECT_GE(f.X, 395);
    EXPECT_LE(f.X, 404);
    EXPECT_EQ(f.Rise, 2);
  }
  CreateSeaBlast(g(), 1500, kSeaBlastSpray, 0);  // off screen
  EXPECT_EQ(w().Foams.Count(), 20);
  EXPECT_EQ(SoundCount(), start);
  EXPECT_EQ(w().Blasts.Count(), 0);
}

// The wake throws water drops even over ice, and no sparks. Its strength of 3 scales the drops to
// 3 x 2 x 6 = 36. It adds 7 columns of 3 foams, but no waves, no push and no sound.
TEST_F(WorldSeaBlast, TheWakeSplashIsAlwaysWater) {
  g().sea.SurfaceLine.Fill(TSurfacePoint{500, kSurfaceIce});
  const int64_t start = SoundCount();
  CreateSeaBlast(g(), 400, kSeaBlastWake, 3);
  auto n = BlastsByKind();
  EXPECT_EQ(n[24], 0);  // no ice chips
  EXPECT_EQ(n[37], 0);  // no white sparks
  EXPECT_EQ(n[25], 3 * 2 * 6);
  ForEachBlast([](const TBlast& b) {
    EXPECT_EQ(b.Y, 515);
    EXPECT_GT(b.VY, -3);
    EXPECT_GE(b.VX, -1);
  });
  EXPECT_EQ(w().Foams.Count(), 7 * 3);
  EXPECT_EQ(w().Waves.Count(), 0);
  EXPECT_EQ(Push(400), 0);
  EXPECT_EQ(SoundCount(), start);
}

// A falling body throws Drops + 1 = 7 chips at the one ice column, and its strength of 2.5 bounds
// how fast they rise.
TEST_F(WorldSeaBlast, AFallingBodyThrowsByItsStrength) {
  g().sea.SurfaceLine[400] = {505, kSurfaceIce};
  const int64_t start = SoundCount();
  CreateSeaBlast(g(), 400, kSeaBlastFall, 2.5f);
  EXPECT_EQ(BlastsByKind()[24], 7);  // Drops + 1 chips, at the one ice column
  ForEachBlast([](const TBlast& b) { EXPECT_GT(b.VY, -2.5f); });
  const auto calls = SoundsSince(start);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_STREQ(calls[0].Name, "SplashUnit");
  EXPECT_EQ(calls[0].Volume, -1000);
}

// Each of kinds 8 to 10 throws 60 sparks in its own colour and plays Fire. Off screen, kind 9 adds
// no sparks, still plays the sound and never leaves a fire.
TEST_F(WorldSeaBlast, FireBombsSparkByDetailLevel) {
  g().settings.GraphicLevel = 0;  // Drops 4
  const uint8_t expectedSpark[] = {34, 35, 36};
  for (uint8_t kind = 8; kind <= 10; ++kind) {
    w().Blasts.Clear();
    const int64_t start = SoundCount();
    CreateSeaBlast(g(), 400, kind, 5);
    EXPECT_EQ(w().Blasts.Count(), 60);
    EXPECT_EQ(BlastsByKind()[expectedSpark[kind - 8]], 60);
    ForEachBlast([](const TBlast& b) {
      EXPECT_EQ(b.Y, 515);
      EXPECT_GT(b.VY, -5);
    });
    const auto calls = SoundsSince(start);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_STREQ(calls[0].Name, "Fire");
    EXPECT_EQ(calls[0].Volume, -1000);
  }
  const int64_t start = SoundCount();
  CreateSeaBlast(g(), 1500, 9, 5);  // off screen: no sparks, still the sound
  EXPECT_EQ(w().Blasts.Count(), 60);
  EXPECT_EQ(SoundCount(), start + 1);
  EXPECT_EQ(w().Fires.Count(), 0);
}

// Kinds 13 and above leave every list, the sound count and the push untouched.
TEST_F(WorldSeaBlast, KindThirteenAndAboveDoNothing) {
  for (uint8_t kind : {uint8_t{13}, uint8_t{14}, uint8_t{255}}) CreateSeaBlast(g(), 400, kind, 5);
  EXPECT_EQ(w().Blasts.Count() + w().Foams.Count() + w().Waves.Count() + w().Fires.Count(), 0);
  EXPECT_EQ(SoundCount(), 0);
  EXPECT_EQ(Push(400), 0);
}

TEST_F(WorldSeaBlast, SplashSoundsByKind) {
  struct Case {
    uint8_t Kind;
    int32_t Volume1, Volume2;
  };
  // The choice between the two sounds varies from call to call, so 30 calls must hear both.
  // DeleteAllSurfaceEffects clears the world's effect lists between calls.
  for (const Case& c : {Case{0, -800, -200}, Case{2, -1600, -600}, Case{3, -1500, -800}, Case{4, -800, -100}}) {
    bool heard1 = false, heard2 = false;
    for (int i = 0; i < 30; ++i) {
      const int64_t start = SoundCount();
      CreateSeaBlast(g(), 1500, c.Kind, 0);
      const auto calls = SoundsSince(start);
      ASSERT_FALSE(calls.empty());
      if (!std::strcmp(calls[0].Name, "SeaBlast1")) {
        heard1 = true;
        EXPECT_EQ(calls[0].Volume, c.Volume1);
      } else {
        heard2 = true;
        EXPECT_STREQ(calls[0].Name, "SeaBlast2");
        EXPECT_EQ(calls[0].Volume, c.Volume2);
      }
      DeleteAllSurfaceEffects(w());
    }
    EXPECT_TRUE(heard1 && heard2) << int(c.Kind);
  }
}

}  // namespace
