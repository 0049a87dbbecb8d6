#pragma once
// The one rule by which a sprite pixel joins the frame. The destination under a
// pixel is never read back from the video surface: it is this frame's own copy
// where something was drawn already, else the island strip, else the far layer.
// The pixel format of the locked surface is a template parameter, so the same
// code serves 32 and 16 bits with no per-pixel dispatch.
#include <cstdint>
#include <cstring>

#include "base/types.h"
#include "render/blend_table.h"
#include "render/renderer_state.h"
#include "base/surface.h"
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

// D * T / 255 + C per channel, through the blend table, wrapping at 256.
inline TColor3 BlendOver(const BlendTableData& table, TColor3 d, uint8_t b, uint8_t g, uint8_t r, uint8_t t) {
  return TColor3{static_cast<uint8_t>(table(d.B, t) + b), static_cast<uint8_t>(table(d.G, t) + g),
             static_cast<uint8_t>(table(d.R, t) + r)};
}

// One screen row of every buffer the composition touches, found once per row.
struct ComposeRow {
  TColor3* Frame;
  uint8_t* Drawn;
  const TColor3* Island;
  const TColor3* Far;
  uint8_t* Target;
};

inline ComposeRow RowOf(Renderer& r, int32_t y) {
  return ComposeRow{&r.FramePixel(y, 0), &r.Drawn(y, 0), &r.Island(y, 0), &r.Far(y, 0),
                    r.Target + static_cast<std::ptrdiff_t>(y) * r.TargetPitch};
}

// What lies under screen column x of the row before this sprite: the frame's
// own copy, else a solid island pixel, else the far layer at the scrolled column.
inline TColor3 DestinationUnder(const Renderer& r, const ComposeRow& row, int32_t x) {
  if (row.Drawn[x]) return row.Frame[x];
  const TColor3& island = row.Island[Wrap1600[x + r.IslandScroll]];
  if (island.B != 0) return island;
  return row.Far[Wrap800[x + r.FarScroll]];
}

// Composes texel (b, g, r, t) at column x of the row, which the caller has
// clipped to the screen, and writes it to the locked surface.
template <class Writer>
[[gnu::always_inline]] inline void ComposePixel(const Renderer& r, const ComposeRow& row, const BlendTableData& table,
                                                int32_t x, uint8_t b, uint8_t g, uint8_t red, uint8_t t) {
  TColor3& out = row.Frame[x];
  if (t == 0)
    out = TColor3{b, g, red};
  else
    out = BlendOver(table, DestinationUnder(r, row, x), b, g, red, t);
  Writer::Put(row.Target, x, out);
  row.Drawn[x] = 1;
}

// A run of adjacent columns of one row from screen column X0 on: step m of the
// run is column X0 + m. The written buffers are addressed from the run's start.
struct ComposeRun {
  TColor3* Frame;
  uint8_t* Drawn;
  uint8_t* Target;
  int32_t X0;
};

template <class Writer>
inline ComposeRun RunOf(const ComposeRow& row, int32_t x0) {
  return ComposeRun{row.Frame + x0, row.Drawn + x0, row.Target + static_cast<std::ptrdiff_t>(x0) * Writer::kBytes, x0};
}

// Composes texel t at step m of the run.
template <class Writer>
[[gnu::always_inline]] inline void ComposeInRun(const Renderer& r, const ComposeRow& row, const ComposeRun& run,
                                                const BlendTableData& table, std::ptrdiff_t m, Texel t) {
  TColor3& out = run.Frame[m];
  if (t.T == 0) {
    out = TColor3{t.B, t.G, t.R};
  } else {
    const int32_t x = run.X0 + static_cast<int32_t>(m);
    const TColor3 d = run.Drawn[m] ? out : DestinationUnder(r, row, x);
    out = BlendOver(table, d, t.B, t.G, t.R, t.T);
  }
  Writer::Put(run.Target, static_cast<int32_t>(m), out);
  run.Drawn[m] = 1;
}

// The same for a single pixel (x, y).
template <class Writer>
[[gnu::always_inline]] inline void ComposePixel(Renderer& r, const BlendTableData& table, int32_t x, int32_t y,
                                                uint8_t b, uint8_t g, uint8_t red, uint8_t t) {
  ComposePixel<Writer>(r, RowOf(r, y), table, x, b, g, red, t);
}

}  // namespace kelvarn
