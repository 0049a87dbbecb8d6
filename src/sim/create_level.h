#pragma once
// Starting a level: its backdrop, its queue of units, and for a new game a
// fresh world and craft.
#include <cstdint>

#include "game.h"

namespace kelvarn {

// Starts level `level`. A new game also clears the world and sets up the
// craft; `backdropOnly` rebuilds the backdrop and changes nothing else.
void CreateLevel(Game& g, int32_t level, bool newGame, bool backdropOnly);

}  // namespace kelvarn
