// The steps every unit shares: timers, targets, water contact, the turn and
// thrust rules, exhaust trails, movement with its contact sub-steps, leaving
// the world, removal and drawing.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "sim/units/movement.h"
#include "sim/units/turn_and_thrust.h"
#include "sim/units/unit_sprite_kinds.h"
#include "sim/units/unit_steps.h"
#include "units_test_support.h"
#include "world/unit_types.h"
#include "world/world_math.h"

using namespace kelvarn;

namespace {

// Fixture for single unit steps: Create puts a unit in the world, and Run calls one step on one
// unit and returns the UnitStep that step filled in, so each test can check the unit's fields and
// the step's report.
class UnitSteps : public kelvarn::testing::UnitsTest {};

// ---------------------------------------------------------------- timers

TEST_F(UnitSteps, TimersRunWithTheFrameAndStopWhenPaused) {
  TUnit& heli = Create(0, {500, 200}, {1, 0}, 1.4f);
  TUnit& bomb = Create(131, {500, 200});
  heli.TimerRate = 0.5f;
  bomb.TimerRate = 0.5f;
  // With the default frame factor each timer advances by its TimerRate, so 0.5 after one call.
  Run(AdvanceTimers, heli);
  Run(AdvanceTimers, bomb);
  EXPECT_FLOAT_EQ(heli.Timer1, 0.5f);
  EXPECT_FLOAT_EQ(heli.Timer2, 0.5f);
  // The bomb is not an aircraft, so its Timer1 stays at 0.
  EXPECT_FLOAT_EQ(bomb.Timer1, 0);  // only aircraft run the behaviour clocks

  // A frame factor of zero, as in a paused frame, must leave every clock as it was, the splash
  // timer included.
  g().frame.FrameFactor = 0;
  const TUnit before = heli;
  Run(AdvanceTimers, heli);
  EXPECT_EQ(heli.Timer1, before.Timer1);
  EXPECT_EQ(heli.SplashTimer, before.SplashTimer);
}

TEST_F(UnitSteps, ParachuteOpensUpToFrameNineteen) {
  TUnit& bonus = Create(105, {500, 100}, {}, 0, 0);
  // The opening below is only reached when both chute flags are set at creation.
  ASSERT_TRUE(bonus.Chute2 && bonus.Chute3);
  g().frame.FrameFactor = 7;
  // Each call adds the frame factor of 7 to SubFrame: 7, then 14.
  Run(AdvanceTimers, bonus);
  Run(AdvanceTimers, bonus);
  EXPECT_FLOAT_EQ(bonus.SubFrame, 14);
  Run(AdvanceTimers, bonus);
  // A third step would reach 21, but SubFrame is held at 19.
  EXPECT_FLOAT_EQ(bonus.SubFrame, 19);
}

TEST_F(UnitSteps, SprayTimerStopsAtHalfTheSprayIntervalPlusOne) {
  TUnit& mine = Create(118, {500, 500});
  g().settings.GraphicLevel = 0;  // interval 8: the timer stops once it reaches 5
  // 4.5 is still below the stop value of 5, so the step adds its 1 and overshoots to 5.5; from
  // then on the timer is past 5 and holds.
  mine.SprayTimer = 4.5f;
  Run(AdvanceTimers, mine);
  EXPECT_FLOAT_EQ(mine.SprayTimer, 5.5f);
  Run(AdvanceTimers, mine);
  EXPECT_FLOAT_EQ(mine.SprayTimer, 5.5f);
}

// ---------------------------------------------------------------- side count and engines

TEST_F(UnitSteps, SidesCountAircraftButNotTheBonusCarrier) {
  // A kind and its creation code, with the enemy count (SideCount[0]) and friend count
  // (SideCount[1]) that this one unit should add.
  struct Case {
    uint8_t Kind;
    int32_t Code;
    int32_t Enemies, Friends;
  };
  const Case cases[] = {
      {0, kCodeEnemyNoTarget, 1, 0}, {74, kCodeFriendNoTarget, 0, 1}, {105, kCodeCarriedBonus, 0, 0}, {79, 0, 0, 0}};
  for (const Case& c : cases) {
    // Both counts are zeroed before each case, so the expected numbers belong to this unit alone
    // even though earlier units stay in the world.
    g().play.SideCount[0] = g().play.SideCount[1] = 0;
    TUnit& u = Create(c.Kind, {500, 200}, {}, 1, c.Code);
    Run(CountSide, u);
    EXPECT_EQ(g().play.SideCount[0], c.Enemies) << int(c.Kind);
    EXPECT_EQ(g().play.SideCount[1], c.Friends) << int(c.Kind);
  }
}

TEST_F(UnitSteps, EnginesAreHeardNowAndThenButNeverWhilePaused) {
  g().settings.SoundOn = true;
  g().frame.Fps = 50;                   // the rate the chance is stated at
  TUnit& heli = Create(0, {400, 200});  // rotor helicopter
  TUnit& fighter = Create(20, {400, 200});
  TUnit& bomber = Create(50, {400, 200});
  const int64_t start = SoundCount();
  // 2500 frames at one chance in 250 give about 10 plays per engine that makes a sound.
  for (int i = 0; i < 2500; ++i) {
    Run(PlayEngineSound, heli);
    Run(PlayEngineSound, fighter);
    Run(PlayEngineSound, bomber);
  }
  int helicopters = 0, fighters = 0;
  for (const SoundCall& c : SoundsSince(start)) {
    // A sound only counts when both its name and its volume match: -200 for the helicopter, -400
    // for the fighter.
    if (std::string(c.Name) == "Helicopter" && c.Volume == -200) ++helicopters;
    if (std::string(c.Name) == "Fighter" && c.Volume == -400) ++fighters;
  }
  // Every sound played is one of these two, which also proves the bomber plays nothing.
  EXPECT_EQ(helicopters + fighters, SoundCount() - start);  // nothing else, and bombers are silent
  EXPECT_GT(helicopters, 2);                                // about 10 each: one frame in 250
  EXPECT_GT(fighters, 2);
  // The upper bound catches an engine heard on every frame or far more often than the stated
  // chance.
  EXPECT_LT(helicopters + fighters, 50);

  // Paused alone silences the engines; FrameFactor is left as it was.
  g().frame.Paused = true;
  const int64_t paused = SoundCount();
  for (int i = 0; i < 2500; ++i) Run(PlayEngineSound, heli);
  EXPECT_EQ(SoundCount(), paused);
}

// ---------------------------------------------------------------- targets

TEST_F(UnitSteps, FlakShellsLookForTheNearestBodyEveryFrame) {
  g().settings.GameMode = 2;
  // The last argument is the target slot it is created with.
  TUnit& shell = Create(83, {1000, 300}, {}, 0, 5);  // its target slot 5 may be long gone
  TUnit& far = Create(131, {1300, 300});
  TUnit& near = Create(20, {1100, 300});
  // The shot lies nearest of all, at 10, yet is passed over.
  Create(79, {1010, 300});  // shots are never chosen
  // Set beforehand so the test can see a fresh choice clear it.
  shell.HasHit = 1;
  Run(ChooseTarget, shell);
  EXPECT_EQ(shell.Target, SlotOf(near));
  EXPECT_EQ(shell.HasHit, 0);
  // Moved 1000 away, the fighter is now farther than the bomb at 300, so the search made again
  // this frame picks the bomb: flak shells do not keep a target.
  near.X = 2000;
  Run(ChooseTarget, shell);
  EXPECT_EQ(shell.Target, SlotOf(far));
}

TEST_F(UnitSteps, FriendsMarkTheTargetTheyChoose) {
  g().settings.GameMode = 0;
  TUnit& friendly = Create(20, {1000, 200}, {}, 1, kCodeFriendNoTarget);
  TUnit& enemy = Create(21, {1200, 200});
  // In game mode 0 the enemy picks the only friend and places no marker.
  Run(ChooseTarget, enemy);
  EXPECT_EQ(enemy.Target, SlotOf(friendly));
  EXPECT_EQ(AttachedBlasts(kSpriteTargetMarker, SlotOf(friendly)), 0);  // enemies mark nothing
  // A friend's choice attaches one target marker to the enemy it picked.
  Run(ChooseTarget, friendly);
  EXPECT_EQ(friendly.Target, SlotOf(enemy));
  EXPECT_EQ(AttachedBlasts(kSpriteTargetMarker, SlotOf(enemy)), 1);
  Run(ChooseTarget, friendly);  // it keeps its target: no new search, no new marker
  EXPECT_EQ(AttachedBlasts(kSpriteTargetMarker, SlotOf(enemy)), 1);
}

TEST_F(UnitSteps, OnlyAircraftAndOrdnanceLookForTargets) {
  g().settings.GameMode = 0;
  Create(20, {1000, 200}, {}, 1, kCodeFriendNoTarget);
  // Slot 0 holds the craft, so slot 1 is the friendly fighter created above; each seeker must
  // settle on it.
  const uint8_t seekers[] = {0, 74, 118, 131, 160};
  const uint8_t others[] = {75, 76, 79, 87, 96, 117};
  for (uint8_t kind : seekers) {
    TUnit& u = Create(kind, {1100, 200});
    u.Target = -1;
    Run(ChooseTarget, u);
    EXPECT_EQ(u.Target, 1) << int(kind);
  }
  for (uint8_t kind : others) {
    TUnit& u = Create(kind, {1100, 200});
    u.Target = -1;
    // Cleared so none of the others is handled as a friend looking for an enemy.
    u.Friendly = 0;
    Run(ChooseTarget, u);
    EXPECT_EQ(u.Target, -1) << int(kind);
  }
}

// ---------------------------------------------------------------- water contact

TEST_F(UnitSteps, PlainBodiesDieWhereTheirEndsDipIntoTheWater) {
  TUnit& bomb = Create(132, {500, 510}, {0, 4}, 0);  // hull points 10 above and below the centre
  // The bomb at x 500 reports column 500 as the column it touches.
  UnitStep s = Run(TouchWater, bomb);
  EXPECT_EQ(bomb.Health, 0);
  EXPECT_EQ(bomb.Wet, 1);
  EXPECT_EQ(s.WaterColumn, 500);

  // Ten higher and moving only 0.5, neither end reaches the water.
  TUnit& high = Create(132, {500, 500}, {0, 0.5f}, 0);
  Run(TouchWater, high);
  EXPECT_GT(high.Health, 0);
  EXPECT_EQ(high.Wet, 0);
}

TEST_F(UnitSteps, OffScreenTheCalmLevelOfTheColumnIsTheSurface) {
  // With the camera at 0, x 2000 is off screen, so the calm WaterLevel of the column sets the
  // surface rather than the drawn surface line.
  g().renderer.CameraLeft = 0;
  for (size_t x = 1980; x <= 2020; ++x) g().sea.WaterLevel[x] = 30;  // the surface at 491 there
  TUnit& low = Create(20, {2000, 485}, {});
  low.Angle = 1.5708f;  // level: the hull points lie fore and aft
  // Level at 485, both hull points stay above the surface at 491.
  Run(TouchWater, low);
  EXPECT_GT(low.Health, 0);
  // At 495 the hull points are below 491 and the fighter dies.
  low.Y = 495;
  Run(TouchWater, low);
  EXPECT_EQ(low.Health, 0);
}

TEST_F(UnitSteps, PlainBodiesFeelTheAirAndFallWithoutThrust) {
  TUnit& bomb = Create(131, {500, 100}, {10, 0});
  ASSERT_EQ(bomb.Thrust, 0);
  // Drag takes 2% off VX (10 to 9.8) and gravity adds 0.5 to VY.
  Run(TouchWater, bomb);
  EXPECT_FLOAT_EQ(bomb.VX, 9.8f);
  EXPECT_FLOAT_EQ(bomb.VY, 0.5f);
  TUnit& shot = Create(79, {500, 100}, {10, 0}, 1.57f, 0);
  Run(TouchWater, shot);
  EXPECT_FLOAT_EQ(shot.VX, 10);  // shots keep their speed
  EXPECT_FLOAT_EQ(shot.VY, 0);
}

// ---------------------------------------------------------------- turn and thrust rules

TEST(TurnAndThrustRules, CornerRowsOfTheTables) {
  // A kind with the turn rule and thrust rule both tables must give it.
  struct Row {
    uint8_t Kind;
    TurnRule Turn;
    ThrustRule Thrust;
  };
  // Rows sit at both ends of each run of kinds that share a rule, so moving any boundary of either
  // table fails a row; 161 and 255 check the kinds past the last run.
  const Row rows[] = {
      {0, TurnRule::TowardWantAngle, ThrustRule::TowardGoal},
      {19, TurnRule::TowardWantAngle, ThrustRule::TowardGoal},
      {20, TurnRule::TowardGoal, ThrustRule::AlongHeading},
      {49, TurnRule::TowardGoal, ThrustRule::AlongHeading},
      {50, TurnRule::TowardWantAngle, ThrustRule::TowardGoal},
      {75, TurnRule::TowardWantAngle, ThrustRule::TowardGoal},
      {76, TurnRule::WreckSpin, ThrustRule::None},
      {77, TurnRule::None, ThrustRule::None},
      {78, TurnRule::None, ThrustRule::None},
      {79, TurnRule::None, ThrustRule::ShotTravel},
      {80, TurnRule::None, ThrustRule::ShotTravel},
      {81, TurnRule::FlakShell, ThrustRule::ShotTravel},
      {86, TurnRule::FlakShell, ThrustRule::ShotTravel},
      {87, TurnRule::None, ThrustRule::ShotTravel},
      {95, TurnRule::None, ThrustRule::ShotTravel},
      {96, TurnRule::None, ThrustRule::None},
      {117, TurnRule::None, ThrustRule::None},
      {118, TurnRule::None, ThrustRule::None},
      {120, TurnRule::None, ThrustRule::None},
      {121, TurnRule::FollowVelocitySide, ThrustRule::None},
      {122, TurnRule::TailLeads, ThrustRule::None},
      {124, TurnRule::TailLeads, ThrustRule::None},
      {125, TurnRule::None, ThrustRule::None},
      {126, TurnRule::None, ThrustRule::None},
      {127, TurnRule::TailLeads, ThrustRule::None},
      {128, TurnRule::FollowVelocitySide, ThrustRule::None},
      {130, TurnRule::FollowVelocitySide, ThrustRule::None},
      {131, TurnRule::NoseLeads, ThrustRule::None},
      {133, TurnRule::NoseLeads, ThrustRule::None},
      {134, TurnRule::None, ThrustRule::None},
      {136, TurnRule::None, ThrustRule::None},
      {137, TurnRule::TailLeads, ThrustRule::None},
      {138, TurnRule::TailLeads, ThrustRule::None},
      {139, TurnRule::None, ThrustRule::None},
      {140, TurnRule::TailLeads, ThrustRule::None},
      {141, TurnRule::TailLeads, ThrustRule::None},
      {142, TurnRule::NoseLeads, ThrustRule::None},
      {143, TurnRule::NoseLeads, ThrustRule::None},
      {144, TurnRule::TailLeads, ThrustRule::None},
      {145, TurnRule::NoseLeads, ThrustRule::None},
      {146, TurnRule::NoseLeads, ThrustRule::None},
      {147, TurnRule::Homing, ThrustRule::AlongHeading},
      {149, TurnRule::Homing, ThrustRule::AlongHeading},
      {150, TurnRule::None, ThrustRule::AlongHeadingAndTravel},
      {151, TurnRule::Homing, ThrustRule::AlongHeading},
      {160, TurnRule::Homing, ThrustRule::AlongHeading},
      {161, TurnRule::None, ThrustRule::None},
      {255, TurnRule::None, ThrustRule::None},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(TurnRuleOf(r.Kind), r.Turn) << int(r.Kind);
    EXPECT_EQ(ThrustRuleOf(r.Kind), r.Thrust) << int(r.Kind);
  }
}

TEST_F(UnitSteps, HelicoptersAndBombersTurnToTheirWantedHeadingAtMostMaxTurn) {
  for (uint8_t kind : {uint8_t{0}, uint8_t{50}, uint8_t{75}}) {
    TUnit& u = Create(kind, {500, 200}, {1, 0}, 1.0f);
    u.WantAngle = 2.0f;
    // WantAngle is 1 away, more than MaxTurn, so the turn is capped at MaxTurn.
    Run(TurnUnit, u);
    EXPECT_FLOAT_EQ(u.Angle, 1.0f + UnitTypes[kind].MaxTurn) << int(kind);
    // When the wanted heading lies within MaxTurn the angle lands on it exactly.
    u.WantAngle = u.Angle + 0.001f;
    Run(TurnUnit, u);
    EXPECT_FLOAT_EQ(u.Angle, u.WantAngle) << int(kind);
  }
}

TEST_F(UnitSteps, FightersTurnToTheirGoalPoint) {
  TUnit& f = Create(20, {500, 200}, {1, 0}, 1.5707964f);
  f.GoalX = 500;
  f.GoalY = 100;  // straight up: heading 0
  // Heading pi/2 turns toward 0 by at most 0.098 in one step.
  Run(TurnUnit, f);
  EXPECT_FLOAT_EQ(f.Angle, 1.5707964f - 0.098f);
  // The world is 3200 wide: from x 500, 3100 is 2600 to the right but only 600 to the left across
  // the seam, and the turn goes the short way.
  f.GoalX = 3100;  // across the world's seam, to the left: heading about -pi/2
  f.GoalY = f.Y;
  // Starting within one turn of -pi/2, the fighter lands on it.
  f.Angle = -1.5f;
  Run(TurnUnit, f);
  EXPECT_NEAR(f.Angle, -1.5707964f, 1e-5);
}

TEST_F(UnitSteps, DownedAircraftTumbleAlongTheirFall) {
  TUnit& f = Create(20, {500, 200}, {3, 4}, 0);
  f.Downed = 1;
  f.GoalX = 500;  // ignored now
  Run(TurnUnit, f);
  // The limit is (|VX| + |VY|) x 0.02 x 0.8 x 0.25 = 7 x 0.028 = 0.028, far less than the gap to
  // the fall's heading, so the full limit is taken.
  const double limit = (3 + 4) * 0.02 * 0.8 * 0.25;
  EXPECT_NEAR(f.Angle, limit, 1e-6);  // toward the fall's heading (about 2.5), by at most the limit
}

TEST_F(UnitSteps, WreckPiecesSpinEverSlower) {
  TUnit& piece = Create(76, {500, 200}, {}, 0, 2);
  piece.Spin = 0.5f;
  piece.Angle = 0;
  // The spin loses 5% (0.5 to 0.475) and the angle advances by the new spin, not the old.
  Run(TurnUnit, piece);
  EXPECT_FLOAT_EQ(piece.Spin, 0.475f);
  EXPECT_FLOAT_EQ(piece.Angle, 0.475f);
}

TEST_F(UnitSteps, FlakShellsFlyAtConstantSpeedBentByGravity) {
  TUnit& shell = Create(81, {500, 300}, {28, 0}, 1.57f, -1);
  // Over 20 steps gravity bends the path while the speed stays 28.
  for (int i = 0; i < 20; ++i) Run(TurnUnit, shell);
  EXPECT_NEAR(std::hypot(shell.VX, shell.VY), 28, 1e-4);
  EXPECT_GT(shell.VY, 0);                                             // bent down
  EXPECT_NEAR(shell.Angle, VectorAngle({shell.VX, shell.VY}), 1e-5);  // nose along the path
}

TEST_F(UnitSteps, BodiesTurnTheirNoseOrTailIntoTheirPath) {
  struct Case {
    uint8_t Kind;
    float Angle;
    float Offset;  // of the heading they turn toward, from the path's heading
  };
  // Nose-leading bombs turn toward the path itself, tail-leading bodies toward its opposite, and
  // the two velocity-side kinds 1.75 to either side of it.
  const Case cases[] = {{131, 1.0f, 0}, {137, 1.0f, -3.14f}, {121, 0.5f, -1.75f}, {128, -0.5f, 1.75f}};
  for (const Case& c : cases) {
    TUnit& u = Create(c.Kind, {500, 200}, {0, 50}, c.Angle);  // falling straight down
    const float want = WrapAngle(VectorAngle({0, 50}) + c.Offset);
    Run(TurnUnit, u);
    EXPECT_NEAR(std::fabs(u.Angle - c.Angle), 0.6, 1e-5) << int(c.Kind);  // by (0 + 50) x 0.06 x 0.8 x 0.25
    // Ten more capped turns of up to 0.6 are enough to settle on the wanted heading in every case.
    for (int i = 0; i < 10; ++i) Run(TurnUnit, u);
    EXPECT_NEAR(WrapAngle(u.Angle - want), 0, 1e-4) << int(c.Kind);
  }
}

TEST_F(UnitSteps, HomingMissilesLeadTheirTargetAndKeepTheirHeadingWithout) {
  TUnit& target = Create(20, {800, 200}, {0, 10}, 1, kCodeFriendNoTarget);
  // The missile is created with the target's slot as its target.
  TUnit& missile = Create(147, {500, 200}, {}, 1.5707964f, SlotOf(target));
  Run(TurnUnit, missile);
  // The lead point lies below the target, so the missile turns right (down).
  EXPECT_FLOAT_EQ(missile.Angle, 1.5707964f + 0.1176f);

  // With no target the homing rule leaves the heading exactly as it was.
  missile.Target = -1;
  const float before = missile.Angle;
  Run(TurnUnit, missile);
  EXPECT_EQ(missile.Angle, before);
}

TEST_F(UnitSteps, MissilesAtThePlayerAimOffByTheirOwnOffset) {
  TUnit& m = Create(147, {0, 480}, {}, 1.5707964f, 0);  // level with the craft, 400 to its left
  m.AimDX = 0;
  m.AimDY = -100;  // but it aims 100 above
  // The missile turns left (up) by the same capped 0.1176 as the homing missile above, because its
  // aim point is the craft moved by AimDX and AimDY.
  Run(TurnUnit, m);
  EXPECT_FLOAT_EQ(m.Angle, 1.5707964f - 0.1176f);
}

TEST_F(UnitSteps, HelicoptersAndBombersArePushedAtTheirGoalWhateverTheirHeading) {
  TUnit& bomber = Create(50, {500, 200}, {}, 1.57f);
  bomber.GoalX = 500;
  bomber.GoalY = 400;  // straight down
  // The push of 0.35 goes straight toward the goal below, although the nose points to the right.
  Run(ThrustUnit, bomber);
  EXPECT_NEAR(bomber.VX, 0, 1e-6);
  EXPECT_FLOAT_EQ(bomber.VY, 0.35f);
}

TEST_F(UnitSteps, FightersArePushedAlongTheirHeadingAndDragged) {
  TUnit& f = Create(20, {500, 200}, {10, 0}, 0);  // heading up while flying right
  // VX loses the 2% drag; the -0.5 on VY is what the thrust leaves along the upward heading.
  Run(ThrustUnit, f);
  EXPECT_FLOAT_EQ(f.VX, 10 - 10 * 0.02f);
  EXPECT_FLOAT_EQ(f.VY, -0.5f);
}

TEST_F(UnitSteps, ShotsAreSpentPastSixteenHundredInTheSameStep) {
  for (uint8_t kind : {uint8_t{79}, uint8_t{95}, uint8_t{150}}) {
    // At 20 a frame each step adds about 16 to Travel: the first step stays under 1600, the second
    // passes it and spends the shot within that same step.
    TUnit& shot = Create(kind, {500, 200}, {20, 0}, 1.5707964f, 0);
    shot.Travel = 1580;
    Run(ThrustUnit, shot);
    EXPECT_GT(shot.Health, 0) << int(kind);  // about 1580 + 16
    Run(ThrustUnit, shot);
    EXPECT_EQ(shot.Health, 0) << int(kind);
  }
  TUnit& bomb = Create(131, {500, 200}, {20, 0});
  bomb.Travel = 1590;
  // A bomb, with no thrust rule, leaves Travel untouched.
  Run(ThrustUnit, bomb);
  EXPECT_EQ(bomb.Travel, 1590);  // bombs have no range
}

TEST_F(UnitSteps, StraightMissilesArePushedThenCountTheirTravelWithTheNewSpeed) {
  TUnit& m = Create(150, {500, 200}, {}, 1.5707964f, 0);
  // The push of 0.8 along heading pi/2 comes first, and Travel then counts the new speed times
  // 0.8, so 0.64.
  Run(ThrustUnit, m);
  EXPECT_FLOAT_EQ(m.VX, 0.8f);
  EXPECT_FLOAT_EQ(m.Travel, 0.8f * 0.8f);
}

// ---------------------------------------------------------------- exhaust trails

TEST_F(UnitSteps, TrailGlowsEveryFrameAndLaysPuffsOnceAQuarterOfTheirSizeHasGathered) {
  // A missile at 3 a frame: 3.6 of trail distance a frame; puffs of size 16
  // need more than 4.
  TUnit& m = Create(148, {500, 200}, {3, 0}, 1.5707964f, 0);
  // Trail kind 1 is the puff blast kind counted below.
  ASSERT_EQ(m.TrailKind, 1);
  // First frame: 3.6 gathered and one flame glow, but no puff, since 3.6 is not above 4.
  UnitStep s = Run(LayExhaustTrail, m);
  EXPECT_FLOAT_EQ(m.TrailDist, 3.6f);
  EXPECT_EQ(FreeBlasts(kBlastMissileFlame), 1);
  EXPECT_EQ(FreeBlasts(1), 0);
  EXPECT_TRUE(s.HasExhaust);
  // Second frame: 7.2 is above 4, so one puff is laid (7.2 / 8 rounds to 1) and TrailDist starts
  // again from 0.
  s = Run(LayExhaustTrail, m);
  EXPECT_EQ(FreeBlasts(kBlastMissileFlame), 2);
  EXPECT_EQ(FreeBlasts(1), 1);  // 7.2 / 8 rounds to 1
  EXPECT_EQ(m.TrailDist, 0);
}

TEST_F(UnitSteps, PuffsAreLaidEvenlyAlongTheMove) {
  TUnit& m = Create(148, {500, 200}, {30, 0}, 1.5707964f, 0);
  m.TailLen = 10;
  const UnitStep s = Run(LayExhaustTrail, m);
  // 36 of distance: four puffs of size 16 (36 / 8 rounds to 4), 7.5 apart,
  // from the exhaust 10 behind the centre to the end of this frame's move.
  std::vector<TPoint2f> puffs = FreeBlastPositions(1);
  // The puffs fall at 497.5, 505, 512.5 and 520.
  ASSERT_EQ(puffs.size(), 4u);
  for (size_t i = 0; i < puffs.size(); ++i) {
    EXPECT_NEAR(puffs[i].X, 490 + 7.5 * (i + 1), 1e-3) << i;
    EXPECT_NEAR(puffs[i].Y, 200, 1e-3) << i;
  }
  // The exhaust point now lies 10 behind the new centre at 530.
  EXPECT_NEAR(s.Exhaust.X, 520, 1e-3);
}

TEST_F(UnitSteps, OnlySmokingAircraftAndMissilesUnderPowerLeaveTrails) {
  TUnit& fighter = Create(20, {500, 200}, {3, 0}, 1);
  TUnit& coasting = Create(158, {500, 200}, {3, 0}, 1, 0);  // ignites later: no thrust yet
  TUnit& bomb = Create(131, {500, 200}, {3, 0});
  // Neither the fighter that is not smoking, the missile not yet under thrust, nor the bomb lays a
  // trail.
  for (TUnit* u : {&fighter, &coasting, &bomb}) EXPECT_FALSE(Run(LayExhaustTrail, *u).HasExhaust);
  // A smoking aircraft trails once a smoke kind is set.
  fighter.Smoking = 1;
  fighter.TrailKind = kBlastSmokeMedium;
  EXPECT_TRUE(Run(LayExhaustTrail, fighter).HasExhaust);
  EXPECT_TRUE(Run(LayExhaustTrail, Create(76, {500, 200}, {3, 0}, 0, 1)).HasExhaust);  // wreck pieces smoke
}

TEST_F(UnitSteps, PausedTrailsNeitherGlowNorPuff) {
  TUnit& m = Create(148, {500, 200}, {30, 0}, 1.5707964f, 0);
  g().frame.Paused = true;
  g().frame.FrameFactor = 0;
  Run(LayExhaustTrail, m);
  // Paused, not even the flame glow is laid.
  EXPECT_EQ(g().world.Blasts.Count(), 0);
}

// ---------------------------------------------------------------- movement

struct Probe {
  int32_t Slot;
  TPoint2f At;
};
// A global, since the hook is a plain function given as a template argument; it is cleared before
// each test and each case.
std::vector<Probe> gProbes;
// Given to MoveUnitTesting as its contact hook, it records where each test is made and does
// nothing else.
void RecordProbe(Game&, TUnit&, UnitStep& step, TPoint2f at) { gProbes.push_back({step.Slot, at}); }

class Movement : public UnitSteps {
 protected:
  Movement() { gProbes.clear(); }
  UnitStep Move(TUnit& u) { return Run(MoveUnitTesting<RecordProbe>, u); }
};

TEST_F(Movement, ContactIsTestedEveryTwelveAndAHalfUnitsOfTravel) {
  struct Case {
    TPoint2f V;
    float FrameFactor;
    size_t SubSteps;
  };
  // The count is round((|VX| + |VY|) x frame factor x 0.08) + 1: for 28, 2.24 rounds to 2 and
  // gives 3; for (20, 20) at factor 0.5, 1.6 gives 3; 300 gives 24 + 1.
  const Case cases[] = {
      {{0, 0}, 1, 1},       // at rest: one test where it stands
      {{6, 0}, 1, 1},       // 0.48 rounds to 0
      {{7, 0}, 1, 2},       // 0.56 rounds to 1
      {{28, 0}, 1, 3},      // a fast shell: 2.24
      {{20, -20}, 1, 4},    // both components count: 3.2
      {{20, 20}, 0.5f, 3},  // 1.6
      {{300, 0}, 1, 25},    // 24 tests along a very long move
  };
  for (const Case& c : cases) {
    gProbes.clear();
    g().frame.FrameFactor = c.FrameFactor;
    TUnit& shot = Create(79, {1000, 200}, c.V, 1, 0);
    Move(shot);
    EXPECT_EQ(gProbes.size(), c.SubSteps) << c.V.X << "," << c.V.Y;
  }
}

TEST_F(Movement, SubStepsAreLaidEvenlyUpToTheNewPositionAndTheSpeedFactorOnlyShortensThem) {
  g().play.SpeedFactor = 0.5f;
  TUnit& shot = Create(79, {3190, 200}, {28, 14}, 1, 0);
  Move(shot);
  // The speed factor halves the move to (14, 7), laid as four steps of (3.5, 1.75).
  ASSERT_EQ(gProbes.size(), 4u);  // (28 + 14) x 0.08 = 3.36: the speed factor does not count
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_NEAR(gProbes[i].At.X, 3190 + 3.5 * (i + 1), 1e-3);  // not wrapped: the test wraps differences
    EXPECT_NEAR(gProbes[i].At.Y, 200 + 1.75 * (i + 1), 1e-3);
  }
  // 3190 + 14 = 3204, which wraps to 4 in the 3200-wide world.
  EXPECT_FLOAT_EQ(shot.X, 4);  // the unit itself wraps
  EXPECT_FLOAT_EQ(shot.Y, 207);
}

