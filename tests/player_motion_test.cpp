/*
 * Checks how MoveShipOnWaves and SteerShip move the player's craft on the flat sea that PlayerTest
 * sets up. The motion tests call Craft to reset the unit, then ride a few hundred frames so the
 * drop from Y 500 has died away before the case under test starts. The steering tests instead call
 * SteerShip on a fresh craft and read Thrust and VX after each call. Loops over modes 2 and 3 tag
 * each expectation with the mode, so a failure names it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "player_test_support.h"
#include "sim/game_passes.h"
#include "sim/player/ship_motion.h"
#include "sim/player/steering.h"
#include "sim/player/timed_effects.h"
#include "world/surface_effects.h"
#include "sim/create_surface_effects.h"

using namespace kelvarn;

namespace {

class ShipMotion : public kelvarn::testing::PlayerTest {
 protected:
  // Each call of MoveShipOnWaves is one frame at the current FrameFactor; Ride keeps no state of
  // its own.
  void Ride(int frames) {
    for (int i = 0; i < frames; ++i) MoveShipOnWaves(g());
  }
};

TEST_F(ShipMotion, ShipsSettleAfloatLevelAndStill) {
  for (int32_t mode : {2, 3}) {
    Craft(mode);
    // The band below only holds once the fall from Y 500 and its bounce have damped out, hence the
    // 600 frames.
    Ride(600);
    // Gravity and the water's lift meet a few units under the water line.
    const float line = 521 - kCalmWater;
    EXPECT_GT(craft().Y, line) << mode;
    EXPECT_LT(craft().Y, line + 8) << mode;
    EXPECT_NEAR(craft().Angle, 0, 0.01) << mode;
    EXPECT_NEAR(craft().VX, 0, 0.05) << mode;
    EXPECT_NEAR(craft().VY, 0, 0.05) << mode;
    EXPECT_NEAR(craft().X, 400, 1) << mode;
  }
}

TEST_F(ShipMotion, ShipsRockOnAWaveAndDriftWithItsPush) {
  for (int32_t mode : {2, 3}) {
    Craft(mode);
    Ride(300);
    // Higher water under the bow lifts it: the hull turns counter-clockwise.
    for (int32_t x = 400; x < 520; ++x) g().sea.WaterLevel[static_cast<size_t>(x)] = kCalmWater + 8;
    float least = 0;
    for (int i = 0; i < 30; ++i) {
      MoveShipOnWaves(g());
      // least starts at 0 and keeps the lowest Angle seen, so a swing past -0.05 counts even if
      // the hull swings back within the 30 frames.
      least = std::min(least, craft().Angle);
    }
    EXPECT_LT(least, -0.05f) << mode;
    // The wave passes: the ship rights itself.
    CalmSea();
    Ride(400);
    EXPECT_NEAR(craft().Angle, 0, 0.01) << mode;

    // A wave pushing along the surface carries the ship with it.
    const float x = craft().X;
    // Current is put back to 0 after the ride so the next mode starts on still water.
    g().sea.Current.fill(30);
    Ride(100);
    EXPECT_GT(craft().X, x + 10) << mode;
    g().sea.Current.fill(0);
  }
}

TEST_F(ShipMotion, FallingInSplashesAndThrowsUpTheWater) {
  Craft(2);
  // Taken before the first frame so SoundsNamed counts only the entry's sounds; the craft starts
  // at 500, above the surface at 513, and falls in.
  const int64_t start = SoundCount();
  Ride(40);
  EXPECT_GT(SoundsNamed(start, "Splash1") + SoundsNamed(start, "Splash2"), 0);
  EXPECT_GT(BlastsOfKind(kBlastWaterDrop), 0);
  EXPECT_GT(g().world.RisingWaves.Count(), 0) << "the bow wave of the entry";
}

TEST_F(ShipMotion, EngineDrivesTheShipAndItsBowLifts) {
  Craft(2);
  Ride(300);
  for (int i = 0; i < 300; ++i) {
    // Set on every frame so the whole ride runs at the craft's MaxThrust of 4.
    craft().Thrust = 4;
    MoveShipOnWaves(g());
  }
  EXPECT_GT(craft().VX, 5);
  EXPECT_GT(craft().X, 500);
  EXPECT_LT(craft().Angle, 0) << "sailing right lifts the bow";
  EXPECT_GT(g().world.Foams.Count() + g().world.RisingWaves.Count(), 0);
}

TEST_F(ShipMotion, JammedEnginesDoNotDrive) {
  Craft(3);
  Ride(300);
  // Started only after settling, so the X within 1 of 400 shows thrust 4 moving nothing.
  StartTimedEffect(g(), kEffectEnginesJammed);
  for (int i = 0; i < 100; ++i) {
    craft().Thrust = 4;
    MoveShipOnWaves(g());
  }
  EXPECT_NEAR(craft().X, 400, 1);
}

TEST_F(ShipMotion, PositionWrapsRoundTheWorld) {
  Craft(3);
  Ride(300);
  // Half a pixel short of 3200: every frame X must stay in [0, 3200), and ending below 400 shows
  // it wrapped past 0.
  craft().X = 3199.5f;
  for (int i = 0; i < 100; ++i) {
    craft().Thrust = 4;
    MoveShipOnWaves(g());
    EXPECT_GE(craft().X, 0);
    EXPECT_LT(craft().X, 3200);
  }
  EXPECT_LT(craft().X, 400);
}

TEST_F(ShipMotion, NothingMovesWhileFrozen) {
  Craft(2);
  // At a factor of 0 the exact comparisons below demand no motion at all, not merely a small one.
  g().frame.FrameFactor = 0;
  const TUnit before = craft();
  Ride(20);
  EXPECT_EQ(craft().X, before.X);
  EXPECT_EQ(craft().Y, before.Y);
  EXPECT_EQ(craft().Angle, before.Angle);
}

TEST_F(ShipMotion, TiltNeverExceedsTheLimit) {
  struct Case {
    int32_t mode;
    float limit;
  };
  // Mode 2 is capped at 0.698 radians and mode 3 at 1.0; both spin signs test each side's cap.
  for (const Case c : {Case{2, 0.698f}, Case{3, 1.0f}}) {
    for (float spin : {-3.0f, 3.0f}) {
      Craft(c.mode);
      Ride(200);
      craft().Spin = spin;
      float most = 0;
      for (int i = 0; i < 200; ++i) {
        // Renewing Spin every tenth frame keeps driving the hull over, so EXPECT_FLOAT_EQ can
        // demand the cap is reached, not just kept.
        if (i % 10 == 0) craft().Spin = spin;  // keeps knocking it over
        MoveShipOnWaves(g());
        most = std::max(most, std::fabs(craft().Angle));
      }
      EXPECT_LE(most, c.limit) << c.mode;
      EXPECT_FLOAT_EQ(most, c.limit) << c.mode << ": the knocks reach the limit";
    }
  }
}

TEST_F(ShipMotion, BurningSeaScorchesTheHullInTheWater) {
  Craft(2);
  Ride(300);
  const int32_t j = static_cast<int32_t>(craft().X);
  // Fire over 201 columns centred on the hull, far wider than it.
  for (int32_t x = j - 100; x <= j + 100; ++x) g().sea.ColumnFire[x] = {TSeaStrip{10, 0}, TSeaStrip{5, 0}, TSeaStrip{0, 0}};
  const float before = craft().Health;
  int32_t wet = 0;
  MoveShipOnWaves(g());
  // HullPoints runs from -5 to 5, 11 points; InWater is summed after the one frame.
  for (int32_t k = -5; k <= 5; ++k) wet += player().HullPoints[k].InWater;
  ASSERT_GT(wet, 5);
  // Once a frame for each point in the water: 0.002 x 10 + 0.008 x 5.
  EXPECT_NEAR(before - craft().Health, wet * g().play.SpeedFactor * (0.002 * 10 + 0.008 * 5), 1e-3);
}

TEST_F(ShipMotion, HullOnIcePushesTheFloeAndChipsIt) {
  Craft(3);
  Ride(300);
  CreateIce(g(), 400, 1, 10);
  TIceFloe& floe = g().world.IceFloes.At(1);
  floe.HalfWidth = 60;
  // Ice at height 505 over columns 300 to 500 lies above the water at 513, so all 11 hull points
  // are expected OnIce.
  for (int32_t x = 300; x <= 500; ++x) g().sea.SurfaceLine[x] = TSurfacePoint{505, kSurfaceIce};
  craft().VX = 2;
  player().HullTimer = 1;  // a frame with the ice checks
  MoveShipOnWaves(g());
  int32_t onIce = 0;
  for (int32_t k = -5; k <= 5; ++k) onIce += player().HullPoints[k].OnIce;
  EXPECT_EQ(onIce, 11);
  EXPECT_GT(floe.VX, 0) << "shoved along the ship's way";
  EXPECT_LT(floe.VY, 0) << "and pressed";
  EXPECT_GT(BlastsOfKind(kBlastIceChip), 0);
  EXPECT_LT(craft().VY, 0) << "the ice lifts the hull";
}

class Steering : public kelvarn::testing::PlayerTest {};

TEST_F(Steering, CruiserThrustGrowsToItsLimitAndWindsDown) {
  Craft(2);
  for (int i = 0; i < 10; ++i) SteerShip(g(), false, true);
  // Ten presses end at 4 - 0.09, and letting go decays Thrust to within 0.09 of zero.
  EXPECT_FLOAT_EQ(craft().Thrust, 4 - 0.09f);
  for (int i = 0; i < 10; ++i) SteerShip(g(), true, false);
  EXPECT_FLOAT_EQ(craft().Thrust, -4 + 0.09f);
  for (int i = 0; i < 100; ++i) SteerShip(g(), false, false);
  EXPECT_LE(std::fabs(craft().Thrust), 0.09f + 1e-5f);
}

TEST_F(Steering, GunboatReversalGetsOneFrameOfEightfoldThrust) {
  Craft(3);
  g().frame.FrameFactor = 0.5f;  // 50 frames a second
  craft().VX = 2;
  craft().Thrust = 4;
  SteerShip(g(), true, false);
  // Reversing against VX 2 gives eight times MaxThrust 4 the other way, -32, minus the usual push
  // of 0.5 at this FrameFactor.
  EXPECT_FLOAT_EQ(craft().Thrust, -8 * 4 - 0.5f);
  craft().VX = -1;  // the ship has turned about
  SteerShip(g(), true, false);
  // At FrameFactor 0.5 the wind-down is 0.09 × 0.5 = 0.045 and the push 0.5.
  EXPECT_FLOAT_EQ(craft().Thrust, -4 + 0.045f - 0.5f);  // clamped, wound down, pushed again
}

TEST_F(Steering, GunboatReversalKicksAsHardAtAnyFrameRate) {
  // The push a frame gives is its thrust times its step.
  for (const float fps : {50.0f, 60.0f, 144.0f}) {
    Craft(3);
    // 25 / fps gives 0.5 at 50, about 0.417 at 60 and 0.174 at 144.
    g().frame.FrameFactor = 25 / fps;
    craft().VX = 2;
    craft().Thrust = 0;
    SteerShip(g(), true, false);
    // At 50 frames a second: thrust -32.5 × 0.5 = -16.25 = -16 - 0.25, the same kick of -16 per
    // frame at any rate.
    EXPECT_NEAR(craft().Thrust * g().frame.FrameFactor, (-8 * 4) * 0.5f - g().frame.FrameFactor * g().frame.FrameFactor, 1e-4)
        << fps << " frames a second";
  }
}

TEST_F(Steering, DirectSteeringTurnsTheShipAboutAtOnce) {
  struct Case {
    int32_t mode;
    float turnedSpeed;
  };
  // Direct steering sets VX outright, to ±4 for mode 2 and ±3.2 for mode 3, with Thrust near ±8.
  for (const Case c : {Case{2, 4}, Case{3, 3.2f}}) {
    Craft(c.mode);
    StartTimedEffect(g(), kEffectDirectSteering);
    craft().VX = -3;
    SteerShip(g(), false, true);
    EXPECT_FLOAT_EQ(craft().VX, c.turnedSpeed) << c.mode;
    EXPECT_NEAR(craft().Thrust, 8, 0.1) << c.mode;
    SteerShip(g(), true, false);
    EXPECT_FLOAT_EQ(craft().VX, -c.turnedSpeed) << c.mode;
    EXPECT_NEAR(craft().Thrust, -8, 0.1) << c.mode;
  }
}

TEST_F(Steering, TheEndedGameNoLongerAnswers) {
  Craft(2);
  g().frame.GameOver = true;
  for (int i = 0; i < 5; ++i) SteerShip(g(), false, true);
  // Five presses after GameOver leave Thrust within the release margin.
  EXPECT_LE(std::fabs(craft().Thrust), 0.09f + 1e-5f);
}

}  // namespace
