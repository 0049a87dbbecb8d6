#pragma once
// The sailing ships ride the sea: eleven points along the hull feel the water,
// the air, gravity and the engine, and move and turn the hull over five
// sub-steps a frame. The battleship lies still and only leaves a wake.
#include "game.h"

namespace kelvarn {

struct ShipBuild {
  float Spacing;    // between hull points
  float TiltLimit;  // the most the hull leans either way
};

constexpr ShipBuild kCruiserBuild{14, 0.698f};
constexpr ShipBuild kGunboatBuild{7, 1.0f};

// The five sub-steps of the cruiser or the gunboat for this frame.
void RideWaves(Game& g, const ShipBuild& build);

}  // namespace kelvarn
