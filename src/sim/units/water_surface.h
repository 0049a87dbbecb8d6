#pragma once
// Where the water is under a point of the world. Every step that asks whether
// a body is in the sea asks it the same way: on screen the surface line the
// sea simulation laid this frame, off screen the calm height of the column.
#include <cstdint>

#include "base/numeric.h"
#include "game.h"
#include "world/world_math.h"

namespace kelvarn {

// The world column under a world x: Round, then wrapped (3199.5 rounds onto column 0).
inline int32_t WorldColumnOf(float px) { return static_cast<int32_t>(WrapX(static_cast<float>(Round(px)))); }

// The screen column of a world column, 0..3199; below 800 it is on screen.
inline int32_t ScreenColumnOf(const Game& g, int32_t worldColumn) {
  return static_cast<int32_t>(WrapX(static_cast<float>(worldColumn - g.renderer.CameraLeft)));
}

constexpr int32_t kScreenColumns = 800;
constexpr float kBaseWaterLine = 521;  // the water line of a calm, empty sea

// The calm surface of a world column, whatever the screen shows.
inline float CalmSurfaceY(const Game& g, int32_t worldColumn) {
  return kBaseWaterLine - g.sea.WaterLevel[static_cast<size_t>(worldColumn)];
}

// The surface y at a world column seen through screen column c.
inline float SurfaceY(const Game& g, int32_t worldColumn, int32_t c) {
  if (c < kScreenColumns) return static_cast<float>(g.sea.SurfaceLine[c].Y);
  return CalmSurfaceY(g, worldColumn);
}

// Whether the world point (px, py) lies under the water.
inline bool UnderWater(const Game& g, float px, float py) {
  const int32_t x = WorldColumnOf(px);
  return py > SurfaceY(g, x, ScreenColumnOf(g, x));
}

}  // namespace kelvarn
