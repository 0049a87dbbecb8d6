#pragma once
// The one rule by which a sprite pixel joins the frame. The destination under a
// pixel is never read back from the video surface: it is this frame's own copy
// where something was drawn already, else the island strip, else the far layer.
// Drawing writes only the frame's own copy and its drawn mask; the locked
// surface gets the drawn pixels once the drawing is done (WriteDrawnPixels),
// through the pixel writer of its format.
#include <cstdint>
#include <cstring>

#include "base/surface.h"
#include "base/types.h"
#include "render/blend_table.h"
#include "render/renderer_state.h"
#include "world/wrap_tables.h"

namespace kelvarn {

// 32 bits per pixel: blue, green, red; the fourth byte is left alone.
struct PixelWriter32 {
  static constexpr int32_t kBytes = 4;
  static void Put(uint8_t* row, int32_t x, TColor3 c) {
    uint8_t* p = row + x * kBytes;
    p[0] = c.B, p[1] = c.G, p[2] = c.R;
  }
  static TColor3 Get(const uint8_t* row, int32_t x) {
    const uint8_t* p = row + x * kBytes;
    return TColor3{p[0], p[1], p[2]};
  }
};

// 16 bits per pixel, 5-6-5: the top bits of each channel are kept.
struct PixelWriter16 {
  static constexpr int32_t kBytes = 2;
  static void Put(uint8_t* row, int32_t x, TColor3 c) {
    const uint16_t v = Pack565(c.R, c.G, c.B);
    std::memcpy(row + x * kBytes, &v, sizeof v);
  }
  // The overlay's read-back: green is taken from bits 3..10 of the pixel.
  static TColor3 Get(const uint8_t* row, int32_t x) {
    uint16_t p;
    std::memcpy(&p, row + x * kBytes, sizeof p);
    return TColor3{static_cast<uint8_t>((p & 31) * 8), static_cast<uint8_t>((p >> 3) & 255),
               static_cast<uint8_t>((p >> 11) * 8)};
  }
};

// D * T / 255 + C per channel, through the blend table, wrapping at 256. The
// table is symmetric, so the row of T serves all three channels.
inline TColor3 BlendOver(const BlendTableData& table, TColor3 d, uint8_t b, uint8_t g, uint8_t r, uint8_t t) {
  const uint8_t* byT = table.Row(t);
  return TColor3{static_cast<uint8_t>(byT[d.B] + b), static_cast<uint8_t>(byT[d.G] + g),
                 static_cast<uint8_t>(byT[d.R] + r)};
}

// One screen row of every buffer the composition touches, found once per row.
struct ComposeRow {
  PaddedColour* Frame;
  uint8_t Mark;  // the frame's drawn mark
  const PaddedColour* Island;
  const PaddedColour* Far;
};

// A row of a box already marked as drawn on (Renderer::MarkDrawnBox): a
// sprite's, marked when it was asked for, or the islands' rims.
inline ComposeRow RowOfMarkedBox(Renderer& r, int32_t y) {
  return ComposeRow{&r.FramePixel(y, 0), r.DrawnMark, &r.Island(y, 0), &r.Far(y, 0)};
}

// A row to draw on pixel by pixel: the whole row is marked as drawn on.
inline ComposeRow RowOf(Renderer& r, int32_t y) {
  uint16_t& tiles = r.DrawnTiles[static_cast<std::size_t>(y) / kDrawnTileRows];  // y is on the frame
  if (tiles != kAllDrawnTiles) tiles = kAllDrawnTiles;
  return RowOfMarkedBox(r, y);
}

// What lies under screen column x of the row before this sprite: the frame's
// own copy, else a solid island pixel, else the far layer at the scrolled column.
inline TColor3 DestinationUnder(const Renderer& r, const ComposeRow& row, int32_t x) {
  if (row.Frame[x].Spare == row.Mark) return row.Frame[x];
  const TColor3& island = row.Island[Wrap1600[x + r.IslandScroll]];
  if (island.B != 0) return island;
  return row.Far[Wrap800[x + r.FarScroll]];
}

}  // namespace kelvarn
