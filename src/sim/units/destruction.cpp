#include "sim/units/destruction.h"

#include "base/numeric.h"
#include "sim/sound_play.h"
#include "sim/units/explosions.h"
#include "sim/units/spent_health.h"
#include "sim/units/water_shock.h"
#include "sim/sea_blasts.h"
#include "world/unit_kinds.h"
#include "world/unit_types.h"
#include "world/world_math.h"

namespace kelvarn {
namespace {

constexpr float kSmokesBelow = 5;
constexpr float kFlakFriendPenalty = 10;  // seconds of the flak battery's clock for downing a friend
constexpr float kMostWeaponAward = 10;

// Trails of a damaged aircraft, then of a falling wreck.
constexpr uint8_t kLightSmoke = kBlastSmokeSmall, kSmoke = kBlastSmokeMedium, kHeavySmoke = kBlastSmokeBig;

// The gunboat's game pays more, the more so the further it goes.
void Award(Game& g, double v) {
  g.play.Score = F32(g.play.Score + v);
  if (GameTypeOf(g.settings.GameMode) == GameType::Gunboat)
    g.play.Score = F32(g.play.Score + v * (g.play.Level * 0.025 + 1.55));
}

int32_t SeaColumn(const TUnit& u) { return static_cast<int32_t>(Round(u.X)); }

void ResolveAircraft(Game& g, TUnit& u, UnitStep& step) {
  if (u.Health < kSmokesBelow && u.Smoking == 0) {
    u.Smoking = 1;
    if (g.rng.RandInt(2) == 0) {
      u.TrailKind = kSmoke;
      u.TrailLevel = 1;
    } else {
      u.TrailKind = kLightSmoke;
      u.TrailLevel = 0;
    }
  }
  if (!(u.Health <= 0)) return;

  const double h = UnitTypes[u.Kind].Health;  // also what the kill is worth
  const double worth = u.Friendly != 0 ? -h : h;
  if (u.Downed == 0) {
    u.Downed = 1;
    if (u.Friendly != 0) {
      if (GameTypeOf(g.settings.GameMode) == GameType::FlakBattery) g.play.TimeLeft -= kFlakFriendPenalty;
    } else {
      g.play.EnemiesLeft -= 1;
    }
    if (u.HitByPlayer != 0) Award(g, worth);
  }
  const bool shotToPieces = u.Health < -2 * h;
  if (shotToPieces && u.HitByPlayer != 0) Award(g, worth);  // the player kept firing at the wreck

  u.TrailKind = kHeavySmoke;
  u.TrailLevel = 2;
  u.Thrust = 0;
  if (u.Wet != 0) {
    CreateSeaBlast(g, SeaColumn(u), kSeaBlastAircraft, 0);
    u.Health = kConsumed;
    step.RemoveUnit = true;
  }
  if (u.Health < -2 * h) {
    ExplodeWreck(g, u);
    step.RemoveUnit = true;
  }
}

// What a weapon raises where it lies in the water.
void SinkWeapon(Game& g, TUnit& u) {
  const int32_t x = SeaColumn(u);
  switch (FamilyOf(u.Kind)) {
    case Family::WreckPiece: CreateSeaBlast(g, x, kSeaBlastWreck, 0); return;
    case Family::Shot: break;
    case Family::Bonus:
      if (u.Health == kTimedOut) CreateSeaBlast(g, x, kSeaBlastOrdnance, 0);  // a bonus nobody took sinks
      return;
    case Family::Mine:
    case Family::Torpedo:
      if (u.Health <= kConsumed) SoundPlay(g, 0, "BlastSea", u.X);  // it struck its target
      CreateSeaBlast(g, x, kSeaBlastOrdnance, 0);
      return;
    default: CreateSeaBlast(g, x, kSeaBlastOrdnance, 0); return;
  }
  switch (u.Kind) {  // shots
    case 79:
    case 80:
    case 87:
    case 95: CreateSeaBlast(g, x, kSeaBlastShot, 0); return;
    case 81:
    case 82:
    case 83:
    case 84:
    case 85: CreateSeaBlast(g, x, kSeaBlastLightFlak, 0); return;
    case 86: CreateSeaBlast(g, x, kSeaBlastFlak, 0); return;
    case 94:  // the heavy energy ball shocks the water under its target
      CreateSeaBlast(g, x, kSeaBlastAircraft, 0);
      if (u.Target >= 0) {
        TUnit& t = g.world.Units[u.Target];
        SendShock(g, t, WrapDeltaX(t.X - u.X), 2.4);
      }
      return;
    default: CreateSeaBlast(g, x, kSeaBlastHeavyShot, 0); return;  // 88..93
  }
}

void ResolveWeapon(Game& g, TUnit& u, UnitStep& step) {
  if (!(u.Health <= 0)) return;
  const float h = UnitTypes[u.Kind].Health;
  if (u.HitByPlayer != 0) Award(g, h < kMostWeaponAward ? h : kMostWeaponAward);
  if (u.Wet != 0)
    SinkWeapon(g, u);
  else if (u.Health > kConsumed)  // a consumed one made its blast where it struck
    BurstInTheAir(g, u);
  step.RemoveUnit = true;
}

}  // namespace

void ResolveDamage(Game& g, TUnit& u, UnitStep& step) {
  if (IsAircraftOrCarrier(u.Kind))
    ResolveAircraft(g, u, step);
  else
    ResolveWeapon(g, u, step);
}

}  // namespace kelvarn
