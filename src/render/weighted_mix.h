#pragma once
// Colours that are not premultiplied (water, flames, algae, ice) join the frame
// as a weighted mix of their colour and what lies under it.
#include <cstdint>

#include "render/pixel_compose.h"

namespace kelvarn {

// Water, ice and flames are drawn from this row down, never over the top bar
// (the simulation keeps them far below it).
inline constexpr int32_t kFirstRowBelowTopBar = 20;

// C x A / 255 + D x (255 - A) / 255 per channel, D the destination under
// column x of the row; A = 255 replaces the pixel. Marks the pixel drawn.
[[gnu::always_inline]] inline void MixPixel(const Renderer& r, const ComposeRow& row, const BlendTableData& table,
                                            int32_t x, TColor3 c, uint8_t a) {
  PaddedColour& out = row.Frame[x];
  if (a == 255) {
    out = c;
  } else {
    const TColor3 d = DestinationUnder(r, row, x);
    const auto under = static_cast<uint8_t>(255 - a);
    out = TColor3{static_cast<uint8_t>(table(c.B, a) + table(d.B, under)),
                  static_cast<uint8_t>(table(c.G, a) + table(d.G, under)),
                  static_cast<uint8_t>(table(c.R, a) + table(d.R, under))};
  }
  out.Spare = row.Mark;
}

// Replaces the pixel at column x of the row with c.
[[gnu::always_inline]] inline void PutPixel(const ComposeRow& row, int32_t x, TColor3 c) {
  row.Frame[x] = c;
  row.Frame[x].Spare = row.Mark;
}

}  // namespace kelvarn
