#pragma once
// The scores screen: the table of the ten best games and the name entry.
#include "game.h"

namespace kelvarn {

void DrawScoresScreen(Game& g);

}  // namespace kelvarn
