#pragma once
// Start-up, the timed frame and shut-down of the game.
#include "app/app.h"

namespace kelvarn {

// Once at start: seeds, reads the settings, starts the music, initialises the
// display, reads the level table (a faulty one throws LevelTableError).
void StartUp(App& app, uint64_t seed);
// Each time the display is initialised; builds the constant tables the first time.
void OpenDisplay(App& app);
// One frame.
void RunFrame(App& app);
// The display shuts down: frees the surfaces.
void CloseDisplay(App& app);
// The presentation target was lost and recreated.
void RestoreDisplay(App& app);
// The window closes.
void ShutDown(App& app);

// The timing step of a frame: Fps from the clock readings, then FrameFactor.
void MeasureFrame(App& app);

// The music of the current screen: the game's track in a game, else the menus'.
const char* ScreenMusic(const App& app);

}  // namespace kelvarn
