#pragma once
// The pointer drawn over every frame: the menus' arrow, or the aiming cursor
// in a game.
#include <cstdint>

#include "assets/assets_state.h"
#include "base/surface.h"

namespace kelvarn {

// Frame 0 of the menu pointer blast at (x + 12, y + 12) on the back buffer.
void DrawMenuPointer(Surface& back, const Assets& a, int32_t x, int32_t y);

// "ScreenCursorPic" centred on (x, y), with its colour key.
void DrawGamePointer(Surface& back, const Assets& a, int32_t x, int32_t y);

}  // namespace kelvarn
