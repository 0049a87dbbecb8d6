#pragma once
// The first step of every game frame: the difficulty parameters of this
// frame, from the row of the chosen difficulty (the gunboat has its own columns).
#include "game.h"

namespace kelvarn {

void CopyDifficultyParameters(Game& g);

}  // namespace kelvarn
