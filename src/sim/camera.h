#pragma once
// The camera of each game type and the scroll positions derived from it.
#include "game.h"

namespace kelvarn {

// Step 2 of the frame: the flak battery and the battleship scroll the view
// (MoveFreeCamera); the ships answer the steering keys and the view follows them.
void MoveCamera(Game& g);

// Game types 0 and 1: the pointer at the screen's edges and the steering keys scroll the view.
void MoveFreeCamera(Game& g, bool steerLeft, bool steerRight);
// Game types 2 and 3: the view follows the player's craft at world x `playerX`.
void FollowCraft(Game& g, float playerX);
// Wraps CameraX into 0..3199 and derives CameraLeft, FarScroll and IslandScroll.
void WrapCamera(Game& g);

}  // namespace kelvarn
