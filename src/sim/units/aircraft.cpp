// What helicopters, fighters and bombers share: how they see their target,
// aim, patrol, pull up, and start and end their attack runs.
#include "sim/units/aircraft.h"

#include <algorithm>
#include <cmath>

#include "world/unit_types.h"
#include "world/world_math.h"

namespace kelvarn {

namespace {

constexpr float kNoTargetDistance = 1500;
constexpr float kShieldFloor = 400;
// Example: a target 200 away moving at VX 3 is aimed at 200 x 0.05 x 3 = 30 ahead of it.
constexpr double kLeadFactor = 0.05;  // lead time per unit of rough distance
constexpr double kLongestLead = 28;   // time units an aim leads the target at most
constexpr float kPatrolReached = 25, kPatrolLeg = 400;
constexpr float kPullUpTimerRate = 0.025f;  // the next manoeuvre 40 time units later
constexpr float kPullUpShift = 280;
constexpr float kCloseRun = 100;   // runs start farther than this and end nearer
constexpr float kAimSpread = 120;  // the aim offset starts within this of the craft
// Past kArmingLimit, so the next BeginManoeuvre starts a manoeuvre without arming.
constexpr float kAfterRun = 80;    // the manoeuvre clock after a run: past 40, so it does not arm
constexpr float kArmingLimit = 40;
constexpr float kTurnBackClock = 2;
constexpr float kTurnBackHeight = 400, kTurnBackReach = 200;
constexpr float kBehindTarget = 400;
constexpr float kLeftBehind = 280;

// True only when dx has the same sign as the aircraft's VX; a VX of 0 is never ahead.
bool Ahead(const TUnit& u, float dx) { return (u.VX > 0 && dx > 0) || (u.VX < 0 && dx < 0); }

}  // namespace

// The bonus carrier flies as a bomber; any other family does nothing here.
void FlyAircraft(Game& g, TUnit& u, UnitStep& step) {
  switch (FamilyOf(u.Kind)) {
    case Family::Helicopter: FlyHelicopter(g, u, step); break;
    case Family::Fighter: FlyFighter(g, u, step); break;
    case Family::Bomber:
    case Family::BonusCarrier: FlyBomber(g, u, step); break;
    default: break;
  }
}

AircraftSight LookAtTarget(const Game& g, const TUnit& u, float floorWithoutShield) {
  AircraftSight s{u.Target, kNoTargetDistance, kNoTargetDistance,
                  g.world.Units[0].Shield > 0 ? kShieldFloor : floorWithoutShield};
  if (u.Target < 0) return s;
  const TUnit& t = g.world.Units[u.Target];
  // Clamped to at least 1 so the lead point never falls behind the target's own position.
  const double d = std::max(1.0f, RoughDistance(u.X, u.Y, t.X, t.Y));
  const float px = F32(t.X + d * kLeadFactor * t.VX), py = F32(t.Y + d * kLeadFactor * t.VY);
  s.DX = WrapDeltaX(px - u.X);
  const double dy = static_cast<double>(py) - u.Y;
  s.Dist = F32(std::sqrt(static_cast<double>(s.DX) * s.DX + dy * dy));
  return s;
}

AircraftAim AimRun(const Game& g, const TUnit& u, const AircraftSight& sight) {
  const double speed = u.Weapon != 0 ? UnitTypes[u.Weapons[u.Weapon].Kind].Thrust : 0;
  // Lead is the distance over the shot's speed, at most 28; unarmed it is the distance itself.
  // Example: Dist 300 at speed 10 gives 30, cut to 28.
  const double lead = std::min(speed != 0 ? sight.Dist / speed : static_cast<double>(sight.Dist), kLongestLead);
  TPoint2f point{};
  if (sight.Target >= 0) {
    const TUnit& t = g.world.Units[sight.Target];
    const double sf = g.play.SpeedFactor;
    point = TPoint2f{F32(t.X + t.VX * sf * lead), F32(t.Y + t.VY * sf * lead)};
    // Only the player's craft in slot 0 gets the aim offset added.
    if (sight.Target == 0) point = TPoint2f{point.X + u.AimDX, point.Y + u.AimDY};
  }
  const float angle = VectorAngle(TPoint2f{WrapDeltaX(point.X - u.X), point.Y - u.Y});
  // Error is multiplied by Facing, so the same turn reads the same way whichever way the aircraft
  // faces.
  return AircraftAim{point, angle, WrapAngle(angle - u.Angle) * static_cast<float>(u.Facing)};
}

void Patrol(TUnit& u) {
  // Within 25 of the goal, it moves 400 on the way the aircraft flies, wrapped.
  if (std::fabs(WrapDeltaX(u.GoalX - u.X)) < kPatrolReached)
    u.GoalX = WrapX(u.GoalX + (u.VX > 0 ? kPatrolLeg : -kPatrolLeg));
}

void PullUp(Game& g, TUnit& u, float floor, float spread) {
  if (u.Attacking) {
    u.Attacking = 0;
    u.AttackReady = 0;
  } else if (u.BreakOff) {
    u.BreakOff = 0;
  } else {
    return;  // already climbing
  }
  // A fresh manoeuvre clock at 0.025 per time unit reaches 1 after 40.
  u.Timer1 = 0;
  u.TimerRate = kPullUpTimerRate;
  if (!u.Downed) u.Thrust = UnitTypes[u.Kind].Thrust;
  u.GoalX = WrapX(u.GoalX + (u.Angle > 0 ? kPullUpShift : -kPullUpShift));
  u.GoalY = F32(80 + g.rng.Random() * floor * spread);
}

void TryStartRun(Game& g, TUnit& u, const AircraftSight& sight) {
  if (u.Weapon == 0 || sight.Target < 0 || !u.AttackReady) return;
  TUnitWeapon& slot = u.Weapons[u.Weapon];
  if (!Ahead(u, sight.DX) || !(sight.Dist > kCloseRun) || !(std::fabs(sight.DX) < slot.Range)) return;
  u.Attacking = 1;
  // The reload starts full, so the first shot leaves on the next FireWeapon.
  slot.Reload = ReloadPeriod(g, u);
  const float spread = F32(kAimSpread * g.rng.Random());
  u.AimDX = sight.DX > 0 ? -spread : spread;  // the sweep runs the way the aircraft flies
  u.AimDY = F32(-28 * g.rng.Random() - 8);
  u.AimSweep = F32(2 * g.rng.Random() + 2.5);
}

void EndRunWhenDone(TUnit& u, const AircraftSight& sight, float range) {
  // Passed means the target is more than 100 behind along the flight direction.
  const bool passed = (u.VX > 0 && sight.DX < -kCloseRun) || (u.VX < 0 && sight.DX > kCloseRun);
  if (sight.Dist < kCloseRun || std::fabs(sight.DX) > range || !u.Attacking || passed) {
    u.Attacking = 0;
    u.AttackReady = 0;
    u.Timer1 = kAfterRun;
  }
}

bool TurnBackDue(const Game& g, TUnit& u, const AircraftSight& sight) {
  if (u.Timer2 < kTurnBackClock) return false;
  // The clock restarts whenever it reaches 2, with or without a target.
  u.Timer2 = 0;
  if (sight.Target < 0) return false;
  const TUnit& t = g.world.Units[sight.Target];
  const bool sameWay = (u.VX > 0 && t.VX > 0) || (u.VX < 0 && t.VX < 0);
  return u.Y < kTurnBackHeight && std::fabs(WrapDeltaX(t.X - u.X)) < kTurnBackReach && sameWay;
}

void GoBehindTarget(const Game& g, TUnit& u, int32_t target) {
  const TUnit& t = g.world.Units[target];
  u.GoalX = WrapX(t.X + (t.VX > 0 ? -kBehindTarget : kBehindTarget));
}

bool BeginManoeuvre(Game& g, TUnit& u) {
  if (u.Timer1 < 1) return false;
  // Armed only below 40; after a run, Timer1 of 80 starts a manoeuvre without arming.
  if (u.Timer1 < kArmingLimit) u.AttackReady = 1;
  u.BreakOff = 1;
  u.Timer1 = 0;
  // The rate is 0.005 to 0.045 plus the thrust over 15, so faster aircraft manoeuvre more often.
  u.TimerRate = F32(0.04 * g.rng.Random() + 0.005 + u.Thrust / 15.0);
  return true;
}

void ComeBackForTarget(const Game& g, TUnit& u, const AircraftSight& sight) {
  if (u.Weapon == 0 || sight.Target < 0) return;
  if ((u.VX > 0 && sight.DX < -kLeftBehind) || (u.VX < 0 && sight.DX > kLeftBehind))
    u.GoalX = WrapX(g.world.Units[sight.Target].X + (sight.DX > 0 ? kBehindTarget : -kBehindTarget));
}

}  // namespace kelvarn
