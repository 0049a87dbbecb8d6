#pragma once
// The game's screen: a new game opens it, and the game closes it when it is
// over by asking for the screen that follows.
#include <cstdint>

#include "app/app.h"

namespace kelvarn {

// A new game from `level`, on the game screen; its scores return to the game setup.
void StartNewGame(App& app, int32_t level);

// Shows the screen the game asked for when it ended (the scores to name a
// score, else the game setup), if it asked.
void FollowGameExit(App& app);

// Ends the game at once, Yes in the exit box or Enter after its end, and
// leaves its screen.
void LeaveGameAtOnce(App& app);

}  // namespace kelvarn
