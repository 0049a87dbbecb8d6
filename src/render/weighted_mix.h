#pragma once
// Colours that are not premultiplied (water, flames, algae, ice) join the frame
// as a weighted mix of their colour and what lies under it.
#include <cstdint>

#include "render/pixel_compose.h"

namespace kelvarn {

// C x A / 255 + D x (255 - A) / 255 per channel, D the destination under
// column x of the row; A = 255 replaces the pixel. Writes the pixel to the
// locked surface and marks it drawn.
template <class Writer>
[[gnu::always_inline]] inline void MixPixel(const Renderer& r, const ComposeRow& row, const BlendTableData& table,
                                            int32_t x, TColor3 c, uint8_t a) {
  TColor3& out = row.Frame[x];
  if (a == 255) {
    out = c;
  } else {
    const TColor3 d = DestinationUnder(r, row, x);
    const auto under = static_cast<uint8_t>(255 - a);
    out = TColor3{static_cast<uint8_t>(table(c.B, a) + table(d.B, under)),
                  static_cast<uint8_t>(table(c.G, a) + table(d.G, under)),
                  static_cast<uint8_t>(table(c.R, a) + table(d.R, under))};
  }
  Writer::Put(row.Target, x, out);
  row.Drawn[x] = 1;
}

// Replaces the pixel at column x of the row with c.
template <class Writer>
[[gnu::always_inline]] inline void PutPixel(const ComposeRow& row, int32_t x, TColor3 c) {
  row.Frame[x] = c;
  Writer::Put(row.Target, x, c);
  row.Drawn[x] = 1;
}

// Calls draw.template operator()<Writer>() with the writer of the locked
// surface's pixel format: one branch per pass, none per pixel.
template <class Draw>
inline void WithPixelWriter(const Renderer& r, Draw&& draw) {
  if (r.TargetBits == 16)
    draw.template operator()<PixelWriter16>();
  else
    draw.template operator()<PixelWriter32>();
}

}  // namespace kelvarn
