#pragma once
// Where the water's surface is under a world point, found the same way by
// every step that lets a unit touch the sea: on screen the surface line the
// sea simulation laid this frame, off screen the calm level of the column.
#include <cstdint>

#include "base/numeric.h"
#include "game.h"
#include "world/world_math.h"

namespace kelvarn {

// Screen y of the surface over a world column.
inline float SurfaceY(const Game& g, int32_t column) {
  const auto c = static_cast<int32_t>(WrapX(static_cast<float>(column - g.renderer.CameraLeft)));
  if (c <= 799) return static_cast<float>(g.sea.SurfaceLine[c].Y);
  return F32(521.0 - g.sea.WaterLevel[static_cast<size_t>(column)]);
}

// Whether a point lies below the surface.
inline bool UnderWater(const Game& g, TPoint2f p) { return p.Y > SurfaceY(g, WorldColumn(p.X)); }

}  // namespace kelvarn
