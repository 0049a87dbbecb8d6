// Fighters. They steer at their goal point and keep their speed; the roll
// frames follow the way they fly, and on a run the goal is the aim point.
#include <cmath>

#include "sim/units/aircraft.h"
#include "world/unit_types.h"
#include "world/world_math.h"

namespace kelvarn {

namespace {

constexpr float kRollFrames = 32;
constexpr float kRollRate = 0.4f;
constexpr float kFighterFloor = 420;  // without the player's shield
constexpr float kFighterGoalSpread = 0.7f;
constexpr float kFighterSteadyAim = 0.15f;

// The roll takes the short way round its frames.
void Roll(Game& g, TUnit& u) {
  float d = u.FrameGoal - u.Frame;
  if (d > kRollFrames / 2)
    d -= kRollFrames;
  else if (d < -kRollFrames / 2)
    d += kRollFrames;
  u.Frame += g.frame.FrameFactor * ClampAbs(kRollRate, d);
  if (u.Frame >= kRollFrames)
    u.Frame -= kRollFrames;
  else if (u.Frame < 0)
    u.Frame += kRollFrames;
}

// Diving so steeply that it could not level out above the floor in time.
bool DivingTooLow(const TUnit& u, float floor) {
  return u.VY * 1.6 * 1.57 / UnitTypes[u.Kind].MaxTurn + u.Y > floor || u.Y > floor;
}

FiringSetup SetUpFiring(TUnit& u, const AircraftAim& aim) {
  FiringSetup s;
  switch (FamilyOf(u.Weapons[u.Weapon].Kind)) {
    case Family::Shot:
      u.GoalX = WrapX(aim.Point.X);
      u.GoalY = aim.Point.Y;
      u.WantAngle = aim.Angle;
      s.Fires = std::fabs(aim.Error) < kFighterSteadyAim;
      s.Muzzle = PolarVector(F32(u.Radius * 0.5), u.Angle);
      s.Velocity = ShotVelocity::AlongSpread;
      s.Direction = u.Angle;
      s.ShotAngle = u.Angle;
      break;
    case Family::Mine:
    case Family::Torpedo:
    case Family::Bomb:
      s.Fires = true;
      s.Muzzle = TPoint2f{0, 5};
      s.ShotAngle = aim.Angle;
      break;
    case Family::Missile:
      u.GoalX = WrapX(aim.Point.X);
      u.GoalY = aim.Point.Y;
      u.WantAngle = aim.Angle;
      s.Fires = std::fabs(aim.Error) < kFighterSteadyAim;
      s.Muzzle = TPoint2f{0, 5};
      s.Velocity = ShotVelocity::Along;
      s.Direction = u.Angle;
      s.ShotAngle = u.Angle;
      break;
    default: break;
  }
  return s;
}

void NewFighterManoeuvre(Game& g, TUnit& u, const AircraftSight& sight) {
  const double r = g.rng.Random();
  u.FrameGoal = F32(u.VX > 0 ? 21 + 6 * r : 5 + 6 * r);
  ComeBackForTarget(g, u, sight);
  u.GoalY = F32(80 + g.rng.Random() * sight.Floor * kFighterGoalSpread);
}

}  // namespace

void FlyFighter(Game& g, TUnit& u, UnitStep& step) {
  Roll(g, u);
  const AircraftSight sight = LookAtTarget(g, u, kFighterFloor);
  Patrol(u);
  if (DivingTooLow(u, sight.Floor)) PullUp(g, u, sight.Floor, kFighterGoalSpread);
  if (u.Attacking && u.Weapon != 0) {
    const float range = u.Weapons[u.Weapon].Range;
    const AircraftAim aim = AimRun(g, u, sight);
    const FiringSetup setup = SetUpFiring(u, aim);
    FireWeapon(g, u, step, setup, aim, FlashLine::AlongNose);
    EndRunWhenDone(u, sight, range);
    return;
  }
  TryStartRun(g, u, sight);
  if (TurnBackDue(g, u, sight)) GoBehindTarget(g, u, sight.Target);
  if (BeginManoeuvre(g, u)) NewFighterManoeuvre(g, u, sight);
}

}  // namespace kelvarn
