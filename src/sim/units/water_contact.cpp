// A unit meets the water. Bonuses, mines, torpedoes and the parachute bomb
// float by a model of their own; everything else is a plain body that is
// done for the moment its nose or tail dips under the surface.
#include "sim/units/floating_bodies.h"
#include "sim/units/unit_steps.h"
#include "sim/units/water_surface.h"

namespace kelvarn {

namespace {

constexpr uint8_t kBombOnParachute = 139;

constexpr bool Floats(int32_t kind) { return KindIn(kind, kFirstBonus, kLastTorpedo) || kind == kBombOnParachute; }

// Shots keep their speed: only other bodies feel the air.
constexpr bool FeelsAirDrag(int32_t kind) { return !IsShot(kind); }

constexpr double kAirDrag = 0.02;
constexpr float kFallingGravity = 0.5f;  // on a body with no engine running

void TouchWaterAsPlainBody(Game& g, TUnit& u, UnitStep& step) {
  const double f = g.frame.FrameFactor;
  // The two end points, where they will be after this frame's move.
  for (size_t i = 0; i < 2; ++i) {
    const TPoint2f h = RotatePoint(u.Hull[i].X, u.Hull[i].Y, u.Angle);
    const TPoint2f p{F32(u.X + h.X + f * u.VX), F32(u.Y + h.Y + f * u.VY)};
    step.WaterColumn = WorldColumn(p.X);
    if (p.Y > SurfaceY(g, step.WaterColumn)) {
      u.Health = 0;
      u.Wet = 1;
    }
  }
  if (FeelsAirDrag(u.Kind)) {
    u.VX = F32(u.VX - u.VX * f * kAirDrag);
    u.VY = F32(u.VY - u.VY * f * kAirDrag);
  }
  if (u.Thrust == 0) u.VY = F32(u.VY + f * kFallingGravity);
}

}  // namespace

void TouchWater(Game& g, TUnit& u, UnitStep& step) {
  if (Floats(u.Kind))
    MoveFloatingBody(g, u, step);
  else
    TouchWaterAsPlainBody(g, u, step);
}

}  // namespace kelvarn
