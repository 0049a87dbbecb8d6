#pragma once
// The level backdrop: the far layer (sky gradient, sky picture, mountains,
// a fixed sea strip) and the island layer with four islands on the horizon.
#include <cstdint>

#include "game.h"
#include "base/types.h"

namespace kelvarn {

// The look of one stage.
struct StageBackdrop {
  uint8_t Mountains, Sky;
  uint8_t Islands[4];
  TColor3 GradientEnd, GradientStart, BandColour;  // blue, green, red
};

const StageBackdrop& StageBackdropOf(int32_t stage);

// Builds the far layer and the island layer from the given pictures and colours.
void CreateLevelFon(Game& g, const StageBackdrop& look);
// Builds the backdrop of stage 1..8.
void CreateLevelFon(Game& g, int32_t stage);

// Per frame, before the frame surface is locked: the scrolled far layer, then the islands.
void BlitFarLayer(Game& g);
void BlitIslands(Game& g);

}  // namespace kelvarn