TEST_F(Movement, WhoIsTestedForContact) {
  struct Case {
    uint8_t Kind;
    int32_t Target;
    bool Tested;
  };
  // Each case pairs a kind and its target with whether the move makes any contact test; shots with
  // a target are tested, bombs and kind 74 without one are not.
  const Case cases[] = {{0, 0, true},  {20, 3, false}, {75, 0, true},  {74, -1, false},
                        {76, 0, true}, {79, 5, true},  {105, 0, true}, {131, -1, false}};
  for (const Case& c : cases) {
    gProbes.clear();
    TUnit& u = Create(c.Kind, {1000, 200}, {1, 0}, 1);
    u.Target = c.Target;
    Move(u);
    EXPECT_EQ(!gProbes.empty(), c.Tested) << int(c.Kind) << " at " << c.Target;
  }
}

TEST_F(Movement, NothingMovesWhilePaused) {
  g().frame.FrameFactor = 0;
  TUnit& shot = Create(79, {1000, 200}, {28, 3}, 1, 0);
  Move(shot);
  EXPECT_EQ(shot.X, 1000);
  EXPECT_EQ(shot.Y, 200);
  // Even without moving, one test is made where the unit stands.
  ASSERT_EQ(gProbes.size(), 1u);
  EXPECT_EQ(gProbes[0].At.X, 1000);
}

