#pragma once
// The big pictures of destruction: an aircraft blown apart, and a weapon
// bursting in the air. Both are many small blasts thrown in random
// directions; counts and speeds give each its look.
#include "game.h"

namespace kelvarn {

// Fire, smoke and sparks along the wreck, five jets of them, and the
// burning pieces of kind 76 it falls apart into.
void ExplodeWreck(Game& g, const TUnit& u);

// The burst of a weapon, shot or bonus whose hit points are gone, in the air.
void BurstInTheAir(Game& g, const TUnit& u);

}  // namespace kelvarn
