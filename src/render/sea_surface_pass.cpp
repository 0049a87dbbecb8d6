#include "render/sea_surface_pass.h"

#include <algorithm>

#include "base/numeric.h"
#include "render/blend_table.h"
#include "render/sprite_renderer.h"
#include "render/weighted_mix.h"

namespace kelvarn {

namespace {

constexpr uint8_t kThird = 85, kQuarter = 64, kHalf = 127;

// A layer smoothed over three columns: the sum of each neighbour's pixel,
// weighted per column through the blend table.
struct Smoothed {
  int32_t B = 0, G = 0, R = 0, A = 0;
  void Add(const BlendTableData& t, const CanvasPixel& p, uint8_t weight) {
    B += t(p.B, weight), G += t(p.G, weight), R += t(p.R, weight), A += t(p.A, weight);
  }
  TColor3 Colour() const { return TColor3{static_cast<uint8_t>(B), static_cast<uint8_t>(G), static_cast<uint8_t>(R)}; }
};

// A strip of height 0 or below row k contributes nothing.
const CanvasPixel* AlgaeTexel(const AlgaeTopSet& tops, TSeaStrip s, int32_t k) {
  return k <= s.Height ? &tops.At(s.Height, k, s.StripX) : nullptr;
}
const CanvasPixel* FlameTexel(const FireColumnSet& columns, TSeaStrip s, int32_t k, int32_t layer) {
  return k <= s.Height ? &columns.At(s.Height, k, s.StripX, layer) : nullptr;
}

void DrawColumn(Renderer& r, const Assets& a, const Sea& sea, Rng& rng, const BlendTableData& t, int32_t x) {
  const float water = sea.ColumnWater[x];
  const TSeaStrip algae[3] = {sea.AlgaeDepth[x - 1], sea.AlgaeDepth[x], sea.AlgaeDepth[x + 1]};
  const auto surfaceRow = static_cast<int32_t>(521 - Round(water));

  // The algae layer, a third of each of the three columns.
  int32_t y = surfaceRow;
  const int32_t algaeRows = std::max({algae[0].Height, algae[1].Height, algae[2].Height});
  for (int32_t k = 1; k <= algaeRows && y >= kFirstRowBelowTopBar; ++k, --y) {
    Smoothed s;
    for (const TSeaStrip& strip : algae)
      if (const CanvasPixel* p = AlgaeTexel(a.AlgaeTops, strip, k)) s.Add(t, *p, kThird);
    if (s.A > 0) MixPixel(r, RowOf(r, y), t, x, s.Colour(), static_cast<uint8_t>(s.A));
  }

  // The three flame bodies stand on the algae: a quarter, a half and a quarter.
  const int32_t flameFoot = surfaceRow - static_cast<int32_t>(Round(algae[1].Height * 0.4));
  for (int32_t layer = 0; layer < 3; ++layer) {
    const size_t v = static_cast<size_t>(layer);
    const TSeaStrip flame[3] = {sea.ColumnFire[x - 1][v], sea.ColumnFire[x][v], sea.ColumnFire[x + 1][v]};
    const int32_t rows = std::max({flame[0].Height, flame[1].Height, flame[2].Height});
    y = flameFoot;
    for (int32_t k = 1; k <= rows && y >= kFirstRowBelowTopBar; ++k, --y) {
      Smoothed s;
      static constexpr uint8_t kWeights[3] = {kQuarter, kHalf, kQuarter};
      for (int32_t j = 0; j < 3; ++j)
        if (const CanvasPixel* p = FlameTexel(a.FireColumns, flame[j], k, layer)) s.Add(t, *p, kWeights[j]);
      if (k == 1 && algae[1].Height != 0) s.A = static_cast<int32_t>(Round((rng.Random() * 0.5 + 0.2) * s.A));
      if (s.A > 0) MixPixel(r, RowOf(r, y), t, x, s.Colour(), static_cast<uint8_t>(s.A));
    }
  }

  // The water: whole rows of the band's colour, then the part-covered top pixel.
  y = 521;
  for (auto rows = Trunc(water); rows > 0 && y >= kFirstRowBelowTopBar; --rows, --y) PutPixel(RowOf(r, y), x, r.BandColour);
  const auto top = static_cast<uint8_t>(ModPos(static_cast<int32_t>(Round((water - Trunc(water)) * 255.0)), 256));
  if (top != 0 && y >= kFirstRowBelowTopBar) MixPixel(r, RowOf(r, y), t, x, r.BandColour, top);
}

}  // namespace

void DrawSeaSurface(Renderer& r, const Assets& a, const Sea& sea, Rng& rng) {
  DrawListedSprites(r);  // the sea goes over the sprites asked for before it
  if (r.Target == nullptr) return;
  const BlendTableData& t = BlendTable();
  for (int32_t x = 0; x < kScreenWidth; ++x) DrawColumn(r, a, sea, rng, t, x);
}

}  // namespace kelvarn
