#include <gtest/gtest.h>

#include <cmath>

#include "combat_test_support.h"
#include "sim/units/floating_bodies.h"
#include "world/surface_effects.h"
#include "world/world_math.h"
#include "sim/create_surface_effects.h"
#include "world/units.h"

using namespace kelvarn;
using kelvarn::testing::CombatTest;

namespace {

class FloatingBodies : public CombatTest {
 protected:
  // One floating step, then the move the unit pass makes after it.
  UnitStep FloatOnce(int32_t slot) {
    UnitStep step = StepOf(slot);
    MoveFloatingBody(g(), U(slot), step);
    TUnit& u = U(slot);
    u.X = WrapX(u.X + g().frame.FrameFactor * g().play.SpeedFactor * u.VX);
    u.Y += g().frame.FrameFactor * g().play.SpeedFactor * u.VY;
    return step;
  }

  // The change of VY of a body at rest in the air, falling at `vy`, in one step.
  float FallChange(int32_t slot, float vy) {
    U(slot).VY = vy;
    UnitStep step = StepOf(slot);
    MoveFloatingBody(g(), U(slot), step);
    return U(slot).VY - vy;
  }

  // A floe whose top lies at y `top` over the columns centre-40..centre+40.
  void FloeAt(int32_t centre, float top) {
    CreateIce(g(), centre, 0, 50);
    TIceFloe& floe = w().IceFloes.At(w().IceFloes.Count());
    floe.HalfWidth = 40;
    floe.Height = 521 - top;
  }

  // Where a canopy of a resting body falling straight down would be drawn.
  TPoint2f CanopyPoint(const TUnit& u, int32_t k, float lean) {
    const TPoint2f h = RotatePoint(u.Hull[static_cast<size_t>(k)].X, u.Hull[static_cast<size_t>(k)].Y, u.Angle);
    const float b = WrapAngle(WrapAngle(VectorAngle(TPoint2f{u.VX, u.VY}) + 3.14f) + lean);
    const TPoint2f rim = PolarVector(static_cast<float>(g().assets.UnitSprites[kParachuteSprite].Radius), b);
    return TPoint2f{u.X + h.X + rim.X, u.Y + h.Y + rim.Y};
  }

