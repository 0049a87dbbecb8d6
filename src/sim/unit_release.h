#pragma once
// The arrival of enemies, friendly aircraft, drifting sea units and bonuses
// during a level.
#include "game.h"

namespace kelvarn {

// Releases at most one enemy, one friend, one drifting unit and one bonus this frame.
void ReleaseUnits(Game& g);

// The side a unit enters from: -1 enters at the right moving left, +1 at the left moving right.
int32_t EntrySide(Game& g);

}  // namespace kelvarn
