#pragma once
// Small records every part of the game shares.
#include <cstdint>

namespace kelvarn {

struct TPoint2f {
  float X = 0;
  float Y = 0;
};

// The game's colour: blue, green, red, in that order in memory. MakeRGB fills
// the three bytes in argument order.
struct TColor3 {
  uint8_t B = 0, G = 0, R = 0;
};

// A sprite texel: colour premultiplied by coverage, T the transparency (0 opaque, 255 empty).
struct Texel {
  uint8_t B = 0, G = 0, R = 0, T = 255;
};

}  // namespace kelvarn
