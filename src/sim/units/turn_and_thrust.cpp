// The common steering of every unit: the heading turns by the rule of its
// kind, then the engine pushes. The aircraft's own behaviour only chooses
// their goal point, wanted heading and thrust; these rules fly them there.
#include "sim/units/turn_and_thrust.h"

#include <algorithm>
#include <cmath>

#include "sim/units/unit_steps.h"
#include "world/unit_types.h"
#include "world/world_math.h"

namespace kelvarn {

namespace {

constexpr float kFlakShellSpeed = 28;
constexpr double kShellGravity = 0.5;
constexpr double kMaxShotTravel = 1600;  // a shot is spent after flying this far

double Speed1(const TUnit& u) { return std::fabs(static_cast<double>(u.VX)) + std::fabs(static_cast<double>(u.VY)); }

// A body without a will of its own turns toward its path (offset by d), the
// faster the faster it flies.
float FollowVelocity(const TUnit& u, double d, double responsiveness) {
  const float path = WrapAngle(F32(VectorAngle(TPoint2f{u.VX, u.VY}) + d - u.Angle));
  return ClampAbs(F32(Speed1(u) * responsiveness * 0.8 * 0.25), path);
}

float TurnTo(const TUnit& u, float heading) {
  return ClampAbs(UnitTypes[u.Kind].MaxTurn, WrapAngle(F32(static_cast<double>(heading) - u.Angle)));
}

float HeadingToGoal(const TUnit& u) {
  return VectorAngle(TPoint2f{WrapDeltaX(u.GoalX - u.X), F32(static_cast<double>(u.GoalY) - u.Y)});
}

// Aims where the target will be by the time the missile has covered the
// rough distance to it; a missile sent at the player aims off by its own offset.
float LeadPursuit(const Game& g, const TUnit& u) {
  if (u.Target < 0) return 0;
  const TUnit& t = g.world.Units[u.Target];
  float px = t.X, py = t.Y;
  if (u.Target == 0) {
    px = F32(px + static_cast<double>(u.AimDX));
    py = F32(py + static_cast<double>(u.AimDY));
  }
  const double d = std::max(1.0f, RoughDistance(u.X, u.Y, px, py));
  px = F32(px + d * 0.05 * t.VX);
  py = F32(py + d * 0.05 * t.VY);
  return TurnTo(u, VectorAngle(TPoint2f{WrapDeltaX(px - u.X), F32(static_cast<double>(py) - u.Y)}));
}

// The heading a flak shell's path bends to under gravity this frame; its
// speed stays the same.
void BendFlakShell(TUnit& u, float f) {
  const float h = VectorAngle(TPoint2f{u.VX, F32(u.VY + f * kShellGravity)});
  const TPoint2f v = PolarVector(kFlakShellSpeed, h);
  u.VX = v.X;
  u.VY = v.Y;
  u.Angle = h;
}

float TurnRate(Game& g, TUnit& u) {
  const float f = g.frame.FrameFactor;
  if (IsAircraftOrCarrier(u.Kind) && u.Downed) return FollowVelocity(u, 0, 0.02);  // it tumbles along its fall
  switch (TurnRuleOf(u.Kind)) {
    case TurnRule::TowardWantAngle: return TurnTo(u, u.WantAngle);
    case TurnRule::TowardGoal: return TurnTo(u, HeadingToGoal(u));
    case TurnRule::WreckSpin: u.Spin = F32(u.Spin - static_cast<double>(u.Spin) * f * 0.05); return u.Spin;
    case TurnRule::FlakShell: BendFlakShell(u, f); return 0;
    case TurnRule::FollowVelocitySide: return FollowVelocity(u, u.Angle > 0 ? -1.75 : 1.75, 0.06);
    case TurnRule::TailLeads: return FollowVelocity(u, -3.14, 0.06);
    case TurnRule::NoseLeads: return FollowVelocity(u, 0, 0.06);
    case TurnRule::Homing: return LeadPursuit(g, u);
    case TurnRule::None: break;
  }
  return 0;
}

void PushToward(TUnit& u, float heading, double f) {
  const TPoint2f push = PolarVector(u.Thrust, heading);
  u.VX = F32(u.VX + (push.X - u.VX * 0.02) * f);
  u.VY = F32(u.VY + (push.Y - u.VY * 0.02) * f);
}

void CountTravel(Game& g, TUnit& u) {
  u.Travel = F32(u.Travel + Speed1(u) * g.frame.FrameFactor * g.play.SpeedFactor * 0.8);
  if (u.Travel > kMaxShotTravel) u.Health = 0;
}

}  // namespace

void TurnUnit(Game& g, TUnit& u, UnitStep&) {
  const float t = TurnRate(g, u);
  u.Angle = WrapAngle(F32(u.Angle + static_cast<double>(g.frame.FrameFactor) * t));
}

void ThrustUnit(Game& g, TUnit& u, UnitStep&) {
  const double f = g.frame.FrameFactor;
  switch (ThrustRuleOf(u.Kind)) {
    case ThrustRule::TowardGoal: PushToward(u, HeadingToGoal(u), f); break;
    case ThrustRule::AlongHeading: PushToward(u, u.Angle, f); break;
    case ThrustRule::ShotTravel: CountTravel(g, u); break;
    case ThrustRule::AlongHeadingAndTravel:
      PushToward(u, u.Angle, f);
      CountTravel(g, u);
      break;
    case ThrustRule::None: break;
  }
}

}  // namespace kelvarn
