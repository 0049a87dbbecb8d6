#pragma once
// Small records every part of the game shares.
#include <cstdint>

namespace kelvarn {

struct TPoint2f {
  float X = 0;
  float Y = 0;
};

// Three bytes, filled in argument order by MakeRGB (the game keeps colours blue, green, red).
struct TColor3 {
  uint8_t C[3] = {0, 0, 0};
};

// A sprite texel: colour premultiplied by coverage, T the transparency (0 opaque, 255 empty).
struct Texel {
  uint8_t B = 0, G = 0, R = 0, T = 255;
};

}  // namespace kelvarn
