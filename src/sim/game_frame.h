#pragma once
// One frame of the game screen: every pass in its order.
#include "game.h"
#include "world/unit_kinds.h"

namespace kelvarn {

void RunGameFrame(Game& g);

// Step 1: the difficulty parameters of this frame, by game type.
void CopyDifficultyParameters(Game& g);

// The armour's share in the hull number of the head-up display.
float ArmourFactor(GameType type, int32_t grade);

}  // namespace kelvarn
