#pragma once
// The level backdrop: the far layer (sky gradient, sky picture, mountains,
// a fixed sea strip) and the island layer with four islands on the horizon.
#include <cstdint>

#include "app/game.h"

namespace kelvarn {

// Builds the far layer and the island layer of stage 1..8.
void CreateLevelFon(Game& g, int32_t stage);

}  // namespace kelvarn
