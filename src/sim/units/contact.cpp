/*
 * Decides what a projectile does to the unit in its Target slot, and applies the player's strike
 * zones to a unit. TestContact first makes a quick distance check, then calls UnitHitsTarget with
 * true and then with false. A blow the shield can hold goes to StrikeShield. Anything else goes to
 * StrikeBody, which takes hit points, shows sparks, delivers any bonus and knocks the craft back.
 * Both strikes set the projectile's Health to kConsumed, so later sub-steps skip it. Slot 0 is
 * treated as the player's craft throughout.
 */
#include "sim/units/contact.h"

#include <algorithm>
#include <cmath>

#include "base/numeric.h"
#include "sim/sound_play.h"
#include "sim/units/blast_sprays.h"
#include "sim/units/bonuses.h"
#include "sim/units/hit_effects.h"
#include "sim/units/spent_health.h"
#include "world/blasts.h"
#include "world/difficulty_tables.h"
#include "world/hit_tests.h"
#include "world/unit_kinds.h"
#include "world/unit_types.h"
#include "world/world_math.h"
#include "sim/create_blast.h"

namespace kelvarn {
namespace {

// Bombs that act where they meet the water and pass through anything they touch.
constexpr bool ActsOnWaterOnly(int32_t kind) {
  return (kind >= 134 && kind <= 136) || kind == 142 || kind == 143 || kind == 145 || kind == 146;
}

constexpr float kFlakFuseDamage = 0.5f;  // a flak shell bursting near, not on, its target
constexpr uint8_t kStruckShieldFlash = 10, kStruckHullFlash = 13;

constexpr Spray kZoneShieldSparks{kBlastFireSparkBlue, 28, 8, 0.2f, -0.1f, 0.8f, 0.8f};
constexpr Spray kZoneHullSparks{kBlastFireSparkRed, 28, 8, 0.2f, -0.1f, 0.8f, 0.8f};

// The clamp keeps the table index within 0..3 whatever the difficulty setting holds.
float PlasmaFactor(const Game& g) {
  return DifficultyTable[static_cast<size_t>(std::clamp(g.settings.Difficulty, 0, 3))].PlasmaFactor;
}

// The hit points a body blow of `u` takes from its target.
float BodyDamage(const Game& g, const TUnit& u, bool direct) {
  const float damage = UnitTypes[u.Kind].Damage;
  // Blows on any unit but the craft scale by SpeedFactor. Flak shells are the exception: they use
  // the difficulty's plasma factor on a direct hit and a flat kFlakFuseDamage otherwise.
  if (u.Target != 0) {
    if (IsFlakShell(u.Kind)) return direct ? F32(damage * PlasmaFactor(g)) : kFlakFuseDamage;
    return F32(damage * g.play.SpeedFactor);
  }
  // Against the craft, the armour's Factor scales the damage. The battleship then takes 0.7 of it
  // and the gunboat double, and PlayerDamageFactor applies last. For example, Damage 10, Factor
  // 0.5, gunboat and PlayerDamageFactor 1 give 10.
  double d = damage * g.player.Equipment(kEquipArmour).Factor;
  switch (GameTypeOf(g.settings.GameMode)) {
    case GameType::Battleship: d *= 0.7; break;
    case GameType::Gunboat: d *= 2; break;
    default: break;
  }
  return F32(d * g.play.PlayerDamageFactor);
}

// Where the sparks of a body blow fly from. On the craft the blow lands a
// little ahead of the projectile and may leave a mark.
HitSpot SpotOfBlow(Game& g, const TUnit& u, const TUnit& t, TPoint2f probe, float dx, float dy) {
  const World& w = g.world;
  // On other units the sparks start at the world's HitPoint, with the offset from the target's
  // centre wrapped in X.
  if (u.Target != 0)
    return {w.HitPoint, TPoint2f{WrapDeltaX(w.HitPoint.X - t.X), F32(w.HitPoint.Y - static_cast<double>(t.Y))}};
  // On the craft the spot lies 8 to 8+s along the projectile's velocity, where s is 0.8 of
  // |VX|+|VY| capped at 18. For example, VX 10 and VY 5 give s 12, so the spot is 8 to 20 ahead.
  const double s = std::min((std::fabs(u.VX) + std::fabs(u.VY)) * 0.8, 18.0);
  const TPoint2f o = PolarVector(F32(g.rng.Random() * s + 8), VectorAngle(TPoint2f{u.VX, u.VY}));
  const HitSpot spot{TPoint2f{probe.X + o.X, probe.Y + o.Y}, TPoint2f{o.X + dx, o.Y + dy}};
  // A damage mark is made only when RandInt(25) returns 1 and the pushed spot still lies on the
  // craft.
  if (g.rng.RandInt(25) == 1 && PointHitsUnit(g.world, g.assets, GameTypeOf(g.settings.GameMode), spot.Origin, 0)) CreateDamage(g, spot.Origin);
  return spot;
}

// Blows from the side push the sailing ships away and turn them; from below
// they lift them.
void KnockBack(Game& g, const TUnit& u, float dx) {
  const GameType type = GameTypeOf(g.settings.GameMode);
  // Only sailing game types are pushed, and bonuses never push.
  if (!Sails(type) || IsBonus(u.Kind)) return;
  TUnit& craft = g.world.Units[0];
  const double push = type == GameType::Gunboat ? 4 : 1;
  // m is 5% of the projectile's damage. Half of it is added to VY for a dry blow and subtracted
  // for a wet one, so blows from the water lift the craft.
  const double m = UnitTypes[u.Kind].Damage * 0.05;
  craft.VY = F32(craft.VY + (u.Wet != 0 ? -m * 0.5 : m * 0.5));
  // The sideways push grows with |dx| and drives the craft away from the side that was struck; the
  // gunboat is pushed four times as hard.
  const double k = std::fabs(dx) * m * 0.02;
  const double side = dx > 0 ? 1 : -1;
  craft.VX = F32(craft.VX - side * push * 0.5 * k);
  // Spin is added only while the craft turns slower than 0.05. Wet blows turn it the other way and
  // twice as hard.
  if (std::fabs(craft.Spin) < 0.05) {
    const double turn = u.Wet != 0 ? -2 * k : k;
    craft.Spin = F32(craft.Spin + side * push * 0.5 * 0.0174 * turn);
  }
}

// The projectile passed the shield and touched the body.
void StrikeBody(Game& g, TUnit& u, TPoint2f probe, float dx, float dy) {
  World& w = g.world;
  const int32_t target = u.Target;
  TUnit& t = w.Units[target];
  const bool direct = w.DirectHit != 0;
  t.Health -= BodyDamage(g, u, direct);
  if (IsFlakShell(u.Kind)) t.HitByPlayer = 1;
  const HitSpot spot = SpotOfBlow(g, u, t, probe, dx, dy);
  DeliverBonus(g, u.Kind, target);
  ShowBodyHit(g, u, target, spot, direct);
  if (target == 0) KnockBack(g, u, dx);
  // kConsumed makes TestContact ignore this projectile in every later sub-step.
  u.Health = kConsumed;
}

// The shield took the blow.
void StrikeShield(Game& g, TUnit& u, float dx, float dy) {
  const int32_t target = u.Target;
  ShowShieldBlow(g, u, target, VectorAngle(TPoint2f{dx, dy}));
  TUnit& t = g.world.Units[target];
  const bool craft = target == 0;
  // On the craft in the battleship game the shield takes 0.7 of the blow. The craft's loss scales
  // by PlayerDamageFactor, other units' loss by SpeedFactor.
  const double share = craft && GameTypeOf(g.settings.GameMode) == GameType::Battleship ? 0.7 : 1;
  const double factor = craft ? g.play.PlayerDamageFactor : g.play.SpeedFactor;
  t.Shield = F32(t.Shield - share * UnitTypes[u.Kind].Damage * factor);
  u.Health = kConsumed;
}

}  // namespace

void TestContact(Game& g, TUnit& u, UnitStep& step, TPoint2f probe) {
  // A negative Target means there is no target, and a projectile already consumed is not tested
  // again.
  if (u.Target < 0 || !(u.Health > kConsumed)) return;
  const TUnit& t = g.world.Units[u.Target];
  const float dx = WrapDeltaX(probe.X - t.X);
  const float dy = F32(static_cast<double>(probe.Y) - t.Y);
  // This quick reject needs the two radii to exceed 0.8 of the summed axis distances. For example,
  // radii 10 and 5 reach a probe up to 18.75 away along one axis.
  if (!(t.Radius + u.Radius > (std::fabs(dy) + std::fabs(dx)) * 0.8)) return;
  if (!UnitHitsTarget(g.world, g.assets, GameTypeOf(g.settings.GameMode), step.Slot, probe, true)) return;

  // The shield is passed when it holds less than one blow's damage, when this projectile has
  // already hit, or when the projectile is a bonus.
  const bool throughShield = t.Shield < UnitTypes[u.Kind].Damage || u.HasHit != 0 || IsBonus(u.Kind);
  if (!throughShield) {
    StrikeShield(g, u, dx, dy);
    return;
  }
  // Water-only bombs stop here without being consumed and without setting HasHit.
  if (ActsOnWaterOnly(u.Kind)) return;
  const bool touched = UnitHitsTarget(g.world, g.assets, GameTypeOf(g.settings.GameMode), step.Slot, probe, false);
  // HasHit is set even if the body test fails, so in later sub-steps the projectile goes straight
  // past the shield.
  u.HasHit = 1;
  if (touched) StrikeBody(g, u, probe, dx, dy);
}

void ApplyStrikeZones(Game& g, TUnit& u, UnitStep& step) {
  const Player& pl = g.player;
  // Each zone is a square reaching HalfSize either way from its centre, with X wrapped.
  for (int32_t z = 0; z < pl.StrikeZoneCount; ++z) {
    const TStrikeZone& zone = pl.StrikeZones[static_cast<size_t>(z)];
    if (!(std::fabs(WrapDeltaX(u.X - zone.X)) < zone.HalfSize && std::fabs(u.Y - zone.Y) < zone.HalfSize)) continue;
    // A shield at least as strong as the zone absorbs all of it, showing a flash on the shield rim
    // in the zone's direction and sparks along the zone's angle.
    if (u.Shield >= zone.Power) {
      const TPoint2f o = PolarVector(F32(u.Radius * 0.85), zone.Angle);
      CreateBlastUnit(g, o, kStruckShieldFlash, step.Slot, 0, TPoint2f{}, 1, true);
      ThrowBlasts(g, g.rng.RandInt(8) + 8, TPoint2f{u.X + o.X, u.Y + o.Y}, kZoneShieldSparks, zone.Angle);
      u.Shield -= zone.Power;
      continue;
    }
    // Both draws are made for every unit, even those that show nothing. The flash lands up to 0.9
    // radius ahead of or behind the centre, turned up to 0.2 either way.
    const double r1 = g.rng.Random(), r2 = g.rng.Random();
    const TPoint2f o = PolarVector(F32(r1 * u.Radius * 1.8 - u.Radius * 0.9), F32(u.Angle + 0.4 * r2 - 0.2));
    if (IsAircraftOrCarrier(u.Kind)) {
      const float rate = F32(0.8 + 0.4 * g.rng.Random());
      CreateBlastUnit(g, o, kStruckHullFlash, step.Slot, 0, TPoint2f{}, rate, true);
      // Hull sparks fly back against the zone, turned by 3.14 from its angle.
      ThrowBlasts(g, g.rng.RandInt(10) + 10, TPoint2f{u.X + o.X, u.Y + o.Y}, kZoneHullSparks, F32(zone.Angle + 3.14));
    }
    u.Health -= zone.Power;
    u.HitByPlayer = 1;
  }
}

void CollectStruckBonus(Game& g, TUnit& u, UnitStep&) {
  // Only the flak battery's game collects, and only bonuses the player has struck.
  if (GameTypeOf(g.settings.GameMode) != GameType::FlakBattery || u.HitByPlayer == 0 || !IsBonus(u.Kind)) return;
  u.Health = 0;
  SoundPlay(g, 1400, "Bonus", u.X);
  CollectBonusByStriking(g, u.Kind);
}

}  // namespace kelvarn
