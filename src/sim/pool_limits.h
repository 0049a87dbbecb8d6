#pragma once
// The limits every pool keeps between frames: its capacity, and for blasts
// the graphic detail's MaxBlasts, for ice floes kMaxIceFloes. Checked builds
// check them after every game frame, so that a long run of the game (the
// soak) stops at the first frame that leaves one broken.
#include <string>

#include "game.h"

namespace kelvarn {

// True when every pool is within its limit; else false and `broken` names
// the pool, its count and its limit.
bool PoolsWithinLimits(const Game& g, std::string& broken);

// In checked builds: stops the program with the message when a pool is over
// its limit. Does nothing in other builds.
void CheckPoolLimits(const Game& g);

}  // namespace kelvarn
