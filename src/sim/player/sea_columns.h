#pragma once
// The sea as the player's ship and guns read it, by world column c (0..3199)
// and screen column j (c less the camera, 0..3199). The surface is worked out
// for the 800 screen columns only; beyond them the sea reads as calm open
// water at its column's level.
#include <cstdint>

#include "base/numeric.h"
#include "render/renderer_state.h"
#include "world/sea_state.h"
#include "world/world_math.h"

namespace kelvarn {

constexpr int32_t kCalmLine = 521;  // the water line of a sea with no height

inline int32_t ScreenColumn(int32_t worldColumn, int32_t cameraLeft) {
  return ModPos(worldColumn - cameraLeft, kWorldWidth);
}

inline bool OnSurface(int32_t j) { return j >= 0 && j < kScreenWidth; }

// The surface row and what floats there.
inline TSurfacePoint SurfaceAt(const Sea& sea, int32_t j, int32_t c) {
  if (OnSurface(j)) return sea.SurfaceLine[j];
  return TSurfacePoint{kCalmLine - static_cast<int32_t>(Round(sea.WaterLevel[static_cast<size_t>(c)])), kSurfaceWater};
}

// The height of the water above the calm line, waves included where they are worked out.
inline float ColumnHeight(const Sea& sea, int32_t j, int32_t c) {
  return OnSurface(j) ? sea.ColumnWater[j] : sea.WaterLevel[static_cast<size_t>(c)];
}

// Flame height of fire layer 0..2 (red, blue, green) over a screen column.
inline int32_t FireLayer(const Sea& sea, int32_t j, int32_t layer) {
  return OnSurface(j) ? sea.ColumnFire[j][static_cast<size_t>(layer)].Height : 0;
}

// Thickness of the floating layer (algae) over a screen column, 0..5.
inline int32_t FloatingLayer(const Sea& sea, int32_t j) { return OnSurface(j) ? sea.AlgaeDepth[j].Height : 0; }

// The push of the waves along the surface at a world column.
inline float WavePush(const Sea& sea, int32_t c) { return sea.Current[static_cast<size_t>(c / 10)]; }

}  // namespace kelvarn