  void ZoneAt(TPoint2f p, int32_t halfSize = 1) {
    TStrikeZone& z = g().player.StrikeZones[static_cast<size_t>(g().player.StrikeZoneCount++)];
    z.X = p.X;
    z.Y = p.Y;
    z.HalfSize = halfSize;
    z.Power = 1;
  }
};

// --- Parachutes --------------------------------------------------------------

TEST_F(FloatingBodies, OpenCanopiesBrakeAFallingBonus) {
  const int32_t bonus = Spawn(104, 400, 200, 0);
  U(bonus).SubFrame = 15;  // not open far enough to brake yet
  const float closed = FallChange(bonus, 5);
  U(bonus).SubFrame = 19;
  const float open = FallChange(bonus, 5);
  EXPECT_NEAR(closed, 0.4f, 1e-5f);  // gravity less the air's drag: (0.5 - 0.1) per point
  EXPECT_NEAR(open, -0.6f, 1e-5f);   // two canopies each take 0.4 of the fall speed at their point
}

TEST_F(FloatingBodies, TwoCanopiesLeanApartAndOneCutLeavesTheOther) {
  const int32_t bonus = Spawn(104, 400, 200, 0);
  TUnit& u = U(bonus);
  u.SubFrame = 19;
  u.VY = 2;
  ZoneAt(CanopyPoint(u, 2, 0));  // where an unspread canopy would be: nothing there
  UnitStep step = StepOf(bonus);
  DrawOrCutParachutes(g(), u, step);
  EXPECT_EQ(u.Chute2, 1);
  EXPECT_EQ(u.Chute3, 1);

  g().player.StrikeZoneCount = 0;
  ZoneAt(CanopyPoint(u, 2, 0.28f));  // the canopy at point 2 leans 0.28 to the right
  DrawOrCutParachutes(g(), u, step);
  EXPECT_EQ(u.Chute2, 0);
  EXPECT_EQ(u.Chute3, 1);
  EXPECT_EQ(BlastsOfKind(kBlastParachuteDrop), 10);

  // Left alone, the last canopy no longer leans: the same zone over its
  // unspread place cuts it.
  g().player.StrikeZoneCount = 0;
  ZoneAt(CanopyPoint(u, 3, 0));
  DrawOrCutParachutes(g(), u, step);
  EXPECT_EQ(u.Chute3, 0);
}

TEST_F(FloatingBodies, AStrikeZoneCutsWithoutWrappingTheWorld) {
  const int32_t bonus = Spawn(104, 5, 200, 0);
  TUnit& u = U(bonus);
  u.SubFrame = 19;
  u.VY = 2;
  TPoint2f c = CanopyPoint(u, 2, 0.28f);
  c.X += 3200;  // the same place one world further: not compared with wrapping
  ZoneAt(c);
  UnitStep step = StepOf(bonus);
  DrawOrCutParachutes(g(), u, step);
  EXPECT_EQ(u.Chute2, 1);
}

TEST_F(FloatingBodies, FlakShellsCutCanopiesOnlyInTheGunboatsGame) {
  for (int32_t mode : {2, 3}) {
    g().settings.GameMode = mode;
    const int32_t bomb = Spawn(139, 300.0f * mode, 200, 0);
    TUnit& u = U(bomb);
    u.SubFrame = 19;
    u.VY = 2;
    // The canopy's centre: 0.84 of the picture's size out along its lean.
    const TPoint2f a{u.X + u.Hull[2].X, u.Y + u.Hull[2].Y};
    const float b = WrapAngle(VectorAngle(TPoint2f{0, 2}) + 3.14f);  // a single canopy does not lean
    const TPoint2f centre{a.X + PolarVector(0.84f * 32, b).X, a.Y + PolarVector(0.84f * 32, b).Y};
    const int32_t shell = Spawn(83, centre.X + 5, centre.Y + 5, 0);
    UnitStep step = StepOf(bomb);
    DrawOrCutParachutes(g(), u, step);
    EXPECT_EQ(u.Chute2, mode == 3 ? 0 : 1) << mode;
    EXPECT_EQ(U(shell).Health > 0, mode != 3) << mode;
  }
}

TEST_F(FloatingBodies, AGunboatsShellThatCutsACanopyIsSpentEvenWhenAStrikeZoneCutItToo) {
  g().settings.GameMode = 3;
  const int32_t bomb = Spawn(139, 400, 200, 0);
  TUnit& u = U(bomb);
  u.SubFrame = 19;
  u.VY = 2;
  const TPoint2f a{u.X + u.Hull[2].X, u.Y + u.Hull[2].Y};
  const float b = WrapAngle(VectorAngle(TPoint2f{0, 2}) + 3.14f);
  const TPoint2f centre{a.X + PolarVector(0.84f * 32, b).X, a.Y + PolarVector(0.84f * 32, b).Y};
  const int32_t shell = Spawn(83, centre.X + 5, centre.Y + 5, 0);
  ZoneAt(CanopyPoint(u, 2, 0), 40);  // a burst over the whole canopy
  UnitStep step = StepOf(bomb);
  DrawOrCutParachutes(g(), u, step);
  EXPECT_EQ(u.Chute2, 0);
  EXPECT_EQ(U(shell).Health, 0) << "the shell flew through the lines as well";
  EXPECT_EQ(BlastsOfKind(kBlastParachuteDrop), 10) << "one canopy, one shower of drops";
}

TEST_F(FloatingBodies, CanopiesAreDroppedOnTheWaterAndWhenTheBodyLeaves) {
  const int32_t bonus = Spawn(104, 400, 481, 0);
  UnitStep step = StepOf(bonus);
  DrawOrCutParachutes(g(), U(bonus), step);
  EXPECT_EQ(U(bonus).Chute2 + U(bonus).Chute3, 0);

  const int32_t bomb = Spawn(139, 400, 481, 0);  // the parachute bomb keeps its canopy down to the sea
  UnitStep bombStep = StepOf(bomb);
  DrawOrCutParachutes(g(), U(bomb), bombStep);
  EXPECT_EQ(U(bomb).Chute2, 1);
  bombStep.RemoveUnit = true;
  DrawOrCutParachutes(g(), U(bomb), bombStep);
  EXPECT_EQ(U(bomb).Chute2, 0);
}

// --- The parachute bomb ----------------------------------------------------------

TEST_F(FloatingBodies, TheParachuteBombBrakesTwiceAsHardAndGoesOffAtTheSea) {
  const int32_t bomb = Spawn(139, 400, 200, 0);
  const int32_t mine = Spawn(118, 500, 200, 0);
  U(mine).Chute2 = 1;  // the same canopy on a mine
  U(bomb).SubFrame = U(mine).SubFrame = 19;
  const float free = 0.4f;
  EXPECT_NEAR(free - FallChange(bomb, 5), 2 * (free - FallChange(mine, 5)), 1e-5f);

  TUnit& u = U(bomb);
  u.VY = 3;
  u.Y = kWaterLine - 5;  // its lowest point reaches the water in this step
  const int64_t sounds = SoundCount();
  UnitStep step = StepOf(bomb);
  MoveFloatingBody(g(), u, step);
  EXPECT_EQ(u.Health, 0);
  EXPECT_EQ(u.Wet, 1);
  EXPECT_EQ(TimesPlayed("SplashUnit", sounds), 0);  // it makes no splash of its own
}

// --- In the water ----------------------------------------------------------------

TEST_F(FloatingBodies, TheFirstTouchOfTheWaterSplashesOnce) {
  const int32_t mine = Spawn(118, 400, kWaterLine - 5, 0);
  U(mine).VY = 3;
  const int64_t sounds = SoundCount();
  FloatOnce(mine);
  EXPECT_EQ(U(mine).Wet, 1);
  FloatOnce(mine);
  EXPECT_EQ(TimesPlayed("SplashUnit", sounds), 1);
}

TEST_F(FloatingBodies, TheWaterColumnIsThatOfTheLastHullPoint) {
  const int32_t mine = Spawn(118, 1000.4f, 300, 0);  // hull point 3 at (-9, -9)
  UnitStep step = StepOf(mine, -1);
  MoveFloatingBody(g(), U(mine), step);
  EXPECT_EQ(step.WaterColumn, 991);
}

TEST_F(FloatingBodies, MinesOfKinds124And127SinkWhereOthersFloat) {
  struct Case {
    uint8_t Kind;
    bool Sinks;
  };
  for (const Case c : {Case{118, false}, Case{120, false}, Case{124, true}, Case{127, true}}) {
    const int32_t mine = Spawn(c.Kind, 400, kWaterLine + 12, 0);
    U(mine).Wet = 1;
    for (int i = 0; i < 200; ++i) FloatOnce(mine);
    if (c.Sinks) {
      EXPECT_GT(U(mine).Y, kWaterLine + 40) << int(c.Kind);
    } else {
      EXPECT_NEAR(U(mine).Y, kWaterLine, 8) << int(c.Kind);  // rides a little low, by its buoyancy
    }
    w().Units.SetPos(w().Units.Count());
    DeleteUnit(g().world);
  }
}

TEST_F(FloatingBodies, BobbingBodiesMakeSmallSplashesAtTheSprayInterval) {
  for (uint8_t kind : {118, 124}) {
    const int32_t mine = Spawn(kind, 400, kWaterLine + 12, 0);
    TUnit& u = U(mine);
    u.Wet = 1;
    u.SplashTimer = 10;  // past the interval of graphic detail 2 (4)
    const int32_t foam = w().Foams.Count();
    UnitStep step = StepOf(mine);
    MoveFloatingBody(g(), u, step);
    EXPECT_EQ(w().Foams.Count() - foam, kind == 124 ? 0 : 4) << int(kind);  // one per point in the water
    EXPECT_EQ(u.SplashTimer, 0);
  }
}

TEST_F(FloatingBodies, ATorpedoIsDrivenAlongItsHeadingByItsNose) {
  const int32_t torpedo = Spawn(128, 400, kWaterLine + 20, 0, 1.5707964f);  // heading right, under water
  TUnit& u = U(torpedo);
  u.Wet = 1;
  UnitStep step = StepOf(torpedo);
  MoveFloatingBody(g(), u, step);
  EXPECT_NEAR(u.VX, 0.25f * 2 * 1, 1e-4f);  // two front points push with its thrust 1

  const int32_t dry = Spawn(128, 600, 200, 0, 1.5707964f);
  UnitStep dryStep = StepOf(dry);
  MoveFloatingBody(g(), U(dry), dryStep);
  EXPECT_EQ(U(dry).VX, 0);
}

// --- On the ice ------------------------------------------------------------------

TEST_F(FloatingBodies, AMineDroppedHardOnIceExplodesWhereABonusBounces) {
  FloeAt(400, 490);
  struct Case {
    uint8_t Kind;
    float Speed;
    bool Explodes;
  };
  for (const Case c : {Case{118, 12, true}, Case{118, 5, false}, Case{104, 12, false}}) {
    const int32_t slot = Spawn(c.Kind, 400, 488, 0);
    TUnit& u = U(slot);
    u.Chute2 = u.Chute3 = 0;
    u.VY = c.Speed;
    const float health = u.Health;
    UnitStep step = StepOf(slot);
    MoveFloatingBody(g(), u, step);
    EXPECT_EQ(u.Health == 0, c.Explodes) << int(c.Kind) << " at " << c.Speed;
    if (!c.Explodes) {
      EXPECT_EQ(u.Health, health);
    }
    EXPECT_LT(u.VY, c.Speed) << "the ice pushes back";
  }
}

TEST_F(FloatingBodies, TheIceIsFoundAcrossTheSeamOfTheWorld) {
  FloeAt(3190, 490);
  const int32_t slot = Spawn(118, 15, 488, 0);  // 25 columns to the right of the floe's centre
  TUnit& u = U(slot);
  u.VY = 12;
  UnitStep step = StepOf(slot);
  MoveFloatingBody(g(), u, step);
  EXPECT_EQ(u.Health, 0);
}

TEST_F(FloatingBodies, ScrapingAlongTheIceThrowsChipsOncePerSprayInterval) {
  FloeAt(400, 490);
  const int32_t slot = Spawn(104, 400, 488, 0);
  TUnit& u = U(slot);
  u.VY = 6;
  u.SprayTimer = 10;
  UnitStep step = StepOf(slot);
  MoveFloatingBody(g(), u, step);
  EXPECT_EQ(BlastsOfKind(kBlastIceChip), 5);  // five columns round the first point; the timer is spent
  EXPECT_EQ(u.SprayTimer, 0);
}

}  // namespace
