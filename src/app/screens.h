#pragma once
// What the frame draws on each screen other than the game: the screen's own
// drawing, after its background.
#include "app/app.h"

namespace kelvarn {

void DrawScreen(App& app);

}  // namespace kelvarn
