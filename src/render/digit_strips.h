#pragma once
// Numbers drawn from the digit strips: right-aligned in a field of Width
// cells, optionally centred in it and padded with zeros.
#include <cstdint>

#include "assets/assets_state.h"
#include "base/surface.h"

namespace kelvarn {

// Draws `value` onto `target` from the digit strip in picture slot `picture`:
// slot 5 ("NumberSc", cells of 20 pixels, digits after the 26 letters), drawn
// on the back buffer, or slots 6..8 (ten digit cells a tenth of the picture
// wide), drawn on the frame surface. A negative value draws nothing.
void DrawNumber(Surface& target, const Assets& a, int32_t x, int32_t y, int32_t value, int32_t width, uint8_t picture,
                bool centre, bool pad);

// Cell width of a digit strip slot.
int32_t DigitCellWidth(const Assets& a, uint8_t picture);

}  // namespace kelvarn
