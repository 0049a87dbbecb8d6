#pragma once
// Numbers drawn from the digit strips: right-aligned in a field of Width
// cells, optionally centred in it and padded with zeros.
#include <cstdint>

#include "game.h"

namespace kelvarn {

// Slot 5 ("NumberSc", cells of 20 pixels, digits after the 26 letters) draws on the
// back buffer; slots 6..8 (ten digit cells a tenth of the picture wide) on FrameSurface.
// The same onto `target`, from the digit strips of `a` alone.
void DrawNumber(Surface& target, const Assets& a, int32_t x, int32_t y, int32_t value, int32_t width, uint8_t picture,
                bool centre, bool pad);
void DrawNumber(Game& g, int32_t x, int32_t y, int32_t value, int32_t width, uint8_t picture, bool centre, bool pad);

// Cell width of a digit strip slot.
int32_t DigitCellWidth(const Game& g, uint8_t picture);

}  // namespace kelvarn
