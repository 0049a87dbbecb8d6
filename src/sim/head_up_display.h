#pragma once
// The head-up display's step of the game frame: what it shows this frame.
#include <cstdint>

#include "game.h"
#include "world/unit_kinds.h"

namespace kelvarn {

// Floors the score at 0 and draws the display on the frame surface.
void ShowHeadUpDisplay(Game& g);

// The armour's share in the hull number of the display.
float ArmourFactor(GameType type, int32_t grade);

}  // namespace kelvarn
