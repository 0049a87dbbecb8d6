#pragma once
// The banner and progress bar of the main menu's staged loading, and the menu
// pointer. LoadStage counts 7 down to 0 while the sprites are prepared.
#include <cstdint>

#include "game.h"

namespace kelvarn {

// Width of the progress bar at a stage (shown while 1 < stage < 7).
int32_t LoadingBarWidth(int32_t loadStage);
// Draws the loading banner and, while 1 < LoadStage < 7, the bar onto the back buffer.
void DrawLoadingBanner(Game& g);
// The menu pointer: frame 0 of blast 32 at (MouseX + 12, MouseY + 12) on the back buffer.
void DrawMenuPointer(Game& g);

}  // namespace kelvarn
