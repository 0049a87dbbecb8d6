#pragma once
// The freeze of the game frame: the level banner, which runs on real time
// while the world stands still and then lets the game go on, and the banner
// of a pause.
#include "game.h"

namespace kelvarn {

// While Paused: counts the level banner down (25 / Fps a frame) and draws it,
// clearing Paused when it runs out unless the exit box is up; otherwise the
// pause banner.
void RunFreezeBanners(Game& g);

}  // namespace kelvarn
