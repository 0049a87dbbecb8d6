#pragma once
// The sailing ships answer the steering keys through their engine's thrust.
#include "game.h"

namespace kelvarn {

// Steering of the cruiser and the gunboat with the left and right keys as
// given; the other crafts do not steer. SteerPlayer reads the keys and calls it.
void SteerShip(Game& g, bool left, bool right);

}  // namespace kelvarn
