#pragma once
// One frame of the game screen: every pass in its order. The exit box, the
// last step, is drawn by the frame loop with the menus' buttons.
#include "game.h"

namespace kelvarn {

void RunGameFrame(Game& g);

}  // namespace kelvarn
