#pragma once
// The sea's per-column arrays: the height field over the 3200 world columns
// and the finer surface over the screen columns with their margins.
#include <array>
#include <cstdint>

#include "base/offset_array.h"

namespace kelvarn {

// A layer drawn from a strip: its height in pixels and a flicker phase 0..99
// that picks the strip column.
struct TSeaStrip {
  uint8_t Height = 0;
  uint8_t StripX = 0;
};

// The surface row of a screen column and what lies there.
struct TSurfacePoint {
  int32_t Y = 0;
  uint8_t State = 0;  // 0 water, 1 algae, 2 ice
};

constexpr uint8_t kSurfaceWater = 0;
constexpr uint8_t kSurfaceAlgae = 1;
constexpr uint8_t kSurfaceIce = 2;

// Screen columns -20..819: the surface is worked over -10..809 and read a few
// columns further by sea blasts near the screen's edges.
template <typename T>
using ScreenColumns = OffsetArray<T, -20, 819>;

struct Sea {
  // Per world column 0..3199: the calm sea height above the base line 521.
  std::array<float, 3200> WaterLevel{};
  // Per world column: the pushes of this frame's sea blasts, saturating at
  // 255. Entry 3200 is spare so a position that rounds up to the world's
  // width still lands inside.
  std::array<uint8_t, 3201> SeaPush{};
  // The push of the waves along the surface, per 10 world columns (0..320).
  std::array<float, 321> Current{};

  ScreenColumns<float> Swell;        // calm level plus the waves
  ScreenColumns<float> SprayHeight;  // sum of the rising waves
  ScreenColumns<float> ColumnWater;  // smoothed surface height above row 521
  ScreenColumns<std::array<float, 3>> FireGlow;
  ScreenColumns<std::array<TSeaStrip, 3>> ColumnFire;  // the three flame layers
  ScreenColumns<float> AlgaeMass;
  ScreenColumns<TSeaStrip> AlgaeDepth;  // Height 0..5 is the algae depth
  ScreenColumns<TSurfacePoint> SurfaceLine;
};

// Adds a sea blast's push to a world column, saturating at 255.
inline void AddSeaPush(Sea& sea, int32_t column, int32_t amount) {
  uint8_t& p = sea.SeaPush[static_cast<size_t>(column)];
  const int32_t v = p + amount;
  p = static_cast<uint8_t>(v > 255 ? 255 : (v < 0 ? 0 : v));
}

}  // namespace kelvarn
