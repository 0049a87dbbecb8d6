#pragma once
// The level backdrop: the far layer (sky gradient, sky picture, mountains,
// a fixed sea strip) and the island layer with four islands on the horizon.
#include <cstdint>

#include "assets/assets_state.h"
#include "base/rng.h"
#include "base/types.h"
#include "render/renderer_state.h"

namespace kelvarn {

// The look of one stage.
struct StageBackdrop {
  uint8_t Mountains, Sky;
  uint8_t Islands[4];
  TColor3 GradientEnd, GradientStart, BandColour;  // blue, green, red
};

const StageBackdrop& StageBackdropOf(int32_t stage);

// Builds the far layer (also onto BackgroundSurface, made `bits` bits per
// pixel when it is not the screen's size) and the island layer from the given
// pictures and colours, with sea strip `seaStrip` (1..3) below the horizon.
// The sky's grain and the islands' places are drawn from `rng`.
void CreateLevelFon(Renderer& r, Assets& a, Rng& rng, const StageBackdrop& look, int32_t seaStrip, int32_t bits);
// Builds the backdrop of stage 1..8.
void CreateLevelFon(Renderer& r, Assets& a, Rng& rng, int32_t stage, int32_t seaStrip, int32_t bits);

// Per frame, before the frame surface is locked: the scrolled far layer, then the islands.
void BlitFarLayer(Assets& a, const Renderer& r);
void BlitIslands(Assets& a, const Renderer& r);

}  // namespace kelvarn
