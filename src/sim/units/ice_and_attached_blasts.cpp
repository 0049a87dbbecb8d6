#include <cmath>

#include "base/numeric.h"
#include "render/ice_floe_drawing.h"
#include "render/sprite_renderer.h"
#include "sim/game_passes.h"
#include "world/blasts.h"
#include "world/unit_kinds.h"
#include "world/world_math.h"

namespace kelvarn {

namespace {

// Flashes and markers ride on their unit: the offset drifts and slows, turns
// with the unit and animates; a slot that no longer holds an aircraft (or
// never did) drops them.
void MoveAttachedBlasts(Game& g) {
  World& w = g.world;
  const double f = g.frame.FrameFactor;
  for (w.Blasts.Rewind(); w.Blasts.Next();) {
    TBlast& b = w.Blasts.Current();
    if (b.Owner == -1) continue;
    b.VX = F32(b.VX - b.VX * f * 0.02);
    b.VY = F32(b.VY - b.VY * f * 0.02);
    const TPoint2f from = PolarVector(b.Dist(), b.Bearing());
    const TPoint2f offset{F32(from.X + f * b.VX), F32(from.Y + f * b.VY)};
    b.Dist() = F32(std::hypot(static_cast<double>(offset.X), static_cast<double>(offset.Y)));
    b.Bearing() = VectorAngle(offset);
    const TUnit& unit = w.Units[b.Owner];
    if (b.Frame > b.FrameCount - 0.55 || unit.Kind > kBonusCarrier) {
      DeleteBlast(g.world);
      continue;
    }
    if (b.Frame >= 0) {
      const float heading = WrapAngle(unit.Angle + b.Bearing());
      const TPoint2f at = PolarVector(b.Dist(), heading);
      DrawUnit(g.renderer, g.assets, TPoint2f{unit.X + at.X, unit.Y + at.Y}, static_cast<int32_t>(Round(b.Frame)),
               heading, b.Sprite, 1, kUnitBottomRow);
    }
    b.Frame = F32(b.Frame + f * b.Rate);
  }
}

}  // namespace

void IceAndAttachedBlasts(Game& g) {
  DrawIceFloes(g.renderer, g.world.IceFloes, g.sea.ColumnWater);
  MoveAttachedBlasts(g);
}

}  // namespace kelvarn
