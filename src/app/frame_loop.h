#pragma once
// Start-up, the timed frame and shut-down of the game.
#include "game.h"

namespace kelvarn {

// Once at start: seeds, reads the settings, starts the music, initialises the
// display, reads the level table (a faulty one throws LevelTableError).
void StartUp(Game& g, uint64_t seed);
// Each time the display is initialised; builds the constant tables the first time.
void OpenDisplay(Game& g);
// One frame.
void RunFrame(Game& g);
// The display shuts down: frees the surfaces.
void CloseDisplay(Game& g);
// The presentation target was lost and recreated.
void RestoreDisplay(Game& g);
// The window closes.
void ShutDown(Game& g);

// The timing step of a frame: Fps from the clock readings, then FrameFactor.
void MeasureFrame(Game& g);

// The music of the current screen: the game's track in a game, else the menus'.
const char* ScreenMusic(const Game& g);

}  // namespace kelvarn
