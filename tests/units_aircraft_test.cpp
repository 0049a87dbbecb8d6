// Helicopters, fighters and bombers: turning about, pulling up, attack runs,
// the aim sweep, reloading, weapon slots and dropping.
#include <gtest/gtest.h>

#include <cmath>

#include "sim/units/aircraft.h"
#include "sim/units/unit_sprite_kinds.h"
#include "units_test_support.h"
#include "world/unit_types.h"
#include "world/world_math.h"
#include "sim/create_unit.h"

using namespace kelvarn;

namespace {

// The float closest to π/2; level flight to the left uses -kRight.
constexpr float kRight = 1.5707964f;  // heading of level flight to the right

// `Create`, `Run`, `g()`, `w()`, `SlotOf` and `AttachedBlasts` come from the base fixture.
// `w().Units[0]` is the craft, and a `Target` of 0 points at it.
class Aircraft : public kelvarn::testing::UnitsTest {
 protected:
  // A unit of the kind, alive, with no manoeuvre or turn-back due this frame.
  TUnit& Flying(uint8_t kind, TPoint2f pos, float vx, int32_t target = -1) {
    // The heading follows the sign of `vx`. Zero timers and `TimerRate` keep any manoeuvre from
    // falling due, and `FrameGoal == Frame` leaves no turn animation pending.
    TUnit& u = Create(kind, pos, {vx, 0}, vx > 0 ? kRight : -kRight, kCodeEnemyNoTarget);
    u.Target = target;
    u.Timer1 = u.Timer2 = 0;
    u.TimerRate = 0;
    u.FrameGoal = u.Frame;
    return u;
  }
  // Scans positions 1 to `Count()` as the world numbers them.
  int32_t UnitsOfKind(uint8_t kind) const {
    int32_t n = 0;
    for (int32_t p = 1; p <= game_->world.Units.Count(); ++p) n += game_->world.Units.At(p).Kind == kind;
    return n;
  }
  // Runs one frame of `FireWeapon`, with the sight and aim worked out as the aircraft code would;
  // the sight is taken before the aim because `AimRun` needs it.
  void Fire(TUnit& u, const FiringSetup& setup, FlashLine line = FlashLine::AlongNose) {
    const AircraftSight sight = LookAtTarget(g(), u, 440);
    const AircraftAim aim = AimRun(g(), u, sight);
    Run([&](Game& game, TUnit& unit, UnitStep& s) { FireWeapon(game, unit, s, setup, aim, line); }, u);
  }
  // A setup that fires on every due shot, with both the direction and the shot angle level to the
  // right.
  static FiringSetup Always() {
    FiringSetup s;
    s.Fires = true;
    s.Velocity = ShotVelocity::Along;
    s.Direction = kRight;
    s.ShotAngle = kRight;
    return s;
  }
};

// ---------------------------------------------------------------- the helicopter's turn about

TEST_F(Aircraft, AHelicopterPastItsLastTurnFrameFlipsAndTurnsAbout) {
  TUnit& heli = Flying(0, {1000, 200}, 1);
  // 16.8 + 0.4 passes the last turn frame, so the frame wraps to 0, `Facing` flips and 3.14 is
  // added to the heading.
  heli.Frame = 16.8f;
  heli.FrameGoal = 5;
  heli.FrameRate = 0.4f;
  ASSERT_EQ(heli.Facing, 1);
  Run(FlyHelicopter, heli);
  EXPECT_EQ(heli.Frame, 0);
  EXPECT_EQ(heli.Facing, -1);
  EXPECT_FLOAT_EQ(heli.Angle, kRight + 3.14f);
  EXPECT_EQ(heli.WantAngle, heli.Angle);
}

TEST_F(Aircraft, AHelicopterBelowItsFirstTurnFrameFlipsToTheLast) {
  TUnit& heli = Flying(0, {1000, 200}, -1);
  ASSERT_EQ(heli.Facing, -1);
  // 0.2 - 0.4 falls below the first frame, so the frame wraps to 16.9 and the heading becomes
  // -kRight + 3.14.
  heli.Frame = 0.2f;
  heli.FrameGoal = 10;
  heli.FrameRate = -0.4f;
  Run(FlyHelicopter, heli);
  EXPECT_FLOAT_EQ(heli.Frame, 16.9f);
  EXPECT_EQ(heli.Facing, 1);
  EXPECT_FLOAT_EQ(heli.Angle, -kRight + 3.14f);
}

TEST_F(Aircraft, TheTurnAnimationStopsAtItsGoalAndTheRotorTurns) {
  TUnit& heli = Flying(0, {1000, 200}, 1);
  heli.Frame = 7.6f;
  heli.FrameGoal = 8.2f;  // both round to 8
  heli.FrameRate = 0.4f;
  // The frame does not move because frame and goal round alike. The rotor sub-frame goes from 2.5
  // to 3.5, past its third frame, and wraps to 0.
  heli.SubFrame = 2.5f;
  Run(FlyHelicopter, heli);
  EXPECT_FLOAT_EQ(heli.Frame, 7.6f);
  EXPECT_EQ(heli.Facing, 1);
  EXPECT_EQ(heli.SubFrame, 0);  // 3.5 passes the rotor's third frame
}

// ---------------------------------------------------------------- pulling up

TEST_F(Aircraft, PullUpAbortsARunAboveTheFloorOfTheShield) {
  struct Case {
    const char* Why;
    uint8_t Kind;
    float Y, VY;
    float Shield;
    bool PullsUp;
  };
  // Floors are 440 for the helicopter and 420 for the fighter, or 400 whenever the craft has a
  // shield. A falling unit pulls up when its projected drop crosses the floor: 400 + 46 > 440 and
  // 400 + 25.6 > 420.
  const Case cases[] = {
      {"helicopter above its floor", 0, 435, 0, 0, false},
      {"helicopter below its floor", 0, 441, 0, 0, true},
      {"helicopter falling toward it", 0, 400, 3.5f, 0, true},  // 3.5 x 3.5 x 1.5 / 0.4 = 46
      {"helicopter rising", 0, 430, -3.5f, 0, false},
      {"helicopter under the shield's floor", 0, 405, 0, 100, true},
      {"fighter above its floor", 20, 415, 0, 0, false},
      {"fighter below its floor", 20, 421, 0, 0, true},
      {"fighter diving", 20, 400, 1, 0, true},  // 1 x 1.6 x 1.57 / 0.098 = 25.6
      {"fighter under the shield's floor", 20, 405, 0, 100, true},
  };
  for (const Case& c : cases) {
    // The craft's shield is set before each case, because it decides the floor.
    w().Units[0].Shield = c.Shield;
    TUnit& u = Flying(c.Kind, {100, c.Y}, 1, 0);  // the craft lies ahead, within reach
    u.VY = c.VY;
    u.Attacking = 1;
    u.AttackReady = 1;
    u.Thrust = 0.1f;
    u.GoalX = 1100;
    u.Weapon = 1;
    u.Weapons[1].Range = 5000;
    if (c.Kind == 0)
      Run(FlyHelicopter, u);
    else
      Run(FlyFighter, u);
    if (!c.PullsUp) {
      EXPECT_EQ(u.Attacking, 1) << c.Why;
      continue;
    }
    // After a pull-up, the run and its arming are cleared, the manoeuvre clock restarts at 0.025
    // per frame, and thrust returns to the unit type's value.
    const float floor = c.Shield > 0 ? 400 : (c.Kind == 0 ? 440 : 420);
    EXPECT_EQ(u.Attacking, 0) << c.Why;
    EXPECT_EQ(u.AttackReady, 0) << c.Why;
    EXPECT_EQ(u.Timer1, 0) << c.Why;
    EXPECT_FLOAT_EQ(u.TimerRate, 0.025f) << c.Why;
    EXPECT_FLOAT_EQ(u.Thrust, UnitTypes[c.Kind].Thrust) << c.Why;
    // The goal moves 280 from the old `GoalX` (1100) along the heading; it is not measured from
    // the unit's own x.
    EXPECT_FLOAT_EQ(u.GoalX, 1380) << c.Why;  // 280 on, the way it heads
    EXPECT_GE(u.GoalY, 80) << c.Why;
    // The new height lies between 80 and 80 + floor × 0.85 for helicopters or × 0.7 for fighters;
    // with no shield that is below 454 or 374.
    EXPECT_LT(u.GoalY, 80 + floor * (c.Kind == 0 ? 0.85f : 0.7f)) << c.Why;
  }
}

TEST_F(Aircraft, PullUpBreaksOffAManoeuvreOnceAndLeavesTheArmingAlone) {
  // At 450 the helicopter is below its 440 floor while a break-off is under way.
  TUnit& heli = Flying(0, {1000, 450}, -1);
  heli.BreakOff = 1;
  heli.AttackReady = 1;
  heli.GoalX = 900;
  Run(FlyHelicopter, heli);
  EXPECT_EQ(heli.BreakOff, 0);
  EXPECT_EQ(heli.AttackReady, 1);
  // 900 - 280: the shift is taken from `GoalX`, leftward because the unit heads left.
  EXPECT_FLOAT_EQ(heli.GoalX, 620);  // heading left: 280 to the left
  const float goalY = heli.GoalY;
  // A nonzero `Timer1` marks a climb in progress, so a second frame still below the floor starts
  // no new pull-up.
  heli.Timer1 = 0.5f;
  Run(FlyHelicopter, heli);  // still low, but already climbing: nothing new
  EXPECT_EQ(heli.GoalY, goalY);
  EXPECT_EQ(heli.Timer1, 0.5f);
}

TEST_F(Aircraft, ADownedAircraftPullingUpGetsNoThrustBack) {
  TUnit& heli = Flying(0, {1000, 450}, 1);
  heli.Downed = 1;
  // A downed helicopter still clears its break-off when low but keeps zero thrust.
  heli.Thrust = 0;
  Run(FlyHelicopter, heli);
  EXPECT_EQ(heli.BreakOff, 0);
  EXPECT_EQ(heli.Thrust, 0);
}

TEST_F(Aircraft, BombersNeverPullUp) {
  TUnit& bomber = Flying(50, {1000, 480}, 1);
  // Even at 480, far below any floor, the break-off flag is left as set.
  bomber.BreakOff = 1;
  Run(FlyBomber, bomber);
  EXPECT_EQ(bomber.BreakOff, 1);
}

// ---------------------------------------------------------------- starting and ending runs

TEST_F(Aircraft, ARunStartsOnlyAtATargetAheadFartherThan100AndWithinRange) {
  struct Case {
    const char* Why;
    float X, VX;
    bool Ready;
    int32_t Target;
    bool Starts;
  };
  // The craft lies at (400, 300); the fighter's first slot reaches 300.
  w().Units[0].Y = 300;
  // The craft is at (400, 300). In order, the cases are: 250 ahead, 250 ahead while heading left,
  // behind, 350 away beyond range 300, only 70 away, unarmed, and no target.
  const Case cases[] = {
      {"ahead and in range", 150, 1, true, 0, true},
      {"ahead, moving left", 650, -1, true, 0, true},
      {"behind", 650, 1, true, 0, false},
      {"out of range", 50, 1, true, 0, false},
      {"too close", 330, 1, true, 0, false},
      {"not ready", 150, 1, false, 0, false},
      {"without a target", 150, 1, true, -1, false},
  };
  for (const Case& c : cases) {
    TUnit& f = Flying(20, {c.X, 300}, c.VX, c.Target);
    f.Weapons[1].Range = 300;
    f.AttackReady = c.Ready;
    Run(FlyFighter, f);
    EXPECT_EQ(f.Attacking, c.Starts) << c.Why;
    if (!c.Starts) continue;
    // Reload is set to a full period (4 for this fighter) times the factor, so the first shot is
    // due at once.
    EXPECT_FLOAT_EQ(f.Weapons[1].Reload, 4 * g().play.ReloadFactor) << c.Why;  // the first shot does not wait
    EXPECT_GE(std::fabs(f.AimDX), 0) << c.Why;
    EXPECT_LE(std::fabs(f.AimDX), 120) << c.Why;
    // The sweep starts on the near side: at zero or left of the craft when flying right.
    EXPECT_EQ(f.AimDX <= 0, c.VX > 0) << c.Why;  // the sweep starts on the near side
    // The vertical offset is drawn from -36 to -8, and the sweep speed from 2.5 up to but not
    // including 4.5.
    EXPECT_LE(f.AimDY, -8) << c.Why;
    EXPECT_GE(f.AimDY, -36) << c.Why;
    EXPECT_GE(f.AimSweep, 2.5f) << c.Why;
    EXPECT_LT(f.AimSweep, 4.5f) << c.Why;
  }
}

TEST_F(Aircraft, TheRunEndsTooCloseOutOfRangeOrPastTheTargetAndDoesNotArmTheNext) {
  struct Case {
    const char* Why;
    float X, Y, VX;
    bool Ends;
  };
  w().Units[0].Y = 300;
  // "passed" at (550, 300) ends the run, while (490, 150), also right of the craft, does not;
  // passing is not judged on x alone.
  const Case cases[] = {{"in range", 150, 300, 1, false},
                        {"too close", 330, 300, 1, true},
                        {"out of range", 50, 300, 1, true},
                        {"passed", 550, 300, 1, true},
                        {"not yet passed", 490, 150, 1, false}};
  for (const Case& c : cases) {
    TUnit& f = Flying(20, {c.X, c.Y}, c.VX, 0);
    f.Weapons[1].Range = 300;
    f.Attacking = 1;
    f.AttackReady = 1;
    Run(FlyFighter, f);
    EXPECT_EQ(f.Attacking == 0, c.Ends) << c.Why;
    if (!c.Ends) continue;
    EXPECT_EQ(f.AttackReady, 0) << c.Why;
    // Ending a run disarms it and sets `Timer1` to 80, so the next frame starts a manoeuvre.
    EXPECT_EQ(f.Timer1, 80) << c.Why;
    // That manoeuvre begins as a break-off and stays unarmed; only the clock-started kind arms the
    // next run.
    Run(FlyFighter, f);  // the next manoeuvre starts at once, unarmed
    EXPECT_EQ(f.Timer1, 0) << c.Why;
    EXPECT_EQ(f.BreakOff, 1) << c.Why;
    EXPECT_EQ(f.AttackReady, 0) << c.Why;
  }
}

TEST_F(Aircraft, AManoeuvreStartedByTheClockArmsTheNextRun) {
  TUnit& f = Flying(20, {1000, 200}, 1);
  f.AttackReady = 0;
  f.BreakOff = 0;
  // A `Timer1` of 1.1 has passed 1, so the clock starts a new manoeuvre this frame.
  f.Timer1 = 1.1f;
  f.Thrust = 0.45f;
  Run(FlyFighter, f);
  EXPECT_EQ(f.AttackReady, 1);
  EXPECT_EQ(f.BreakOff, 1);
  EXPECT_EQ(f.Timer1, 0);
  // The clock's new rate is drawn as 0.03 plus something from 0.005 up to 0.045.
  EXPECT_GE(f.TimerRate, 0.005f + 0.03f);
  EXPECT_LT(f.TimerRate, 0.045f + 0.03f);
  EXPECT_GE(f.FrameGoal, 21);  // rolled for flying right
  EXPECT_LT(f.FrameGoal, 27);
  EXPECT_EQ(f.Thrust, 0.45f);  // fighters keep their thrust
}

TEST_F(Aircraft, WithoutATargetAnAircraftAimsAtTheOrigin) {
  TUnit& f = Flying(20, {1000, 200}, 1);
  const AircraftSight sight = LookAtTarget(g(), f, 420);
  // With no target, the sight and aim in this test both use the origin: the aim point is (0, 0)
  // and the angle points from (1000, 200) to it.
  EXPECT_EQ(sight.DX, 1500);
  EXPECT_EQ(sight.Dist, 1500);
  const AircraftAim aim = AimRun(g(), f, sight);
  EXPECT_EQ(aim.Point.X, 0);
  EXPECT_EQ(aim.Point.Y, 0);
  EXPECT_FLOAT_EQ(aim.Angle, VectorAngle({-1000, -200}));
}

TEST_F(Aircraft, TheAimLeadsTheTargetByTheShotsFlightAndIsOffsetAtTheCraft) {
  TUnit& target = Create(20, {1300, 200}, {2, 0}, kRight, kCodeFriendNoTarget);
  TUnit& f = Flying(20, {1000, 200}, 1, SlotOf(target));
  f.Weapon = 1;  // plasma 79 at speed 20
  g().play.SpeedFactor = 0.5f;
  AircraftAim aim = AimRun(g(), f, LookAtTarget(g(), f, 420));
  // The distance to the lead point: 1300 + 24 - 1000 = 324.
  const float dist = 1300 + 0.05f * 300 * 0.8f * 2 - 1000;  // to the lead point
  // Lead = target speed 2 × speed factor 0.5 × 324 / shot speed 20 = 16.2, so the aim x is 1316.2.
  EXPECT_NEAR(aim.Point.X, 1300 + 2 * 0.5 * dist / 20, 1e-3);
  EXPECT_FLOAT_EQ(aim.Error, aim.Angle - kRight);

  // A bomb has no speed of its own: the lead time is the distance, at most 28.
  f.Weapons[1].Kind = 131;
  aim = AimRun(g(), f, LookAtTarget(g(), f, 420));
  // Kind 131 is a bomb: its lead time is capped at 28, so the aim x is 1300 + 28.
  EXPECT_NEAR(aim.Point.X, 1300 + 2 * 0.5 * 28, 1e-3);

  TUnit& atCraft = Flying(20, {100, 200}, 1, 0);
  atCraft.AimDX = -50;
  atCraft.AimDY = -20;
  aim = AimRun(g(), atCraft, LookAtTarget(g(), atCraft, 420));
  // Aiming at the craft at (400, 480) adds the sweep offsets: 400 - 50 and 480 - 20.
  EXPECT_FLOAT_EQ(aim.Point.X, 350);
  EXPECT_FLOAT_EQ(aim.Point.Y, 460);
}

// ---------------------------------------------------------------- firing

TEST_F(Aircraft, TheAimSweepsAcrossTheCraftTheWayTheAircraftFliesAndEndsTheRunPast120) {
  TUnit& right = Flying(20, {100, 300}, 1, 0);
  right.Attacking = 1;
  right.AimDX = 110;
  right.AimSweep = 4;
  Fire(right, Always());
  // Each fire moves the sweep 4 in the flight direction: 110, 114, 118, then 122, which passes 120
  // and ends the run.
  EXPECT_FLOAT_EQ(right.AimDX, 114);
  EXPECT_EQ(right.Attacking, 1);
  Fire(right, Always());
  Fire(right, Always());
  EXPECT_FLOAT_EQ(right.AimDX, 122);
  EXPECT_EQ(right.Attacking, 0);

  TUnit& left = Flying(20, {700, 300}, -1, 0);
  left.Attacking = 1;
  left.AimDX = 0;
  left.AimSweep = 3;
  Fire(left, Always());
  // Flying left, the sweep moves -3 per frame.
  EXPECT_FLOAT_EQ(left.AimDX, -3);

  TUnit& atAnother = Flying(20, {700, 300}, -1, SlotOf(right));
  atAnother.Attacking = 1;
  atAnother.AimDX = 0;
  atAnother.AimSweep = 3;
  Fire(atAnother, Always());
  // Only a run at the craft (target 0) sweeps; the offset stays 0 when the target is another unit.
  EXPECT_EQ(atAnother.AimDX, 0);  // only the craft is raked
}

TEST_F(Aircraft, TheFirstShotLeavesAtOnceThenOneEveryPeriodTimesTheReloadFactor) {
  // A period of 4 times a factor of 2.5 gives one shot every 10 frames.
  g().play.ReloadFactor = 2.5f;  // fighter 20 fires plasma 79 every 4: every 10 here
  TUnit& f = Flying(20, {100, 300}, 1, 0);
  f.Weapons[1].Ammo = 50;
  f.Weapons[1].Range = 1000;
  const AircraftSight sight = LookAtTarget(g(), f, 420);
  f.AttackReady = 1;
  // `TryStartRun` loads the reload so that the first `Fire` call shoots.
  TryStartRun(g(), f, sight);
  ASSERT_EQ(f.Attacking, 1);
  std::vector<int> shotFrames;
  for (int frame = 1; frame <= 30; ++frame) {
    const int32_t before = UnitsOfKind(79);
    // Resetting the offset keeps the sweep below 120 for all 30 frames.
    f.AimDX = 0;  // keep the sweep from ending the run
    Fire(f, Always());
    if (UnitsOfKind(79) > before) shotFrames.push_back(frame);
  }
  // Three shots in 30 frames, on frames 1, 11 and 21, use 3 of the 50 rounds.
  EXPECT_EQ(shotFrames, (std::vector<int>{1, 11, 21}));
  EXPECT_EQ(f.Weapons[1].Ammo, 47);
  const TUnit& shot = w().Units.At(w().Units.Count());
  EXPECT_EQ(shot.Target, 0);
  EXPECT_EQ(shot.Friendly, 0);
  // The shot takes the setup's direction (level right) at kind 79's speed of 20, so all of it is
  // in `VX`.
  EXPECT_FLOAT_EQ(shot.VX, 20);  // along the setup's direction at the shot's speed
}

TEST_F(Aircraft, NothingIsFiredWhenTheSetupHoldsFireOrTheAircraftIsDown) {
  TUnit& f = Flying(20, {100, 300}, 1, 0);
  f.Attacking = 1;
  f.Weapons[1].Reload = 100;
  FiringSetup hold = Always();
  hold.Fires = false;
  Fire(f, hold);
  f.Health = 0;
  Fire(f, Always());
  EXPECT_EQ(UnitsOfKind(79), 0);
  // Neither holding fire nor a dead unit fires, and neither counts the reload down.
  EXPECT_EQ(f.Weapons[1].Reload, 100);
}

TEST_F(Aircraft, AnEmptySlotMakesWayForTheOtherAndEndsTheRun) {
  struct Case {
    uint8_t From;
    int32_t AmmoOfOther;
    uint8_t Then;
  };
  // Each case empties the current slot with its last round: the other slot is taken if it has
  // ammo, otherwise slot 0, and the run ends either way.
  const Case cases[] = {{1, 3, 2}, {1, 0, 0}, {2, 5, 1}, {2, 0, 0}};
  for (const Case& c : cases) {
    TUnit& f = Flying(20, {100, 300}, 1, 0);
    f.Attacking = 1;
    f.AimDX = 0;
    f.Weapon = c.From;
    f.Weapons[c.From].Ammo = 1;
    f.Weapons[c.From].Reload = 100;
    f.Weapons[c.From == 1 ? 2 : 1].Ammo = c.AmmoOfOther;
    Fire(f, Always());
    EXPECT_EQ(f.Weapons[c.From].Ammo, 0);
    EXPECT_EQ(f.Weapon, c.Then) << int(c.From) << " " << c.AmmoOfOther;
    EXPECT_EQ(f.Attacking, 0);
  }
}

TEST_F(Aircraft, PlasmaGunsFlashAtTheMuzzleWhileTheyFire) {
  struct Case {
    uint8_t Weapon;
    FlashLine Line;
    uint8_t Sprite;
    int32_t Flashes;
  };
  // The expected flash count and sprite depend on the weapon kind and the flash line; bomb 131
  // makes no flash.
  const Case cases[] = {
      {79, FlashLine::AlongNose, kSpriteHitRedSmall, 8},  {87, FlashLine::FromPod, kSpriteHitRedSmall, 8},
      {88, FlashLine::AlongNose, kSpriteHitRedBig, 8},    {93, FlashLine::FromPod, kSpriteHitRedBig, 5},
      {89, FlashLine::AlongNose, kSpriteHitBlueSmall, 9}, {95, FlashLine::FromPod, kSpriteHitBlueSmall, 9},
      {131, FlashLine::AlongNose, kSpriteHitRedSmall, 0},
  };
  for (const Case& c : cases) {
    TUnit& f = Flying(20, {100, 300}, 1, 0);
    f.Attacking = 1;
    f.AimDX = 0;
    f.Weapons[1].Kind = c.Weapon;
    f.Weapons[1].Ammo = 9;
    Fire(f, Always(), c.Line);
    const int32_t slot = SlotOf(f);
    EXPECT_EQ(AttachedBlasts(c.Sprite, slot), c.Flashes) << int(c.Weapon);
    int32_t all = 0;
    // Counts every hit sprite from `kSpriteHitRedSmall` to `kSpriteHitLight`, so no other sprite
    // may be attached.
    for (uint8_t s = kSpriteHitRedSmall; s <= kSpriteHitLight; ++s) all += AttachedBlasts(s, slot);
    EXPECT_EQ(all, c.Flashes) << int(c.Weapon);
  }
}

TEST_F(Aircraft, GunshipsHoverToAimAlongTheNoseWhileRotorHelicoptersAimTheirPod) {
  // Gunship 11 carries missiles 150 in slot 1; rotor helicopter 0 carries plasma 79.
  struct Case {
    uint8_t Kind;
    uint8_t Weapon;
    float Angle;
    bool Fires;
    float WantLow, WantHigh;  // where the hover clamps the wanted heading
  };
  // The bands are kRight ± 1.0 (0.57 to 2.57) for gunship weapons and kRight ± 0.6 (0.97 to 2.17)
  // for the pod's missiles.
  const Case cases[] = {
      {11, 150, kRight, false, 0.57f, 2.57f},  // aiming steeply down: hovers, holds fire
      {3, 88, kRight, false, 0.57f, 2.57f},    // the gunship's plasma: the same
      {0, 79, kRight, true, kRight, kRight},   // the pod reaches down: fires, does not hover
      {0, 147, kRight, false, 0.97f, 2.17f},   // the pod's missiles hover within the narrower band
  };
  for (const Case& c : cases) {
    // The craft at (400, 480); the helicopter at (350, 100): the aim lies 1.44 below the nose.
    TUnit& h = Flying(c.Kind, {350, 100}, 1, 0);
    h.Angle = h.WantAngle = c.Angle;
    h.Attacking = 1;
    h.AimDX = h.AimDY = 0;
    h.Weapon = 1;
    h.Weapons[1].Kind = c.Weapon;
    h.Weapons[1].Ammo = 5;
    h.Weapons[1].Range = 2000;
    // A large reload makes a shot due this frame, so the test can see whether the unit fires.
    h.Weapons[1].Reload = 1000;
    const int32_t before = UnitsOfKind(c.Weapon);
    Run(FlyHelicopter, h);
    EXPECT_EQ(UnitsOfKind(c.Weapon) > before, c.Fires) << int(c.Kind);
    EXPECT_GE(h.WantAngle, c.WantLow) << int(c.Kind);
    EXPECT_LE(h.WantAngle, c.WantHigh) << int(c.Kind);
    // A hovering unit moves its goal over the aim point and wants the top of its band.
    if (c.WantLow != c.WantHigh) {
      EXPECT_FLOAT_EQ(h.GoalX, 400) << int(c.Kind);  // hovering over the aim point
      EXPECT_FLOAT_EQ(h.WantAngle, c.WantHigh) << int(c.Kind);
    }
  }
}

TEST_F(Aircraft, MinesAndBombsAreDroppedWithTheAircraftsOwnVelocity) {
  // Slot 2 drops bombs 132 without a flash.
  TUnit& h = Flying(1, {300, 300}, 1.5f, 0);  // helicopter 1: plasma 80, then bombs 132
  h.VY = 0.25f;
  h.Attacking = 1;
  h.Weapon = 2;
  h.Weapons[2].Reload = 100;
  h.Weapons[2].Range = 2000;
  Run(FlyHelicopter, h);
  ASSERT_EQ(UnitsOfKind(132), 1);
  const TUnit& bomb = w().Units.At(w().Units.Count());
  EXPECT_FLOAT_EQ(bomb.VX, 1.5f);
  EXPECT_FLOAT_EQ(bomb.VY, 0.25f);
  EXPECT_FLOAT_EQ(bomb.X, 300);
  // The bomb keeps the helicopter's velocity and appears 5 below it.
  EXPECT_FLOAT_EQ(bomb.Y, 305);
}

// ---------------------------------------------------------------- helicopters' manoeuvres

TEST_F(Aircraft, AHelicopterComesRoundWhenItsTargetFliesTheSameWayCloseBelow) {
  // The target is 150 ahead and 150 below, flying the same way, so an overdue `Timer2` makes the
  // helicopter turn back.
  TUnit& target = Create(20, {1150, 350}, {2, 0}, kRight, kCodeFriendNoTarget);
  TUnit& h = Flying(0, {1000, 200}, 1, SlotOf(target));
  h.Weapon = 0;  // unarmed: no run, only the turn-back
  h.Frame = 8;
  h.Timer2 = 2;
  Run(FlyHelicopter, h);
  EXPECT_EQ(h.Timer2, 0);
  EXPECT_GE(h.FrameGoal, 3.5f);
  EXPECT_LT(h.FrameGoal, 12.5f);
  // Whichever way the drawn goal lies, the animation rate is chosen to run the frames past their
  // end.
  EXPECT_FLOAT_EQ(h.FrameRate, h.Frame >= h.FrameGoal ? 0.4f : -0.4f);  // away from the goal: through the end
  EXPECT_FLOAT_EQ(h.GoalX, 750);                                        // 400 behind the target

  // A helicopter flying the other way only has `Timer2` reset; its frame goal stays put.
  TUnit& other = Flying(0, {1000, 200}, -1, SlotOf(target));  // the other way: no turn-back
  other.Timer2 = 2;
  Run(FlyHelicopter, other);
  EXPECT_EQ(other.Timer2, 0);
  EXPECT_EQ(other.FrameGoal, other.Frame);
}

TEST_F(Aircraft, AHelicoptersNewManoeuvreTurnsItAboutWhenItFacesAwayFromItsTarget) {
  TUnit& h = Flying(0, {1000, 200}, 1, 0);  // the craft lies far behind, to the left
  // `Timer1` at 1 is due, so a new manoeuvre starts while the craft lies behind the helicopter.
  h.Timer1 = 1;
  Run(FlyHelicopter, h);
  EXPECT_FLOAT_EQ(h.FrameRate, h.Frame >= h.FrameGoal ? 0.4f : -0.4f);  // reversed: through the end
  // The goal is 400 beyond the craft at x 400, on the far side from the helicopter.
  EXPECT_FLOAT_EQ(h.GoalX, 0);                                          // 400 beyond the craft
  EXPECT_GE(h.WantAngle, 1.57f);                                        // the craft lies below: bank down
  EXPECT_LT(h.WantAngle, 1.57f + 0.6f);
  // The thrust is drawn between 0.08 (0.2 × 0.4) and 0.4.
  EXPECT_GE(h.Thrust, 0.2f * 0.4f);
  EXPECT_LE(h.Thrust, 0.4f);
  // The height goal lies between 80 and 80 + 440 × 0.85 = 454.
  EXPECT_GE(h.GoalY, 80);
  EXPECT_LT(h.GoalY, 80 + 440 * 0.85f);
}

// ---------------------------------------------------------------- bombers

TEST_F(Aircraft, BombersDropWhileInRangeUntilEmpty) {
  TUnit& b = Flying(57, {300, 200}, 1, 0);  // bombs 131, every 5
  b.Weapons[1].Ammo = 2;
  b.Weapons[1].Range = 200;
  Run(FlyBomber, b);
  EXPECT_EQ(b.Attacking, 1);  // 100 from the lead point
  int32_t frames = 0;
  // The 100-frame cap stops the loop even if the run never ends.
  while (b.Attacking && frames < 100) {
    Run(FlyBomber, b);
    ++frames;
  }
  // Two bombs, one every 5 frames, take 10 frames; the empty slot leaves the bomber on weapon 0.
  EXPECT_EQ(frames, 10);  // a bomb every 5
  EXPECT_EQ(UnitsOfKind(131), 2);
  EXPECT_EQ(b.Weapon, 0);
  const TUnit& bomb = w().Units.At(w().Units.Count());
  // Bombs appear 5 below the bomber, level with its heading.
  EXPECT_FLOAT_EQ(bomb.Y, 205);
  EXPECT_FLOAT_EQ(bomb.Angle, kRight);
}

TEST_F(Aircraft, TheCarrierDropsItsBonusEvenWhenShotDown) {
  // Asking for bonus kind 105 with `kCodeCarriedBonus` makes a kind-75 carrier, as the next
  // assertion checks.
  CreateUnit(g(), {350, 200}, {1, 0}, kRight, 105, kCodeCarriedBonus);
  TUnit& carrier = w().Units.At(w().Units.Count());
  ASSERT_EQ(carrier.Kind, 75);
  // Even below zero health, the carrier drops bonus 105 aimed at the craft and then has weapon 0.
  carrier.Health = -5;
  carrier.Attacking = 1;
  carrier.Weapons[1].Reload = 100;
  Run(FlyBomber, carrier);
  ASSERT_EQ(UnitsOfKind(105), 1);
  EXPECT_EQ(w().Units.At(w().Units.Count()).Target, 0);
  EXPECT_EQ(carrier.Weapon, 0);

  TUnit& bomber = Flying(57, {350, 200}, 1, 0);
  bomber.Health = -5;
  bomber.Attacking = 1;
  bomber.Weapons[1].Reload = 100;
  const int32_t ammo = bomber.Weapons[1].Ammo;
  Run(FlyBomber, bomber);
  // A downed bomber's drop still costs one round but makes no bomb unit.
  EXPECT_EQ(UnitsOfKind(131), 0);  // a bomber shot down drops nothing
  EXPECT_EQ(bomber.Weapons[1].Ammo, ammo - 1);
}

TEST_F(Aircraft, StraightMissilesLeaveABomberNoseDown) {
  TUnit& right = Flying(67, {350, 200}, 1, 0);
  TUnit& left = Flying(67, {450, 200}, -1, 0);
  for (TUnit* b : {&right, &left}) {
    b->Attacking = 1;
    b->Weapons[1].Reload = 100;
    Run(FlyBomber, *b);
    // The missile's angle is ±2.8, its sign following the bomber's heading.
    EXPECT_FLOAT_EQ(w().Units.At(w().Units.Count()).Angle, b->Angle > 0 ? 2.8f : -2.8f);
  }
}

TEST_F(Aircraft, ABombersNewManoeuvreBanksAndKeepsItsHeightInBounds) {
  // The two starting goals sit outside the allowed height band, one on each side.
  for (float goalY : {20.0f, 360.0f}) {
    TUnit& b = Flying(50, {1000, 200}, -1);
    b.GoalY = goalY;
    b.Timer1 = 1;
    Run(FlyBomber, b);
    EXPECT_EQ(b.Timer1, 0);
    EXPECT_GE(b.TimerRate, 0.01f);
    EXPECT_LT(b.TimerRate, 0.05f);
    // Facing left, the wanted heading stays within about ±0.26 of -kRight.
    EXPECT_LE(b.WantAngle, -1.31f);  // level, on the side it faces
    EXPECT_GT(b.WantAngle, -1.83f);
    // The height goal is held between 40 and 440 × 0.85 = 374.
    EXPECT_GE(b.GoalY, 40);
    EXPECT_LE(b.GoalY, 440 * 0.85f);
  }
}

}  // namespace
