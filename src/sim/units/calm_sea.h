#pragma once
// The calm sea under a world column: the height the sea simulation keeps for
// it, without the waves and foam the screen shows. Weapons that break the
// surface launch from it; bodies off screen float on it.
#include <cstddef>
#include <cstdint>

#include "base/numeric.h"
#include "game.h"

namespace kelvarn {

constexpr float kBaseWaterLine = 521;  // the water line of an empty sea

inline float CalmSurfaceY(const Game& g, int32_t column) {
  return F32(kBaseWaterLine - static_cast<double>(g.sea.WaterLevel[static_cast<size_t>(column)]));
}

}  // namespace kelvarn
