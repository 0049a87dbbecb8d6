/*
 * Drives the weapon routines one call at a time on the calm-sea fixture, where the water line is
 * 511. Each test makes a weapon with Spawn, which goes through CreateUnit, and sets the fields
 * that pick a branch. It then calls TriggerWeapon, AgeWeapon or InterfereWithMissile with a
 * UnitStep for that slot. Results are read from what the call left behind: units appended after a
 * Count taken just before the call, the step's RemoveUnit flag, the weapon's Health, and the
 * fires, floes, waves and blasts in the world. With FrameFactor 1 each call stands for one step,
 * which the comments below treat as 0.04 seconds.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include "combat_test_support.h"
#include "sim/units/weapons.h"
#include "world/surface_effects.h"
#include "world/unit_types.h"
#include "world/world_math.h"

using namespace kelvarn;
using kelvarn::testing::CombatTest;

namespace {

// Pi over two. An angle of 0 heads up, so this heading faces right; the cases with its negative
// face away from a target on the right.
constexpr float kHeadingRight = 1.5707964f;

class Weapons : public CombatTest {
 protected:
  // The kinds of the units made since the list held `before`, in order.
  std::vector<int> MadeSince(int32_t before) {
    // Positions before+1 to Count hold the units the call appended. The vector is empty when
    // nothing was made, which matches a case's empty Splits.
    std::vector<int> kinds;
    for (int32_t p = before + 1; p <= w().Units.Count(); ++p) kinds.push_back(w().Units.At(p).Kind);
    return kinds;
  }
  // i counts from 0, so Made(before, 0) is the first piece made.
  const TUnit& Made(int32_t before, int32_t i) { return w().Units.At(before + 1 + i); }

  // A weapon of this kind, `dx` to the left of the player's craft, aimed at it.
  int32_t Weapon(uint8_t kind, float dx, float y, bool wet, float angle = 0) {
    // A positive dx puts the target to the weapon's right. Code 0 gives the weapon slot 0, the
    // craft, as its target; the trigger checks expect Target 0 on the pieces.
    const int32_t slot = Spawn(kind, w().Units[0].X - dx, y, 0, angle);
    // Wet is set after creation and overrides whatever CreateUnit chose, because several kinds act
    // only when wet.
    U(slot).Wet = wet ? 1 : 0;
    return slot;
  }
};

// --- Triggers ----------------------------------------------------------------------

struct TriggerCase {
  uint8_t Kind;
  bool Wet;
  float DX;  // the target's x relative to the weapon
  float Y;
  float Angle;
  std::vector<int> Splits;  // kinds it breaks into, in order
  // What step.RemoveUnit reads after the call.
  bool Removed;
  bool Spent;  // Health 0: it bursts where it is
};

class WeaponTriggers : public Weapons, public ::testing::WithParamInterface<TriggerCase> {};

TEST_P(WeaponTriggers, SplitsSpendsOrWaits) {
  const TriggerCase& c = GetParam();
  const int32_t slot = Weapon(c.Kind, c.DX, c.Y, c.Wet, c.Angle);
  // Counted after the spawn, so the weapon itself is not among the pieces.
  const int32_t before = w().Units.Count();
  UnitStep step = StepOf(slot);
  TriggerWeapon(g(), U(slot), step);
  EXPECT_EQ(MadeSince(before), c.Splits);
  EXPECT_EQ(step.RemoveUnit, c.Removed);
  EXPECT_EQ(U(slot).Health == 0, c.Spent);
  for (int32_t i = 0; i < static_cast<int32_t>(c.Splits.size()); ++i) {
    EXPECT_EQ(Made(before, i).Target, 0) << "the pieces go after the weapon's target";
    EXPECT_EQ(Made(before, i).Friendly, 0);
  }
}

const std::vector<int> k147x4{147, 147, 147, 147};

// Where a kind has two cases, they sit on either side of its trigger. For example, 122 splits with
// its target 290 away but not 310 away, and 140 opens at a height of 381 but not 280. Cases with
// DX -900 put the target far to the left.
INSTANTIATE_TEST_SUITE_P(
    EveryKind, WeaponTriggers,
    ::testing::Values(
        // Mines wait on the water for a target within reach.
        TriggerCase{121, true, 100, 515, 0, {129}, true, false}, TriggerCase{121, true, 250, 515, 0, {}, false, false},
        TriggerCase{121, false, 100, 515, 0, {}, false, false},
        TriggerCase{122, true, 290, 515, 0, {147, 147}, true, false},
        TriggerCase{122, true, 310, 515, 0, {}, false, false},
        TriggerCase{123, true, -290, 515, 0, k147x4, true, false},
        TriggerCase{124, true, 100, 530, 0, {148}, true, false},
        TriggerCase{125, true, 100, 515, 0, {118, 118, 118, 118}, true, false},
        // Fire, wave, ice and algae bombs act where they meet the water.
        TriggerCase{134, true, 100, 515, 0, {}, true, false}, TriggerCase{135, true, -900, 515, 0, {}, true, false},
        TriggerCase{136, false, 100, 300, 0, {}, false, false}, TriggerCase{142, true, 100, 515, 0, {}, false, true},
        TriggerCase{143, true, 100, 515, 0, {}, false, true}, TriggerCase{144, true, 100, 515, 0, {132}, false, true},
        TriggerCase{145, true, 100, 515, 0, {}, true, false}, TriggerCase{146, true, 100, 515, 0, {}, true, false},
        // Cluster bombs open at their height, whatever their target.
        TriggerCase{137, false, -900, 351, 0, {131, 131}, true, false},
        TriggerCase{137, false, 100, 250, 0, {}, false, false},
        TriggerCase{138, false, -900, 351, 0, {131, 131, 131, 131}, true, false},
        TriggerCase{140, false, -900, 381, 0, std::vector<int>(10, 80), true, false},
        TriggerCase{140, false, -900, 280, 0, {}, false, false},
        TriggerCase{141, false, -900, 481, 0, {132, 132}, true, false},
        TriggerCase{141, false, -900, 380, 0, {}, false, false},
        // Missiles split near their target; some only when it lies ahead.
        TriggerCase{151, false, 300, 500, kHeadingRight, {147, 147}, true, false},
        TriggerCase{151, false, 400, 500, kHeadingRight, {}, false, false},
        TriggerCase{152, false, 300, 500, kHeadingRight, k147x4, true, false},
        TriggerCase{153, false, 300, 500, kHeadingRight, {147, 147, 148, 147, 147}, true, false},
        TriggerCase{154, false, 300, 500, kHeadingRight, {90}, true, false},
        TriggerCase{154, false, 300, 500, -kHeadingRight, {}, false, false},
        TriggerCase{155, false, 300, 500, kHeadingRight, {91, 91, 91}, true, false},
        TriggerCase{157, false, 240, 500, kHeadingRight, std::vector<int>(10, 80), true, false},
        TriggerCase{157, false, 260, 500, kHeadingRight, {}, false, false}));

TEST_F(Weapons, PiecesLeaveTowardTheTargetsSide) {
  struct Case {
    uint8_t Kind;
    float RightAngle, LeftAngle;  // of the first piece, target to the right or left
  };
  // Each kind is tried with its target 100 to the right and then 100 to the left. Only the first
  // piece's angle and the sign of its VX are checked; kind 124 uses unequal angles on the two
  // sides.
  for (const Case c : {Case{121, 1, -1}, Case{124, 1.2f, -1.5f}, Case{144, 1, -1}}) {
    for (float dx : {100.0f, -100.0f}) {
      const int32_t slot = Weapon(c.Kind, dx, 515, true);
      const int32_t before = w().Units.Count();
      UnitStep step = StepOf(slot);
      TriggerWeapon(g(), U(slot), step);
      // Exactly one piece, so Made(before, 0) is the only one.
      ASSERT_EQ(w().Units.Count(), before + 1);
      EXPECT_FLOAT_EQ(Made(before, 0).Angle, dx > 0 ? c.RightAngle : c.LeftAngle) << int(c.Kind);
      EXPECT_EQ(Made(before, 0).VX > 0, dx > 0) << int(c.Kind);
    }
  }
}

TEST_F(Weapons, MissileMinesLaunchFromTheCalmSurface) {
  const int32_t slot = Weapon(122, 100, 530, true);
  const int32_t before = w().Units.Count();
  UnitStep step = StepOf(slot, 700);
  g().sea.WaterLevel[700] = 20;  // the surface at the weapon's last hull point
  TriggerWeapon(g(), U(slot), step);
  // The height comes from WaterLevel at the step's column 700 and not from the weapon's own Y of
  // 530: 521 - 20 - 5 = 496.
  EXPECT_FLOAT_EQ(Made(before, 0).Y, 521 - 20 - 5);
  // The first piece starts one to the left of the weapon, and the second at its X.
  EXPECT_FLOAT_EQ(Made(before, 0).X, U(slot).X - 1);
  EXPECT_FLOAT_EQ(Made(before, 1).X, U(slot).X);
  // fanned 0.26 apart round 1.2
  EXPECT_NEAR(Made(before, 0).Angle, -1 * 0.26166666f + 1.2f, 1e-6f);
  EXPECT_NEAR(Made(before, 1).Angle, 1.2f, 1e-6f);
}

TEST_F(Weapons, AWeaponThatLostItsTargetSplitsOnItsOwnSide) {
  for (uint8_t friendly : {0, 1}) {
    const int32_t slot = Spawn(137, 300, 400, friendly ? kCodeFriendNoTarget : kCodeEnemyNoTarget);
    // A Target of -1 leaves no target to take a side from, so the pieces must take Friendly from
    // the weapon's spawn code.
    U(slot).Target = -1;
    const int32_t before = w().Units.Count();
    UnitStep step = StepOf(slot);
    TriggerWeapon(g(), U(slot), step);
    ASSERT_EQ(w().Units.Count(), before + 2);
    EXPECT_EQ(Made(before, 0).Friendly, friendly);
    EXPECT_EQ(Made(before, 1).Friendly, friendly);
  }
}

TEST_F(Weapons, AJumpingMineLeapsFromUnderTheSurfaceAndComesOutDry) {
  // At 512, one below the line, the first call only resets Frame to 0 and leaves the mine wet.
  const int32_t slot = Weapon(127, 100, 511 + 1, true);  // just at the surface: it waits
  TUnit& u = U(slot);
  u.Frame = 3;
  UnitStep step = StepOf(slot);
  TriggerWeapon(g(), u, step);
  EXPECT_EQ(u.Frame, 0);
  EXPECT_EQ(u.Wet, 1);

  // Half a unit deeper, the same call makes it leap.
  u.Y = 511 + 1.5f;
  TriggerWeapon(g(), u, step);
  EXPECT_FLOAT_EQ(u.VY, -7);
  EXPECT_FLOAT_EQ(u.VX, 5);
  EXPECT_FLOAT_EQ(u.Angle, 0.785f);
  EXPECT_FLOAT_EQ(u.Y, 511 - 5);
  EXPECT_EQ(u.Wet, 0);
  EXPECT_EQ(u.Frame, 1);
  EXPECT_FALSE(step.RemoveUnit);
}

TEST_F(Weapons, FireBombsLayACarpetOfOneColourDriftingApart) {
  struct Case {
    uint8_t Kind;
    uint8_t Colour;
  };
  for (const Case c : {Case{134, 0}, Case{135, 2}, Case{136, 1}}) {
    // Cleared for each kind, so the count covers only this bomb's carpet.
    DeleteAllSurfaceEffects(g().world);
    const int32_t slot = Weapon(c.Kind, 100, 515, true);
    UnitStep step = StepOf(slot);
    TriggerWeapon(g(), U(slot), step);
    const int32_t fires = w().Fires.Count();
    // The number of fires varies from run to run, so only its parity and bounds are checked.
    EXPECT_EQ(fires % 2, 1);
    EXPECT_GE(fires, 41);
    EXPECT_LE(fires, 119);
    std::set<float> fuels, drifts;
    for (int32_t p = 1; p <= fires; ++p) {
      const TFire& f = w().Fires.At(p);
      EXPECT_EQ(f.Colour, c.Colour);
      EXPECT_FLOAT_EQ(f.X, U(slot).X);
      fuels.insert(f.Fuel);
      drifts.insert(f.Drift);
    }
    EXPECT_EQ(fuels.size(), 1u) << "one fuel load for the whole carpet";
    // No two fires share a drift, and all of them start at the bomb's X.
    EXPECT_EQ(drifts.size(), static_cast<size_t>(fires));
  }
}

TEST_F(Weapons, TheShockBombThrowsItsTargetAwayAndRocksTheCraft) {
  struct Case {
    float DX;
    float Push;
  };
  // The target is placed DX to the right of the bomb at 1000; a negative DX pushes it left. The
  // push is 8 at 50 away and 8/3 at 300 away.
  for (const Case c : {Case{300, 8.0f / 3}, Case{50, 8}, Case{-50, -8}}) {
    const int32_t target = Spawn(20, 1000 + c.DX, 300);
    const int32_t bomb = Spawn(143, 1000, 515, target);
    U(bomb).Wet = 1;
    // Spin is zeroed in each round, so the check sees only this bomb's rock, which is -0.0174444
    // per push of 8.
    w().Units[0].Spin = 0;
    UnitStep step = StepOf(bomb);
    TriggerWeapon(g(), U(bomb), step);
    EXPECT_NEAR(U(target).VX, c.Push, 1e-5f);
    EXPECT_NEAR(w().Units[0].Spin, -0.0174444f * c.Push / 8, 1e-7f);
    EXPECT_EQ(U(bomb).Health, 0);
  }
}

TEST_F(Weapons, TheIceBombStartsAFloeAtItsWaterColumnAndTheWaveBombEightWaves) {
  const int32_t ice = Weapon(145, 100, 515, true);
  UnitStep step = StepOf(ice, 1234);
  TriggerWeapon(g(), U(ice), step);
  ASSERT_EQ(w().IceFloes.Count(), 1);
  // The floe is placed at the step's WaterColumn of 1234, far from the weapon's own X.
  EXPECT_FLOAT_EQ(w().IceFloes.At(1).X, 1234);
  EXPECT_FLOAT_EQ(w().IceFloes.At(1).Mass, 50);

  const int32_t wave = Weapon(142, 100, 515, true);
  UnitStep waveStep = StepOf(wave);
  TriggerWeapon(g(), U(wave), waveStep);
  EXPECT_EQ(w().Waves.Count(), 8);
  int32_t outward = 0;
  for (int32_t p = 1; p <= w().Waves.Count(); ++p) outward += w().Waves.At(p).Direction;
  // The directions sum to zero, so they are balanced between the two ways.
  EXPECT_EQ(outward, 0);  // four each way
}

TEST_F(Weapons, SplittingMissilesMeasureFromTheirExhaustPoint) {
  const int32_t slot = Weapon(151, 250, 500, false, kHeadingRight);
  UnitStep step = StepOf(slot);
  // With HasExhaust set, the split distance is measured from Exhaust rather than from the unit.
  // The same step is reused, so RemoveUnit is read fresh after the second call.
  step.HasExhaust = true;
  step.Exhaust = TPoint2f{U(slot).X - 120, U(slot).Y};  // (250 + 120) x 0.8 = 296: too far
  TriggerWeapon(g(), U(slot), step);
  EXPECT_FALSE(step.RemoveUnit);
  step.Exhaust.X = U(slot).X - 50;  // 240
  TriggerWeapon(g(), U(slot), step);
  EXPECT_TRUE(step.RemoveUnit);
}

TEST_F(Weapons, DroppedAndDelayedMissilesIgniteLate) {
  // Spawned with a velocity of (1, 2) at a height of 400. Thrust stays 0 until the missile has
  // fallen to 421.
  const int32_t dropped = Spawn(158, 300, 400, 0, kHeadingRight, TPoint2f{1, 2});
  TUnit& d = U(dropped);
  UnitStep step = StepOf(dropped);
  TriggerWeapon(g(), d, step);
  EXPECT_EQ(d.Thrust, 0);  // still high
  d.Y = 421;
  TriggerWeapon(g(), d, step);
  EXPECT_FLOAT_EQ(d.Thrust, UnitTypes[158].Thrust);
  // Once lit, VX becomes 8.2 and VY 0.4.
  EXPECT_NEAR(d.VX, 8 + 0.2f, 1e-5f);
  EXPECT_NEAR(d.VY, 0.4f, 1e-5f);

  const int32_t delayed = Spawn(160, 300, 300, 0);
  TUnit& m = U(delayed);
  UnitStep step2 = StepOf(delayed);
  // With FrameFactor 5, each call moves Frame on by 5.
  g().frame.FrameFactor = 5;
  for (int i = 0; i < 4; ++i) TriggerWeapon(g(), m, step2);  // 0, 5, ... 20
  EXPECT_EQ(m.Thrust, 0);
  TriggerWeapon(g(), m, step2);  // counted past the last frame, to 25
  EXPECT_EQ(m.Thrust, 0);
  TriggerWeapon(g(), m, step2);  // set back to it, and lit
  // After wrapping, Frame is held at 24, and only then is the missile lit.
  EXPECT_FLOAT_EQ(m.Frame, 24);
  EXPECT_FLOAT_EQ(m.Thrust, UnitTypes[160].Thrust);
}

TEST_F(Weapons, AnimatedKindsCountTo25AndStartAgain) {
  for (uint8_t kind : {93, 94, 95, 126, 159}) {
    const int32_t slot = Spawn(kind, 300, 300, 0);
    TUnit& u = U(slot);
    // At FrameFactor 1 a call adds 1. From 23.5 it reaches 24.5, and the next call wraps it to 0.
    u.Frame = 23.5f;
    UnitStep step = StepOf(slot);
    TriggerWeapon(g(), u, step);
    EXPECT_FLOAT_EQ(u.Frame, 24.5f) << int(kind);
    TriggerWeapon(g(), u, step);
    EXPECT_EQ(u.Frame, 0) << int(kind);
  }
}

TEST_F(Weapons, TheJinkingMissileKicksSidewaysTwiceASecond) {
  const int32_t slot = Spawn(156, 300, 300, 0, 0);  // heading up
  TUnit& u = U(slot);
  UnitStep step = StepOf(slot);
  // Twelve steps come to 0.48 seconds, just short of half a second, so no kick yet.
  for (int i = 0; i < 12; ++i) TriggerWeapon(g(), u, step);
  EXPECT_EQ(u.VX, 0);
  TriggerWeapon(g(), u, step);  // 13 x 0.04 = 0.52
  EXPECT_GE(std::fabs(u.VX), 2.49f);
  EXPECT_LE(std::fabs(u.VX), 5.0f);
  // The timer restarts at the kick, so the next kick comes half a second later.
  EXPECT_EQ(u.Timer1, 0);
}

// --- Life times --------------------------------------------------------------------

struct LifeCase {
  uint8_t Kind;
  int32_t GameMode;
  bool Wet;
  float Seconds;
  bool TimedOut;
};

class WeaponLifeTimes : public Weapons, public ::testing::WithParamInterface<LifeCase> {};

TEST_P(WeaponLifeTimes, RunOutByFamilyAndGameType) {
  const LifeCase& c = GetParam();
  g().settings.GameMode = c.GameMode;
  const int32_t slot = Spawn(c.Kind, 300, 300, 0);
  TUnit& u = U(slot);
  u.Wet = c.Wet ? 1 : 0;
  // One AgeWeapon step adds 0.04, bringing LifeTime to Seconds exactly. The pairs sit on either
  // side of each limit: 5 for 104 in mode 2, 25 for 118 in mode 1 but 6.25 in mode 0, and 8.75 for
  // 128 in mode 0.
  u.LifeTime = c.Seconds - 0.04f;
  UnitStep step = StepOf(slot);
  AgeWeapon(g(), u, step);  // one second's twenty-fifth
  // A timed-out weapon is marked with Health -50.
  EXPECT_EQ(u.Health == -50, c.TimedOut);
}

INSTANTIATE_TEST_SUITE_P(Families, WeaponLifeTimes,
                         ::testing::Values(LifeCase{104, 2, true, 5.01f, true}, LifeCase{104, 2, true, 4.99f, false},
                                           LifeCase{104, 0, true, 5.01f, true}, LifeCase{104, 2, false, 5.01f, false},
                                           LifeCase{118, 1, true, 25.01f, true}, LifeCase{118, 1, true, 24.99f, false},
                                           LifeCase{118, 0, true, 6.26f, true}, LifeCase{118, 0, true, 6.24f, false},
                                           LifeCase{128, 3, true, 35.01f, true}, LifeCase{128, 0, true, 8.76f, true},
                                           LifeCase{128, 0, true, 8.74f, false}, LifeCase{147, 2, false, 20.01f, true},
                                           LifeCase{147, 0, false, 19.99f, false},
                                           LifeCase{131, 2, true, 1000, false}));

TEST_F(Weapons, ASpentWeaponIsNotTimedOutOnTop) {
  const int32_t slot = Spawn(147, 300, 300, 0);
  U(slot).LifeTime = 30;
  // An already spent Health is kept; it is not overwritten with -50.
  U(slot).Health = -1000;
  UnitStep step = StepOf(slot);
  AgeWeapon(g(), U(slot), step);
  EXPECT_EQ(U(slot).Health, -1000);
}

// --- The player's interference with enemy missiles ------------------------------------

TEST_F(Weapons, CapturedMissilesTurnOnTheNearestEnemyAircraft) {
  // Two aircraft at different distances from the missile. The capture must pick the nearer one,
  // kind 21.
  const int32_t far = Spawn(20, 900, 100);
  const int32_t near = Spawn(21, 350, 150);
  const int32_t missile = Spawn(147, 300, 300, 0);
  const int32_t own = Spawn(147, 320, 300, far);  // already the player's
  // With effect 7 active, an enemy missile turns friendly and is aimed at the nearest aircraft.
  g().player.TimedEffects[7].Active = 1;
  UnitStep step = StepOf(missile);
  InterfereWithMissile(g(), U(missile), step);
  EXPECT_EQ(U(missile).Friendly, 1);
  EXPECT_EQ(U(missile).Target, near);
  // One blast with sprite 8 is attached to the newly chosen target.
  EXPECT_EQ(AttachedOfSprite(8, near), 1);
  UnitStep ownStep = StepOf(own);
  InterfereWithMissile(g(), U(own), ownStep);
  // A missile that is already friendly keeps its target.
  EXPECT_EQ(U(own).Target, far);
}

TEST_F(Weapons, JammedMissilesWanderOnlyWhileTheGameRuns) {
  Spawn(20, 900, 100);
  const int32_t missile = Spawn(148, 300, 300, 0);
  TUnit& u = U(missile);
  g().player.TimedEffects[6].Active = 1;
  UnitStep step = StepOf(missile);
  // While paused, 500 calls change nothing: the target, the thrust and the blasts all stay as they
  // were.
  g().frame.Paused = true;
  for (int i = 0; i < 500; ++i) InterfereWithMissile(g(), u, step);
  EXPECT_EQ(u.Target, 0);
  EXPECT_FLOAT_EQ(u.Thrust, UnitTypes[148].Thrust);
  EXPECT_EQ(w().Blasts.Count(), 0);

  g().frame.Paused = false;
  std::set<int32_t> targets;
  bool stalled = false, restarted = false;
  // The wandering is random, so 3000 calls give enough steps to see a change of target, a stall
  // and a restart.
  for (int i = 0; i < 3000; ++i) {
    InterfereWithMissile(g(), u, step);
    targets.insert(u.Target);
    EXPECT_NE(u.Target, missile) << "never its own target";
    if (u.Thrust == 0) stalled = true;
    if (stalled && u.Thrust > 0) restarted = true;
  }
  EXPECT_GT(targets.size(), 1u);
  EXPECT_TRUE(stalled);
  EXPECT_TRUE(restarted);
  EXPECT_GT(BlastsOfKind(kBlastFireSparkRed), 0);
}

}  // namespace
