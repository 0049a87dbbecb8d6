#pragma once
// What the frame draws on each screen other than the game.
#include "game.h"

namespace kelvarn {

// Draws the content of a screen other than the game over its background.
void DrawScreen(Game& g);
// The pointer: the menu pointer outside the game (and in the exit box), the aiming cursor in it.
void DrawPointer(Game& g);

// Calls of the buttons and keys into the game.
void StartNewGame(Game& g, int32_t level);
void RepairPlayerCraft(Game& g);

}  // namespace kelvarn
