#pragma once
// What the frame draws on each screen other than the game: the screen's own
// drawing, after its background.
#include "game.h"

namespace kelvarn {

void DrawScreen(Game& g);

}  // namespace kelvarn
