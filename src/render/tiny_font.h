#pragma once
// A small built-in bitmap font for the frame-rate text, which must show even
// before any picture has been loaded.
#include <cstdint>

#include "base/surface.h"

namespace kelvarn {

// Draws `text` with 5x7 glyphs scaled by `scale`; characters without a glyph leave a gap.
void DrawTinyText(Surface& surface, int32_t x, int32_t y, const char* text, uint32_t colour, int32_t scale);

}  // namespace kelvarn
