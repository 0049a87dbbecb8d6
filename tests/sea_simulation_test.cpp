#include <gtest/gtest.h>

#include <cmath>

#include "sim/game_passes.h"
#include "sim/sea/sea_frame.h"
#include "world/surface_effects.h"
#include "world_test_support.h"
#include "sim/create_surface_effects.h"

using namespace kelvarn;
using kelvarn::testing::WorldTest;

namespace {

// A sea on screen from world column 0, one time unit a frame, at graphic level 2.
class SeaSim : public WorldTest {
 protected:
  void SetUp() override {
    PrepareSprites(20);
    g().settings.GraphicLevel = 2;
    g().frame.FrameFactor = 1;
    g().renderer.CameraLeft = 0;
    g().sea.WaterLevel.fill(8);
    g().world.Units[0].X = 2000;  // far from everything the tests put on the sea
  }
  SeaFrame Frame() const { return SeaFrame(*game_); }
  Sea& sea() { return g().sea; }
  void ElectricField(float x) {
    g().world.Units[0].X = x;
    g().player.TimedEffects[kElectricFieldEffect].Active = 1;
  }
  // Roughness of a floe's underside: how much neighbouring columns differ.
  static double Roughness(const TIceFloe& floe, int32_t n) {
    double sum = 0;
    for (int32_t i = 2 - n; i <= n; ++i) sum += std::fabs(floe.Profile[i] - floe.Profile[i - 1]);
    return sum;
  }
};

TEST_F(SeaSim, TheCalmLevelRefillsToTheHeightOfTheGraphicLevel) {
  const float calm[5] = {5, 7, 8, 10, 12};
  for (int32_t level = 0; level <= 4; ++level) {
    g().settings.GraphicLevel = level;
    sea().WaterLevel.fill(0);
    sea().WaterLevel[7] = 30;  // a column above the calm level is left alone
    RefillCalmLevel(sea(), Frame());
    EXPECT_FLOAT_EQ(sea().WaterLevel[100], 0.45f) << level;
    for (int i = 0; i < 40; ++i) RefillCalmLevel(sea(), Frame());
    EXPECT_EQ(sea().WaterLevel[100], calm[level]) << level;
    EXPECT_EQ(sea().WaterLevel[7], 30) << level;
  }
}

TEST_F(SeaSim, AFireDriftsWithTheCurrentAndBurnsItsFuel) {
  CreateFire(g(), 1, 105.5f, 2, 4, 10);
  sea().Current[10] = 5;  // the current under columns 100..109
  BurnFires(w(), sea(), Frame());
  const TFire& fire = w().Fires.At(1);
  EXPECT_FLOAT_EQ(fire.Drift, 2 - 0.2f + 0.1f);
  EXPECT_FLOAT_EQ(fire.X, 105.5f + 1.9f);
  EXPECT_FLOAT_EQ(fire.Height, 4.4f);
  EXPECT_FLOAT_EQ(fire.Fuel, 10 - 0.005f * 4.4f);
  EXPECT_FLOAT_EQ(sea().FireGlow[107][1], 4.4f);
  EXPECT_EQ(sea().FireGlow[107][0], 0);
}

TEST_F(SeaSim, TheElectricFieldBurnsTheFuelAwayAndAFlameBelowHalfGoesOut) {
  ElectricField(300);
  CreateFire(g(), 0, 200, 0, 0.54f, 0.5f);  // inside the field
  CreateFire(g(), 0, 600, 0, 0.54f, 0.5f);  // outside it
  BurnFires(w(), sea(), Frame());
  EXPECT_LT(w().Fires.At(1).Fuel, 0);
  EXPECT_GT(w().Fires.At(2).Fuel, 0);
  for (int i = 0; i < 4; ++i) BurnFires(w(), sea(), Frame());  // no fuel: the flame shrinks below 0.5 and goes out
  ASSERT_EQ(w().Fires.Count(), 1);
  EXPECT_EQ(w().Fires.At(1).X, 600);
}

TEST_F(SeaSim, ADeletedRecordsPlaceIsWalkedAgainWithTheLastRecord) {
  CreateFire(g(), 0, 100, 1, 0.5f, 0);  // goes out at once
  CreateFire(g(), 0, 200, 1, 4, 5);
  CreateFire(g(), 0, 300, 1, 4, 5);  // moves into the first place and is still moved
  BurnFires(w(), sea(), Frame());
  ASSERT_EQ(w().Fires.Count(), 2);
  EXPECT_FLOAT_EQ(w().Fires.At(1).X, 300.9f);
  EXPECT_FLOAT_EQ(w().Fires.At(2).X, 200.9f);
}

TEST_F(SeaSim, TheGlowOfAColumnIsCappedAtTheSeaLimit) {
  for (int32_t level = 0; level <= 4; ++level) {
    g().settings.GraphicLevel = level;
    w().Fires.Clear();
    for (int i = 0; i < 30; ++i) CreateFire(g(), 2, 400, 0, 15, 50);
    BurnFires(w(), sea(), Frame());
    CountGlowAndAlgae(sea(), g().rng, Frame());
    const int32_t limit = DetailLevels[static_cast<size_t>(level)].SeaLimit;
    for (int32_t p = 395; p <= 405; ++p) EXPECT_EQ(sea().ColumnFire[p][2].Height, limit) << level << " " << p;
    EXPECT_EQ(sea().ColumnFire[394][2].Height, 0);
    EXPECT_EQ(sea().ColumnFire[400][0].Height, 0);
  }
  // Below the cap the glow is an eleventh of the sum over eleven columns.
  w().Fires.Clear();
  CreateFire(g(), 0, 400, 0, 15, 50);
  BurnFires(w(), sea(), Frame());
  CountGlowAndAlgae(sea(), g().rng, Frame());
  EXPECT_EQ(sea().ColumnFire[400][0].Height, 1);  // Round(15 x 0.0909)
}

// Every counted column, the screen's edges and the last few included, sums
// the eleven columns around it and no others.
TEST_F(SeaSim, EveryCountedColumnSumsTheElevenAroundIt) {
  g().settings.GraphicLevel = 4;
  const int32_t limit = DetailLevels[4].SeaLimit;
  for (int32_t p = -6; p <= 805; ++p) {
    sea().FireGlow[p][1] = static_cast<float>((p * 7 + 3) % 13);
    sea().AlgaeMass[p] = static_cast<float>((p * 5 + 1) % 9) * 0.5f;
  }
  CountGlowAndAlgae(sea(), g().rng, Frame());
  for (int32_t p = -1; p <= 800; ++p) {
    double glow = 0, algae = 0;
    for (int32_t j = -5; j <= 5; ++j) {
      glow += sea().FireGlow[p + j][1];
      algae += sea().AlgaeMass[p + j];
    }
    ASSERT_EQ(sea().ColumnFire[p][1].Height, glow <= limit * 11 ? Round(glow * 0.0909) : limit) << p;
    ASSERT_EQ(sea().AlgaeDepth[p].Height, algae > 55 ? 5 : Round(algae * 0.0909)) << p;
  }
}

TEST_F(SeaSim, FlickerCountersRunBackToZeroAbove99) {
  sea().ColumnFire[10][0].StripX = 99;
  sea().AlgaeDepth[10].StripX = 99;
  for (int i = 0; i < 50; ++i) {
    CountGlowAndAlgae(sea(), g().rng, Frame());
    for (int32_t p = -1; p <= 800; ++p) {
      ASSERT_LE(sea().ColumnFire[p][0].StripX, 99);
      ASSERT_LE(sea().AlgaeDepth[p].StripX, 99);
    }
  }
}

TEST_F(SeaSim, AlgaeOverABurningColumnThinOut) {
  CreateAlgae(g(), 3, 0, 100, 10);
  CreateAlgae(g(), 3, 0, 500, 10);
  sea().ColumnFire[100][0].Height = 4;  // last frame's glow
  sea().ColumnFire[100][2].Height = 2;
  GrowAlgae(w(), sea(), Frame());
  const float burnt = w().AlgaePatches.At(1).Amount, spared = w().AlgaePatches.At(2).Amount;
  EXPECT_NEAR(spared - burnt, 0.06 * 6, 1e-5);
  // Over a fire that keeps burning the patch runs out and thins away.
  for (int i = 0; i < 400 && w().AlgaePatches.Count() == 2; ++i) {
    sea().ColumnFire[100][0].Height = 16;
    GrowAlgae(w(), sea(), Frame());
  }
  ASSERT_EQ(w().AlgaePatches.Count(), 1);
  EXPECT_EQ(w().AlgaePatches.At(1).X, 500);
}

TEST_F(SeaSim, AlgaeLieDeeperWhereMorePatchesGather) {
  for (int i = 0; i < 20; ++i) CreateAlgae(g(), 5, 0, 300, 50);
  CreateAlgae(g(), 2, 0, 600, 50);
  GrowAlgae(w(), sea(), Frame());
  CountGlowAndAlgae(sea(), g().rng, Frame());
  EXPECT_EQ(sea().AlgaeDepth[300].Height, 5);  // more than 55 in the eleven columns
  EXPECT_EQ(sea().AlgaeDepth[600].Height, 0);  // Round(2.2 x 0.0909)
  TraceSurfaceLine(sea());
  EXPECT_EQ(sea().SurfaceLine[300].State, kSurfaceAlgae);
  EXPECT_EQ(sea().SurfaceLine[300].Y, 521 - 5);
  EXPECT_EQ(sea().SurfaceLine[600].State, kSurfaceWater);
}

TEST_F(SeaSim, APlainWaveTurnsBackFromASlopeTooSteepToClimb) {
  CreateWawe(g(), 0, 0, 100.5f, 0.8f, 2);  // running right, up the slope behind it
  CreateWawe(g(), 0, 0, 300.5f, 0.8f, 2);  // on flat water
  sea().Swell.Fill(8);
  sea().Swell[99] = 5;  // behind the first wave the swell lies 15 lower
  sea().Swell[100] = 20;
  TurnAndEndWaves(w(), sea(), Frame());
  ASSERT_EQ(w().Waves.Count(), 2);
  const TWave& turned = w().Waves.At(1);
  EXPECT_EQ(turned.Direction, -1);
  EXPECT_FLOAT_EQ(turned.Speed, 2 - 0.8f);
  EXPECT_EQ(w().Waves.At(2).Direction, 1);
  EXPECT_FLOAT_EQ(w().Waves.At(2).Speed, 0.8f);
}

TEST_F(SeaSim, SlowAndFlatWavesEnd) {
  CreateWawe(g(), 1, 0, 100, 0.45f, 2);
  CreateWawe(g(), 1, 0, 200, 3, 0.9f);
  CreateWawe(g(), 1, 0, 300, 3, 2);
  TurnAndEndWaves(w(), sea(), Frame());
  ASSERT_EQ(w().Waves.Count(), 1);
  EXPECT_EQ(w().Waves.At(1).X, 300);
}

TEST_F(SeaSim, ACarriedWaveLeavesPlainWavesInEveryColumnItPasses) {
  sea().WaterLevel.fill(10);
  CreateWawe(g(), 1, 0, 100.5f, 4, 4);  // speed 4 slows to 3.8 and carries it to 104.3
  MoveWaves(g(), Frame());
  const TWave& carried = w().Waves.At(1);
  EXPECT_FLOAT_EQ(carried.Speed, 3.8f);
  EXPECT_FLOAT_EQ(carried.X, 104.3f);
  EXPECT_FLOAT_EQ(carried.Height, 3.8f);
  ASSERT_EQ(w().Waves.Count(), 5);
  // Each column gave its plain wave the water of it, the heights stepping down to the carried wave's.
  const double step = (4 - 3.8) / 3.8;
  for (int32_t p = 101; p <= 104; ++p)
    EXPECT_NEAR(sea().WaterLevel[static_cast<size_t>(p)], 10 - (4 - step * (p - 100)), 1e-5) << p;
  EXPECT_EQ(sea().WaterLevel[100], 10);
  EXPECT_EQ(sea().WaterLevel[105], 10);
}

TEST_F(SeaSim, PlainWavesRaiseTheSwellAndPushTheCurrent) {
  LayCalmSwell(sea(), Frame());
  CreateWawe(g(), 0, 0, 250.5f, -2, 3);
  MoveWaves(g(), Frame());
  const TWave& wave = w().Waves.At(1);
  const auto x1 = static_cast<int32_t>(wave.X);
  EXPECT_FLOAT_EQ(sea().Swell[x1], 8 + wave.Height);
  EXPECT_FLOAT_EQ(sea().Current[static_cast<size_t>(x1 / 10)], -wave.Speed / 15);
}

TEST_F(SeaSim, TheSurfaceIsASeventeenColumnAverageTakenInPlace) {
  sea().Swell.Fill(0);
  sea().SprayHeight.Fill(0);
  sea().Swell[100] = 17;
  sea().SprayHeight[101] = 17;
  sea().Swell[805] = 3;
  SmoothSurface(sea());
  EXPECT_FLOAT_EQ(sea().ColumnWater[92], 0.05882f * 17);
  // Column 93 already sees the smoothed 92 on its left.
  EXPECT_FLOAT_EQ(sea().ColumnWater[93], F32(0.05882 * (0.05882f * 17 + 34)));
  EXPECT_EQ(sea().ColumnWater[91], 0);
  EXPECT_EQ(sea().ColumnWater[805], 3);  // the margin keeps its unsmoothed sum
}

TEST_F(SeaSim, ARisingWaveFallsBackAndSlidesDownTheSwell) {
  CreateWaweUp(g(), 200.5f, 0, 1);
  MoveRisingWaves(w(), sea(), Frame());
  const TWaveUp& r = w().RisingWaves.At(1);
  EXPECT_FLOAT_EQ(r.VY, -0.2f);
  EXPECT_FLOAT_EQ(r.Height, 0.8f);
  EXPECT_FLOAT_EQ(sea().SprayHeight[200], 0.8f);
  sea().Swell.Fill(8);
  sea().Swell[201] = 5.75f;  // lower on its right: it slides that way
  SlideRisingWaves(w(), sea(), Frame());
  EXPECT_FLOAT_EQ(w().RisingWaves.At(1).VX, (5.75f - 8) / 7.5f);
  for (int i = 0; i < 10; ++i) MoveRisingWaves(w(), sea(), Frame());
  EXPECT_EQ(w().RisingWaves.Count(), 0);
}

TEST_F(SeaSim, AFloeSpreadsFromAPointAndRests) {
  CreateIce(g(), 400, 0, 50);
  SeaSimulation(g());
  const TIceFloe& floe = w().IceFloes.At(1);
  EXPECT_FLOAT_EQ(floe.Mass, 40);
  EXPECT_FLOAT_EQ(floe.HalfWidth, 10 - 0.02f);
  // Its new columns took the surface's height where the floe reached them.
  for (int i = 0; i < 200; ++i) SeaSimulation(g());
  ASSERT_EQ(w().IceFloes.Count(), 1);
  EXPECT_NEAR(floe.HalfWidth, 50 - 0.02 * 201, 0.01);
  EXPECT_EQ(sea().SurfaceLine[400].State, kSurfaceIce);
  EXPECT_EQ(sea().SurfaceLine[300].State, kSurfaceWater);
}

TEST_F(SeaSim, UnderTheElectricFieldAFloeMeltsFasterAndFlattens) {
  for (float x : {400.0f, 1400.0f}) {
    CreateIce(g(), static_cast<int32_t>(x), 20, 0.5f);
    TIceFloe& floe = w().IceFloes.At(w().IceFloes.Count());
    floe.Mass = 0;  // nothing left to spread
    for (int32_t i = -20; i <= 21; ++i) floe.Profile[i] = i % 2 ? 3.0f : -3.0f;
  }
  ElectricField(400);
  FloatIceFloes(w(), sea(), g().rng, Frame());
  const TIceFloe& inField = w().IceFloes.At(1);
  const TIceFloe& outside = w().IceFloes.At(2);
  EXPECT_FLOAT_EQ(inField.HalfWidth, 20 - 0.02f - 0.1f);
  EXPECT_FLOAT_EQ(outside.HalfWidth, 20 - 0.02f);
  // Both rock, which evens them out a little; only the one in the field is smoothed.
  for (int i = 0; i < 19; ++i) FloatIceFloes(w(), sea(), g().rng, Frame());
  EXPECT_LT(Roughness(inField, 17), 0.7 * Roughness(outside, 17));
}

TEST_F(SeaSim, AFloePressedUnderInEveryColumnSinks) {
  for (float bottom : {-30.0f, -20.0f}) {
    w().IceFloes.Clear();
    CreateIce(g(), 400, 5, 0.5f);
    TIceFloe& floe = w().IceFloes.At(1);
    floe.Mass = 0;
    for (int32_t i = -5; i <= 6; ++i) floe.Profile[i] = bottom;
    FloatIceFloes(w(), sea(), g().rng, Frame());
    EXPECT_EQ(w().IceFloes.Count(), bottom < -25 ? 0 : 1) << bottom;
  }
}

TEST_F(SeaSim, TouchingFloesTakeTheMeanOfTheirSpeeds) {
  CreateIce(g(), 400, 10, 0.5f);
  CreateIce(g(), 415, 10, 0.5f);
  CreateIce(g(), 600, 10, 0.5f);  // touches neither
  w().IceFloes.At(1).VX = 1;
  w().IceFloes.At(3).VX = 1;
  FloatIceFloes(w(), sea(), g().rng, Frame());
  // The first meets the second (mean 0.5) and is slowed by the water (0.425);
  // then the second meets the first again (mean 0.4625) and is slowed in turn.
  EXPECT_FLOAT_EQ(w().IceFloes.At(1).VX, 0.4625f);
  EXPECT_FLOAT_EQ(w().IceFloes.At(2).VX, 0.4625f * 0.85f);
  EXPECT_FLOAT_EQ(w().IceFloes.At(3).VX, 0.85f);
}

TEST_F(SeaSim, SeaBlastPushesAreSpentByTheFrameThatReadsThem) {
  sea().SeaPush[300] = 40;
  SeaSimulation(g());
  EXPECT_EQ(sea().SeaPush[300], 0);
}

}  // namespace