// ---------------------------------------------------------------- leaving the world

TEST_F(UnitSteps, LeavingTheWorldByEachRule) {
  struct Case {
    const char* Why;
    int32_t GameMode;
    uint8_t Kind;
    int32_t Target;
    uint8_t Weapon;
    float X, Y;
    float CraftX, CraftVX;  // the camera's left edge is at 1000, the middle of the screen at 1400
    bool Leaves;
  };
  // Thresholds: leaving below 650 or above -400; an armed attacker after the craft leaves beyond
  // 800 of it (2201 against 1400); in mode 2 a cruiser at speed 6 and 50 ahead of the screen's
  // middle drops attackers 441 behind, not at speed 5; a gunboat in mode 3 needs 90 ahead; unarmed
  // units leave once past 1900.
  const Case cases[] = {
      {"below the bounds", 1, 79, 0, 0, 1400, 651, 1400, 0, true},
      {"at the lower bound", 1, 79, 0, 0, 1400, 650, 1400, 0, false},
      {"above the bounds", 1, 131, -1, 0, 1400, -401, 1400, 0, true},
      {"a shot far from the craft stays", 1, 79, 0, 0, 3000, 200, 1400, 0, false},
      {"an attacker far from the craft", 1, 20, 0, 1, 2201, 200, 1400, 0, true},
      {"an attacker within 800", 1, 20, 0, 1, 2199, 200, 1400, 0, false},
      {"far, but after another unit", 1, 20, 4, 1, 2300, 200, 1400, 0, false},
      {"far in the flak battery", 0, 20, 0, 1, 1850, 200, 1400, 0, false},
      {"behind a cruiser running right", 2, 20, 0, 1, 959, 200, 1450, 6, true},
      {"not far enough behind", 2, 20, 0, 1, 961, 200, 1450, 6, false},
      {"the cruiser too slow", 2, 20, 0, 1, 959, 200, 1450, 5, false},
      {"the cruiser not ahead on screen", 2, 20, 0, 1, 959, 200, 1390, 6, false},
      {"behind a cruiser running left", 2, 20, 0, 1, 1841, 200, 1350, -6, true},
      {"the gunboat runs right but not far enough", 3, 20, 0, 1, 959, 200, 1450, 6, false},
      {"behind a gunboat running right", 3, 20, 0, 1, 959, 200, 1490, 6, true},
      {"behind a gunboat running left", 3, 20, 0, 1, 1841, 200, 1310, -6, true},
      {"unarmed out of view", 1, 50, 4, 0, 1901, 200, 1400, 0, true},
      {"unarmed in view", 1, 50, 4, 0, 1899, 200, 1400, 0, false},
      {"the unarmed carrier", 0, 75, 0, 0, 899, 200, 1400, 0, true},
      {"an unarmed shot stays", 1, 131, 4, 0, 2500, 200, 1400, 0, false},
  };
  for (const Case& c : cases) {
    g().settings.GameMode = c.GameMode;
    // Camera and craft are set anew for each case, since cases move the craft.
    g().renderer.CameraLeft = 1000;
    g().play.CameraX = 1000;
    w().Units[0].X = c.CraftX;
    w().Units[0].VX = c.CraftVX;
    TUnit& u = Create(c.Kind, {c.X, c.Y}, {1, 0}, 1);
    u.Target = c.Target;
    u.Weapon = c.Weapon;
    EXPECT_EQ(Run(LeaveWorld, u).RemoveUnit, c.Leaves) << c.Why;
  }
}

