#pragma once
// The software-drawn part of a game frame happens while the frame surface is
// locked: it starts with the islands' rims and ends, after the aiming mark,
// with the copy of the whole frame to the back buffer.
#include <cstdint>

#include "assets/assets_state.h"
#include "base/surface.h"
#include "render/renderer_state.h"

namespace kelvarn {

// Nothing is software-drawn yet: clears the drawn mask, locks the frame surface and
// blends the islands' rims against the far layer.
void BeginLockedPhase(Renderer& r, Assets& a);

// The islands' semi-transparent rims (done by BeginLockedPhase).
void DrawIslandRims(Renderer& r, const Assets& a);

// The aiming mark at the pointer's screen position.
void DrawAimingMark(Renderer& r, const Assets& a, int32_t mouseX, int32_t mouseY);

// Unlocks the frame surface and copies it whole to the back buffer.
void EndLockedPhase(Renderer& r, Assets& a, Surface& backBuffer);

}  // namespace kelvarn
