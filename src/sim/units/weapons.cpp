#include "sim/units/weapons.h"

#include <cmath>
#include <cstdlib>

#include "base/numeric.h"
#include "sim/units/blast_sprays.h"
#include "sim/units/calm_sea.h"
#include "sim/units/spent_health.h"
#include "sim/units/water_shock.h"
#include "world/blasts.h"
#include "world/hit_tests.h"
#include "sim/sea_blasts.h"
#include "world/surface_effects.h"
#include "world/unit_kinds.h"
#include "world/unit_types.h"
#include "world/units.h"
#include "world/world_math.h"
#include "sim/create_blast.h"
#include "sim/create_unit.h"
#include "sim/create_surface_effects.h"

namespace kelvarn {
namespace {

constexpr int32_t kMissilesWander = 6, kMissilesChangeSides = 7;  // timed effects
constexpr uint8_t kTargetMarker = 8;
constexpr int32_t kAnimationFrames = 25;

constexpr Spray kJammingSparks{kBlastFireSparkRed, 28, 5, 0.2f, -0.1f, 0.8f, 0.8f};

// The target marker: the player sees what a missile on its side is after.
void MarkTarget(Game& g, int32_t target) {
  CreateBlastUnit(g, TPoint2f{}, kTargetMarker, target, 0, TPoint2f{}, 0.5f, true);
}

// What a weapon knows about its target this frame.
struct WeaponAim {
  bool HasTarget = false;
  TUnit* Target = nullptr;
  float DX = 0;  // the target's x relative to the weapon, wrapped
};

WeaponAim AimOf(Game& g, const TUnit& u) {
  WeaponAim a;
  if (u.Target < 0) return a;
  a.HasTarget = true;
  a.Target = &g.world.Units[u.Target];
  a.DX = WrapDeltaX(a.Target->X - u.X);
  return a;
}

bool Within(const WeaponAim& a, float reach) { return a.HasTarget && std::fabs(a.DX) < reach; }

// One unit the weapon breaks into, after the weapon's target and on its side.
// A weapon that lost its target hands its side on by the codes of a unit
// without one, so a friend's bomb never breaks into enemies.
void SplitInto(Game& g, const TUnit& u, TPoint2f at, TPoint2f vel, uint8_t kind, float angle) {
  const int32_t code = u.Target >= 0 ? u.Target : (u.Friendly != 0 ? kCodeFriendNoTarget : kCodeEnemyNoTarget);
  CreateUnit(g, at, vel, angle, kind, code);
}

void SplitHere(Game& g, const TUnit& u, TPoint2f vel, uint8_t kind, float angle) {
  SplitInto(g, u, TPoint2f{u.X, u.Y}, vel, kind, angle);
}

float TowardSide(const WeaponAim& a, float rightward, float leftward) { return a.DX > 0 ? rightward : leftward; }

// --- Mines -----------------------------------------------------------------

void TorpedoMine(Game& g, TUnit& u, UnitStep& step, const WeaponAim& a) {
  if (u.Wet == 0 || !Within(a, 240)) return;
  const float heading = TowardSide(a, 1.0466666f, -1.0466666f);
  SplitHere(g, u, PolarVector(4, heading), 129, TowardSide(a, 1, -1));
  step.RemoveUnit = true;
}

void MissileMine(Game& g, TUnit& u, UnitStep& step, const WeaponAim& a, float surface, int32_t missiles) {
  if (u.Wet == 0 || !Within(a, 300)) return;
  const double side = TowardSide(a, 1.2f, -1.2f);
  for (int32_t i = 1; i <= missiles; ++i) {
    const float angle = F32((i - 1 - missiles * 0.5) * 0.26166666 + side);
    SplitInto(g, u, TPoint2f{WrapX(static_cast<float>(u.X + i - 2)), surface - 5}, PolarVector(2.5f, angle), 147,
              angle);
  }
  step.RemoveUnit = true;
}

void SinkingMissileMine(Game& g, TUnit& u, UnitStep& step, const WeaponAim& a, float surface) {
  if (u.Wet == 0 || !Within(a, 300)) return;
  // Launched to the left it leans further over than to the right.
  const TPoint2f vel = PolarVector(4, TowardSide(a, 1.2f, -1.2f));
  SplitInto(g, u, TPoint2f{WrapX(u.X + 2), surface - 5}, vel, 148, TowardSide(a, 1.2f, -1.5f));
  CreateSeaBlast(g, static_cast<int32_t>(Round(u.X)), kSeaBlastWake, 5);
  step.RemoveUnit = true;
}

void MineCluster(Game& g, TUnit& u, UnitStep& step, const WeaponAim& a) {
  if (u.Wet == 0 || !Within(a, 300)) return;
  for (int32_t i = 0; i <= 3; ++i) {
    const float angle = F32((i - 1) * 0.26166666);
    SplitHere(g, u, PolarVector(5, angle), 118, angle);
  }
  step.RemoveUnit = true;
}

// Lies under the surface until a target passes, then leaps at it; it comes
// out of the water dry, so it can leap again once it has fallen back in.
void JumpingMine(Game& g, TUnit& u, const WeaponAim& a, float surface) {
  if (u.Wet == 0 || !a.HasTarget) return;
  u.Frame = 0;
  if (!(u.Y - surface > 1) || !Within(a, 300)) return;
  u.VY -= 7;
  u.VX += TowardSide(a, 5, -5);
  u.Angle = TowardSide(a, 0.785f, -0.785f);
  u.Y = surface - 5;
  CreateSeaBlast(g, static_cast<int32_t>(Round(u.X)), kSeaBlastWake, 5);
  u.Frame = 1;
  u.Wet = 0;
}

// --- Bombs -----------------------------------------------------------------

// A carpet of burning fuel drifting apart from the impact.
void FireBomb(Game& g, TUnit& u, UnitStep& step) {
  if (u.Wet == 0) return;
  static constexpr uint8_t kSparks[3] = {kSeaBlastFireRed, kSeaBlastFireGreen, kSeaBlastFireBlue};
  static constexpr uint8_t kColours[3] = {0, 2, 1};
  const int32_t i = u.Kind - 134;
  CreateSeaBlast(g, static_cast<int32_t>(Round(u.X)), kSparks[i], 5);
  const int32_t n = g.rng.RandInt(40) + 20;
  const auto fuel = static_cast<float>(g.rng.RandInt(100) + 20);
  for (int32_t k = -n; k <= n; ++k)
    CreateFire(g, kColours[i], u.X, F32(k / 10.0), F32((std::abs(k) + 15) / 25.0), fuel);
  step.RemoveUnit = true;
}

// Cluster bombs open somewhere in a band of heights, drawn afresh each frame.
bool OpensAt(Game& g, const TUnit& u, int32_t top) { return u.Y > static_cast<float>(top + g.rng.RandInt(100)); }

void ClusterOfTwo(Game& g, TUnit& u, UnitStep& step) {
  if (!OpensAt(g, u, 250)) return;
  const float vy = F32(u.VY * 0.25);
  SplitHere(g, u, TPoint2f{u.VX - 2, vy}, 131, -1.57f);
  SplitHere(g, u, TPoint2f{u.VX + 2, vy}, 131, 1.57f);
  step.RemoveUnit = true;
}

void ClusterOfFour(Game& g, TUnit& u, UnitStep& step) {
  if (!OpensAt(g, u, 250)) return;
  const float vy = F32(u.VY * 0.25);
  static constexpr float kSpreads[4] = {-2, -0.8f, 0.8f, 2};
  for (float s : kSpreads) SplitHere(g, u, TPoint2f{u.VX + s, vy}, 131, s < 0 ? -1.57f : 1.57f);
  step.RemoveUnit = true;
}

void ShrapnelBomb(Game& g, TUnit& u, UnitStep& step) {
  if (!OpensAt(g, u, 280)) return;
  const float speed = UnitTypes[80].Thrust;
  for (int32_t i = 0; i < 10; ++i) {
    const float a = WrapAngle(F32(2.74 + 0.8 * g.rng.Random()));  // a cone pointing down
    SplitHere(g, u, PolarVector(speed, a), 80, a);
  }
  step.RemoveUnit = true;
}

void SkimmingPair(Game& g, TUnit& u, UnitStep& step) {
  if (!OpensAt(g, u, 380)) return;
  SplitHere(g, u, TPoint2f{-10, 0}, 132, -1.57f);
  SplitHere(g, u, TPoint2f{10, 0}, 132, 1.57f);
  step.RemoveUnit = true;
}

// Eight waves running outward from the impact.
void WaveBomb(Game& g, TUnit& u) {
  if (u.Wet == 0) return;
  for (int32_t i = -4; i <= -1; ++i) CreateWawe(g, 1, 0, WrapX(F32(u.X - (5.0 * i + 20))), F32(2 * i), 10);
  for (int32_t i = 1; i <= 4; ++i) CreateWawe(g, 1, 0, WrapX(F32(u.X + 20 - 5.0 * i)), F32(2 * i), 10);
  u.Health = 0;
}

// The shock through the water throws the target away and rocks the craft.
void ShockBomb(Game& g, TUnit& u, const WeaponAim& a) {
  if (u.Wet == 0 || !a.HasTarget) return;
  SendShock(g, *a.Target, a.DX, 8);
  u.Health = 0;
}

void BouncingBomb(Game& g, TUnit& u, const WeaponAim& a, float surface) {
  if (u.Wet == 0 || !a.HasTarget) return;
  SplitInto(g, u, TPoint2f{u.X, surface - 10}, TPoint2f{TowardSide(a, 10, -10), -6}, 132, TowardSide(a, 1, -1));
  u.Health = 0;
}

void IceBomb(Game& g, TUnit& u, UnitStep& step) {
  if (u.Wet == 0) return;
  CreateIce(g, step.WaterColumn, 0, 50);  // a floe that starts as a point and spreads
  step.RemoveUnit = true;
}

void AlgaeBomb(Game& g, TUnit& u, UnitStep& step) {
  if (u.Wet == 0) return;
  const int32_t n = g.rng.RandInt(80) + 20;
  for (int32_t i = -n; i <= n; ++i) {
    const auto amount = static_cast<float>(g.rng.RandInt(80) + 20);
    CreateAlgae(g, 5, F32(i / 8.0), u.X, amount);
  }
  step.RemoveUnit = true;
}

// --- Missiles --------------------------------------------------------------

// How far the target is from the exhaust point the trail reached this frame;
// a missile that laid no trail (jammed without thrust) measures from its centre.
float DistanceFromExhaust(const TUnit& u, const UnitStep& step, const WeaponAim& a) {
  const TPoint2f e = step.HasExhaust ? step.Exhaust : TPoint2f{u.X, u.Y};
  return RoughDistance(a.Target->X, a.Target->Y, e.X, e.Y);
}

float DirectionToTarget(const TUnit& u, const WeaponAim& a) {
  return VectorAngle(TPoint2f{a.DX, F32(static_cast<double>(a.Target->Y) - u.Y)});
}

bool Ahead(const TUnit& u, const WeaponAim& a) { return std::fabs(WrapAngle(F32(u.Angle - DirectionToTarget(u, a)))) < 0.4f; }

// Splits into small missiles fanned out across the heading.
void MultiWarhead(Game& g, TUnit& u, UnitStep& step, const WeaponAim& a) {
  if (!a.HasTarget || !(DistanceFromExhaust(u, step, a) < 280)) return;
  const float h = u.Angle;
  const float left = F32(h + 1.17), right = F32(h - 1.17);
  if (u.Kind == 151) {
    SplitHere(g, u, PolarVector(2, left), 147, h);
    SplitHere(g, u, PolarVector(2, right), 147, h);
  } else {
    SplitHere(g, u, PolarVector(2, left), 147, h);
    SplitHere(g, u, PolarVector(1, left), 147, h);
    if (u.Kind == 153) SplitHere(g, u, TPoint2f{}, 148, h);
    SplitHere(g, u, PolarVector(1, right), 147, h);
    SplitHere(g, u, PolarVector(2, right), 147, h);
  }
  step.RemoveUnit = true;
}

void PlasmaWarhead(Game& g, TUnit& u, UnitStep& step, const WeaponAim& a) {
  if (!a.HasTarget || !(DistanceFromExhaust(u, step, a) < 280) || !Ahead(u, a)) return;
  const float h = u.Angle;
  if (u.Kind == 154) {
    SplitHere(g, u, PolarVector(15, h), 90, h);
  } else {
    SplitHere(g, u, PolarVector(15, F32(h + 0.0872)), 91, h);
    SplitHere(g, u, PolarVector(15, h), 91, h);
    SplitHere(g, u, PolarVector(15, F32(h - 0.0872)), 91, h);
  }
  step.RemoveUnit = true;
}

void JinkingMissile(Game& g, TUnit& u) {
  u.Timer1 = F32(u.Timer1 + g.frame.FrameFactor * 0.04);
  if (!(u.Timer1 > 0.5f)) return;
  u.Timer1 = 0;
  const double side = g.rng.RandInt(2) == 1 ? 1.57 : -1.57;
  const TPoint2f kick = PolarVector(F32(2.5 + 2.5 * g.rng.Random()), F32(u.Angle + side));
  u.VX += kick.X;
  u.VY += kick.Y;
}

void ShrapnelMissile(Game& g, TUnit& u, UnitStep& step, const WeaponAim& a) {
  if (!a.HasTarget || !(DistanceFromExhaust(u, step, a) < 200) || !Ahead(u, a)) return;
  const float b = DirectionToTarget(u, a);
  const float speed = UnitTypes[80].Thrust;
  for (int32_t i = 0; i < 10; ++i) {
    const float angle = WrapAngle(F32(b + 0.8 * g.rng.Random() - 0.4));
    SplitHere(g, u, PolarVector(speed, angle), 80, angle);
  }
  step.RemoveUnit = true;
}

// Dropped without thrust; ignites low over the water.
void DroppedTorpedoMissile(TUnit& u) {
  if (u.Thrust != 0 || !(u.Y > 420)) return;
  const TPoint2f shove = PolarVector(8, u.Angle);
  u.VX = F32(shove.X + 0.2 * u.VX);
  u.VY = F32(shove.Y + 0.2 * u.VY);
  u.Thrust = UnitTypes[u.Kind].Thrust;
}

// Counts its light up to the last frame, then flies.
void DelayedMissile(Game& g, TUnit& u) {
  if (u.Frame < kAnimationFrames - 1) {
    u.Frame += g.frame.FrameFactor;
    return;
  }
  if (u.Frame >= kAnimationFrames) u.Frame = kAnimationFrames - 1;
  u.Thrust = UnitTypes[u.Kind].Thrust;
}

void Animate(Game& g, TUnit& u) {
  u.Frame += g.frame.FrameFactor;
  if (u.Frame >= kAnimationFrames) u.Frame = 0;
}

// Enemy missiles wander: new targets, engines failing and catching again.
void Wander(Game& g, TUnit& u, const UnitStep& step) {
  Rng& rng = g.rng;
  if (rng.RandInt(20) == 1) {
    const int32_t pick = rng.RandInt(g.world.Units.Count() + 1);  // a slot, live or not
    if (pick != step.Slot) u.Target = pick;
    if (u.Target >= 0 && g.world.Units[u.Target].Friendly == 0) MarkTarget(g, u.Target);
  }
  if (rng.RandInt(10) == 1 && u.Thrust == 0) u.Thrust = F32(0.1 + 0.7 * rng.Random());
  if (rng.RandInt(50) == 1) u.Thrust = 0;
  if (rng.RandInt(50) == 1) u.Thrust = u.Thrust <= 0.4f ? F32(0.5 + 0.3 * rng.Random()) : F32(0.1 + 0.3 * rng.Random());
  if (rng.RandInt(10) == 1) {
    const int32_t sparks = rng.RandInt(5) + 5;
    const float g0 = F32(6.28 * rng.Random() - 3.14);
    const TPoint2f nose = PolarVector(F32(0.85 * u.Radius), u.Angle);
    ThrowBlasts(g, sparks, TPoint2f{u.X + nose.X, u.Y + nose.Y}, kJammingSparks, g0);
  }
}

}  // namespace

void InterfereWithMissile(Game& g, TUnit& u, UnitStep& step) {
  if (!IsMissile(u.Kind)) return;
  const auto& effects = g.player.TimedEffects;
  if (effects[kMissilesWander].Active != 0 && !g.frame.Paused) Wander(g, u, step);
  if (effects[kMissilesChangeSides].Active != 0 && u.Friendly == 0) {
    u.Friendly = 1;
    u.Target = FindNearestTarget(g.world, GameTypeOf(g.settings.GameMode), step.Slot, kTargetAircraft);
    if (u.Target >= 0) MarkTarget(g, u.Target);
  }
}

void TriggerWeapon(Game& g, TUnit& u, UnitStep& step) {
  const WeaponAim a = AimOf(g, u);
  const float surface = CalmSurfaceY(g, step.WaterColumn);
  switch (u.Kind) {
    case 93:
    case 94:
    case 95:
    case 126:
    case 159: Animate(g, u); break;
    case 121: TorpedoMine(g, u, step, a); break;
    case 122: MissileMine(g, u, step, a, surface, 2); break;
    case 123: MissileMine(g, u, step, a, surface, 4); break;
    case 124: SinkingMissileMine(g, u, step, a, surface); break;
    case 125: MineCluster(g, u, step, a); break;
    case 127: JumpingMine(g, u, a, surface); break;
    case 134:
    case 135:
    case 136: FireBomb(g, u, step); break;
    case 137: ClusterOfTwo(g, u, step); break;
    case 138: ClusterOfFour(g, u, step); break;
    case 140: ShrapnelBomb(g, u, step); break;
    case 141: SkimmingPair(g, u, step); break;
    case 142: WaveBomb(g, u); break;
    case 143: ShockBomb(g, u, a); break;
    case 144: BouncingBomb(g, u, a, surface); break;
    case 145: IceBomb(g, u, step); break;
    case 146: AlgaeBomb(g, u, step); break;
    case 151:
    case 152:
    case 153: MultiWarhead(g, u, step, a); break;
    case 154:
    case 155: PlasmaWarhead(g, u, step, a); break;
    case 156: JinkingMissile(g, u); break;
    case 157: ShrapnelMissile(g, u, step, a); break;
    case 158: DroppedTorpedoMissile(u); break;
    case 160: DelayedMissile(g, u); break;
    default: break;
  }
}

void AgeWeapon(Game& g, TUnit& u, UnitStep&) {
  const Family family = FamilyOf(u.Kind);
  const bool floats = family == Family::Bonus || family == Family::Mine || family == Family::Torpedo;
  if ((floats && u.Wet != 0) || family == Family::Missile) u.LifeTime = F32(u.LifeTime + g.frame.FrameFactor * 0.04);
  // The flak battery's sea swallows mines and torpedoes four times sooner.
  const double sooner = GameTypeOf(g.settings.GameMode) == GameType::FlakBattery ? 0.25 : 1;
  double limit = 0;
  switch (family) {
    case Family::Bonus: limit = 5; break;
    case Family::Mine: limit = 25 * sooner; break;
    case Family::Torpedo: limit = 35 * sooner; break;
    case Family::Missile: limit = 20; break;
    default: return;  // bombs fall until they strike
  }
  // A weapon spent this frame (struck, consumed) is not timed out on top.
  if (u.LifeTime > limit && u.Health > 0) u.Health = kTimedOut;
}

}  // namespace kelvarn
