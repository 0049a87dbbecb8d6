#pragma once
// Starting a level: its backdrop, its queue of units, and for a new game a
// fresh world and craft.
#include <cstdint>

#include "app/game.h"

namespace kelvarn {

// Stage 1..8 of level 1..64.
inline int32_t StageOfLevel(int32_t level) { return (level - 1) / 8 + 1; }

// Starts level `level`. A new game also clears the world and sets up the
// craft; `backdropOnly` rebuilds the backdrop and changes nothing else.
void CreateLevel(Game& g, int32_t level, bool newGame, bool backdropOnly);

}  // namespace kelvarn