// ---------------------------------------------------------------- removal and drawing

TEST_F(UnitSteps, AnEnemyThatEscapesAliveGoesBackToTheQueue) {
  struct Case {
    const char* Why;
    uint8_t Kind;
    int32_t Code;
    float Health;
    int32_t Returned;
  };
  // Only an enemy still alive and not the carrier goes back to the queue.
  const Case cases[] = {{"an enemy alive", 21, kCodeEnemyNoTarget, 5, 1},
                        {"a friend", 21, kCodeFriendNoTarget, 5, 0},
                        {"a wreck", 21, kCodeEnemyNoTarget, 0, 0},
                        {"the carrier", 75, kCodeEnemyNoTarget, 5, 0}};
  for (const Case& c : cases) {
    g().play.SpawnQueue.fill(0);
    TUnit& u = Create(c.Kind, {500, 200}, {}, 0, c.Code);
    u.Health = c.Health;
    const int32_t count = w().Units.Count();
    // The walk's position is put on this unit's slot, the last one, as during a pass.
    w().Units.SetPos(count);
    UnitStep s;
    s.Slot = SlotOf(u);
    // Set by hand in place of a verdict from LeaveWorld.
    s.RemoveUnit = true;
    RemoveOrDraw(g(), u, s);
    // The unit is removed in every case, whether or not its kind is queued again.
    EXPECT_EQ(w().Units.Count(), count - 1) << c.Why;
    EXPECT_EQ(g().play.SpawnQueue[c.Kind], c.Returned) << c.Why;
  }
}

