#pragma once
// The icons of the head-up panel: the equipment fitted and the timed effect
// running, cells of the picture "SBonus".
#include <cstdint>

#include "assets/assets_state.h"
#include "base/surface.h"

namespace kelvarn {

constexpr int32_t kIconWidth = 48, kIconHeight = 38;
constexpr int32_t kIconTop = 547;  // the panel's row of icons

// Draws the cell in `column` (0..5) and `row` (1..9, from the top) of "SBonus"
// with its colour key at (x, y) on `frame`. A cell outside the picture draws nothing.
void DrawIcon(Surface& frame, const Assets& a, int32_t x, int32_t y, int32_t column, int32_t row);

}  // namespace kelvarn
