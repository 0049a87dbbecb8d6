// Helicopters. They turn about through their turn frames rather than by
// heading alone, hover to aim, and change speed from one manoeuvre to the
// next. Helicopters with a turning rotor carry a gun pod that aims freely;
// the gunships fire along their nose.
#include <algorithm>
#include <cmath>

#include "sim/units/aircraft.h"
#include "sim/units/unit_sprite_kinds.h"
#include "world/unit_types.h"
#include "world/world_math.h"

namespace kelvarn {

namespace {

constexpr float kTurnFrames = 17, kLastTurnFrame = 16.9f;
constexpr float kTurnAbout = 3.14f;
constexpr float kFrameRate = 0.4f;
constexpr float kHelicopterFloor = 440;  // without the player's shield
constexpr float kHelicopterGoalSpread = 0.85f;
constexpr float kHelicopterSteadyAim = 0.15f;  // fixed guns and missiles fire within this of the aim

// The heading a hovering helicopter may take to aim: within this band of
// level flight on the side it faces.
struct HoverBand {
  float Low, High;
};
constexpr HoverBand kHover{0.57f, 2.57f};
constexpr HoverBand kPodMissileHover{0.97f, 2.17f};

void SpinRotor(Game& g, TUnit& u) {
  u.SubFrame += g.frame.FrameFactor;
  if (u.SubFrame >= kRotorFrames) u.SubFrame = 0;
}

// Past either end of its turn frames the helicopter has come about: the
// picture flips and so does the heading.
void AnimateTurn(Game& g, TUnit& u) {
  if (Round(u.Frame) == Round(u.FrameGoal)) return;
  u.Frame += g.frame.FrameFactor * u.FrameRate;
  if (u.Frame >= kTurnFrames)
    u.Frame = 0;
  else if (u.Frame < 0)
    u.Frame = kLastTurnFrame;
  else
    return;
  u.Facing = -u.Facing;
  u.Angle = F32(u.Angle + static_cast<double>(kTurnAbout));
  u.WantAngle = u.Angle;
}

// Falling so fast that it would pass the floor before it could stop, or below it.
bool FallingTooLow(const TUnit& u, float floor) {
  const double thrust = UnitTypes[u.Kind].Thrust;
  return std::fabs(u.VY) * static_cast<double>(u.VY) * 1.5 / thrust + u.Y > floor || u.Y > floor;
}

// A new goal among the turn frames, run toward it, or away from it through
// the end of the frames so that the helicopter turns about on the way.
void NewTurnFrames(Game& g, TUnit& u, bool turnAbout) {
  u.FrameGoal = F32(3.5 + 9 * g.rng.Random());
  const float toward = u.Frame >= u.FrameGoal ? -kFrameRate : kFrameRate;
  u.FrameRate = turnAbout ? -toward : toward;
}

void Hover(TUnit& u, const AircraftAim& aim, HoverBand band) {
  u.GoalX = WrapX(aim.Point.X);
  u.GoalY = aim.Point.Y;
  u.WantAngle = u.Angle > 0 ? std::clamp(aim.Angle, band.Low, band.High) : std::clamp(aim.Angle, -band.High, -band.Low);
}

FiringSetup SetUpFiring(TUnit& u, const AircraftAim& aim, bool aimsFreely) {
  FiringSetup s;
  switch (FamilyOf(u.Weapons[u.Weapon].Kind)) {
    case Family::Shot:
      s.Muzzle = PolarVector(F32(u.Radius * 0.5), u.Angle);
      if (aimsFreely) {
        s.Fires = aim.Error > -0.4f && aim.Error < 1.57f;
        s.Velocity = ShotVelocity::AlongSpread;
        s.Direction = aim.Angle;
        s.ShotAngle = aim.Angle;
      } else {
        Hover(u, aim, kHover);
        s.Fires = std::fabs(aim.Error) < kHelicopterSteadyAim;
        s.Velocity = ShotVelocity::Along;
        s.Direction = u.Angle;
        s.ShotAngle = u.Angle;
      }
      break;
    case Family::Mine:
    case Family::Torpedo:
    case Family::Bomb:
      s.Fires = true;
      s.Muzzle = TPoint2f{0, 5};
      s.ShotAngle = aim.Angle;
      break;
    case Family::Missile:
      Hover(u, aim, aimsFreely ? kPodMissileHover : kHover);
      s.Fires = std::fabs(aim.Error) < kHelicopterSteadyAim;
      s.Muzzle = TPoint2f{0, 5};
      s.Velocity = ShotVelocity::Along;
      s.Direction = u.Angle;
      s.ShotAngle = u.Angle;
      break;
    default: break;
  }
  return s;
}

void NewHelicopterManoeuvre(Game& g, TUnit& u, const AircraftSight& sight) {
  NewTurnFrames(g, u, false);
  if (sight.Target >= 0) {  // bank toward the target's height
    const double r = g.rng.Random();
    const double bank = g.world.Units[sight.Target].Y >= u.Y ? 1.57 + 0.6 * r : 1.57 - 0.6 * r;
    u.WantAngle = F32(bank * u.Facing);
  }
  if (!u.Downed) {  // now and then it slows right down
    const double cruise = UnitTypes[u.Kind].Thrust;
    if (g.rng.RandInt(10) == 1)
      u.Thrust = F32((0.2 + 0.8 * g.rng.Random()) * cruise);
    else
      u.Thrust = F32((0.5 + 0.5 * g.rng.Random()) * cruise);
  }
  if (u.Weapon != 0 && sight.Target >= 0) {
    if ((sight.DX > 0 && u.Angle < 0) || (sight.DX < 0 && u.Angle > 0)) u.FrameRate = -u.FrameRate;  // turn about
    ComeBackForTarget(g, u, sight);
  }
  u.GoalY = F32(80 + g.rng.Random() * sight.Floor * kHelicopterGoalSpread);
}

}  // namespace

void FlyHelicopter(Game& g, TUnit& u, UnitStep& step) {
  SpinRotor(g, u);
  AnimateTurn(g, u);
  const AircraftSight sight = LookAtTarget(g, u, kHelicopterFloor);
  Patrol(u);
  if (FallingTooLow(u, sight.Floor)) PullUp(g, u, sight.Floor, kHelicopterGoalSpread);
  if (u.Attacking && u.Weapon != 0) {
    const bool aimsFreely = HasRotorFrames(UnitTypes[u.Kind].Sprite);
    const float range = u.Weapons[u.Weapon].Range;
    const AircraftAim aim = AimRun(g, u, sight);
    const FiringSetup setup = SetUpFiring(u, aim, aimsFreely);
    FireWeapon(g, u, step, setup, aim, aimsFreely ? FlashLine::FromPod : FlashLine::AlongNose);
    EndRunWhenDone(u, sight, range);
    return;
  }
  TryStartRun(g, u, sight);
  if (TurnBackDue(g, u, sight)) {
    NewTurnFrames(g, u, true);
    GoBehindTarget(g, u, sight.Target);
  }
  if (BeginManoeuvre(g, u)) NewHelicopterManoeuvre(g, u, sight);
}

}  // namespace kelvarn
