#pragma once
// What the frame does on each screen, and the frame's calls into the other
// subsystems (pictures, music, the game frame).
#include "app/game.h"

namespace kelvarn {

// Loads the current screen's background picture onto the background surface.
void LoadScreenBackground(Game& g);
// Draws the content of a screen other than the game over its background.
void DrawScreen(Game& g);
// The staged loading on the main menu: banner, progress bar and one preparation step.
void RunLoadStage(Game& g);
// The game screen's frame.
void RunGameFrame(Game& g);
// The pointer: the menu pointer outside the game (and in the exit box), the aiming cursor in it.
void DrawPointer(Game& g);
// Display surfaces: freed when the display shuts down, reloaded after they were lost.
void FreePictureSurfaces(Game& g);
void RestorePictures(Game& g);
// An interface picture kept on a display surface, or null before it is loaded.
const Surface* PictureSurface(Game& g, const char* key);

// Calls of the buttons and keys into the other subsystems.
void StartNewGame(Game& g, int32_t level);
void RepairPlayerCraft(Game& g);

}  // namespace kelvarn
