#pragma once
// The steering keys as the game frame reads them: H, Left or keypad 4 and L,
// Right or keypad 6, held on the keyboard or by an input script.
#include "game.h"

namespace kelvarn {

bool SteerLeftHeld(const Game& g);
bool SteerRightHeld(const Game& g);

}  // namespace kelvarn
