// Bombers and the bonus carrier. They fly level at a height they change now
// and then, and drop their load while the target's lead point is within
// range below them, until it is gone. They neither pull up nor break off.
#include <algorithm>
#include <cmath>

#include "sim/units/aircraft.h"
#include "world/units.h"
#include "world/world_math.h"
#include "sim/create_unit.h"

namespace kelvarn {

namespace {

constexpr float kBomberFloor = 440;  // without the player's shield
constexpr float kHighestGoal = 40;
constexpr float kLowestGoalShare = 0.85f;  // of the floor
constexpr float kBankRate = 0.4f;
constexpr float kDropBelow = 5;
constexpr uint8_t kSteepMissile = 150;  // released nose down rather than along the bomber
constexpr float kSteepRelease = 2.8f;

void Bank(Game& g, TUnit& u) {
  if (Round(u.Frame) != Round(u.FrameGoal)) u.Frame += g.frame.FrameFactor * u.FrameRate;
}

// The carrier lets its bonus go even when it is shot down.
void Drop(Game& g, TUnit& u) {
  TUnitWeapon& slot = u.Weapons[u.Weapon];
  slot.Reload += g.frame.FrameFactor;
  if (slot.Reload >= ReloadPeriod(g, u)) {
    slot.Reload = 0;
    --slot.Ammo;
    if (u.Health > 0 || u.Kind == kBonusCarrier) {
      float angle = u.Angle;
      if (slot.Kind == kSteepMissile) angle = u.Angle > 0 ? kSteepRelease : -kSteepRelease;
      CreateUnit(g, TPoint2f{u.X, u.Y + kDropBelow}, TPoint2f{u.VX, u.VY}, angle, slot.Kind, u.Target);
    }
  }
  if (slot.Ammo <= 0) {
    u.Weapon = 0;
    u.Attacking = 0;
  }
}

void NewBomberManoeuvre(Game& g, TUnit& u, float floor) {
  u.Timer1 = 0;
  u.TimerRate = F32(0.01 + 0.04 * g.rng.Random());
  u.FrameGoal = F32(8 * g.rng.Random());
  u.FrameRate = u.Frame >= u.FrameGoal ? -kBankRate : kBankRate;
  u.WantAngle = F32((1.31 + 0.52 * g.rng.Random()) * u.Facing);
  u.GoalY = F32(u.GoalY + 160 * g.rng.Random() - 80);
  u.GoalY = std::min(std::max(u.GoalY, kHighestGoal), floor * kLowestGoalShare);
}

}  // namespace

void FlyBomber(Game& g, TUnit& u, UnitStep&) {
  Bank(g, u);
  const AircraftSight sight = LookAtTarget(g, u, kBomberFloor);
  Patrol(u);
  if (u.Attacking && u.Weapon != 0) {
    Drop(g, u);
  } else if (u.Weapon != 0 && sight.Target >= 0 && u.AttackReady && u.Weapons[u.Weapon].Ammo > 0) {
    if (std::fabs(sight.DX) < u.Weapons[u.Weapon].Range) u.Attacking = 1;
  }
  if (u.Timer1 >= 1) NewBomberManoeuvre(g, u, sight.Floor);
}

}  // namespace kelvarn
