#pragma once
// The banner and progress bar of the main menu's staged loading. LoadStage
// counts 7 down to 0 while the sprites are prepared; the bar shows while
// 1 < LoadStage < 7.
#include <cstdint>

#include "assets/assets_state.h"
#include "base/surface.h"

namespace kelvarn {

// Width of the progress bar at a stage.
int32_t LoadingBarWidth(int32_t loadStage);

// The loading banner and, while 1 < loadStage < 7, the bar, onto the back buffer.
void DrawLoadingBanner(Surface& back, const Assets& a, int32_t loadStage);

}  // namespace kelvarn