TEST_F(UnitSteps, FriendsAreMarkedEachFrameButNotWhilePaused) {
  TUnit& friendly = Create(20, {500, 200}, {}, 1, kCodeFriendNoTarget);
  TUnit& enemy = Create(20, {600, 200}, {}, 1);
  // Both are drawn; only the friend gets a marker, at its own x of 500.
  Run(RemoveOrDraw, friendly);
  Run(RemoveOrDraw, enemy);
  const std::vector<TPoint2f> marks = FreeBlastPositions(kBlastFriendMarker);
  ASSERT_EQ(marks.size(), 1u);
  EXPECT_EQ(marks[0].X, 500);
  g().frame.Paused = true;
  // While paused the friend is drawn but no new marker is laid.
  Run(RemoveOrDraw, friendly);
  EXPECT_EQ(FreeBlasts(kBlastFriendMarker), 1);
}

TEST_F(UnitSteps, TheFrameDrawnBySpriteKind) {
  struct Case {
    uint8_t Kind;  // its sprite kind in the comment
    float Frame, SubFrame;
    int32_t Drawn;
  };
  // Frame and SubFrame are cut to whole numbers: for kind 0, turn frame 16 x 3 + rotor frame 2 =
  // 50; for kind 126, 4.5 gives 4.
  const Case cases[] = {
      {0, 16.9f, 2.9f, 50},  // 18: turn frame x 3 + rotor frame
      {3, 12.7f, 2.9f, 12},  // 21: the gunship shows its turn frame
      {20, 31.9f, 0, 31},    // 24: the roll frame
      {50, 7.6f, 0, 7},      // 33: the bank frame
      {76, 2, 0, 2},         // 9: the wreck piece's picture
      {79, 3, 0, 0},         // 35: shots have one picture
      {93, 12, 0, 12},       // 49: animated plasma
      {96, 5, 0, 0},         // 52
      {126, 4.5f, 0, 4},     // 64: an animated mine
      {128, 4, 0, 0},        // 66
      {159, 9, 0, 9},        // 97
      {160, 9, 0, 9},        // 98
  };
  for (const Case& c : cases) {
    TUnit u;
    u.Kind = c.Kind;
    u.Frame = c.Frame;
    u.SubFrame = c.SubFrame;
    EXPECT_EQ(UnitDrawFrame(u), c.Drawn) << int(c.Kind);
  }
  // A unit whose kind has no unit picture gets -1.
  TUnit none;
  none.Kind = 77;  // sprite kind 0: not a unit's picture
  EXPECT_EQ(UnitDrawFrame(none), -1);
}

// ---------------------------------------------------------------- the electric field

TEST_F(UnitSteps, TheElectricFieldDestroysWhatIsWetNearTheCraft) {
  // Two mines wet at the surface at different distances, and a dry one above the water.
  TUnit& nearWet = Create(118, {650, 515});
  TUnit& farWet = Create(118, {750, 515});
  TUnit& nearDry = Create(118, {600, 400});
  nearWet.Wet = farWet.Wet = 1;
  for (TUnit* u : {&nearWet, &farWet, &nearDry}) Run(ApplyElectricField, *u);
  // With the field off, even the near wet mine is left whole.
  EXPECT_GT(nearWet.Health, 0);  // the field is off
  // Timed effect 1 switches the field on; only the near wet mine is destroyed.
  g().player.TimedEffects[1].Active = 1;
  for (TUnit* u : {&nearWet, &farWet, &nearDry}) Run(ApplyElectricField, *u);
  EXPECT_EQ(nearWet.Health, 0);
  EXPECT_GT(farWet.Health, 0);
  EXPECT_GT(nearDry.Health, 0);
}

}  // namespace
