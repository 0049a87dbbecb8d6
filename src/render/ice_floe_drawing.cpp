/*
 * Draws ice floes one screen column at a time by blending the ice colour into the pixels above
 * each column's water line. DrawIceFloe first draws the listed sprites so the ice lands over them,
 * and draws nothing when there is no target.
 */
#include "render/ice_floe_drawing.h"

#include "base/numeric.h"
#include "render/blend_table.h"
#include "render/sprite_renderer.h"
#include "render/weighted_mix.h"
#include "world/wrap_tables.h"

namespace kelvarn {

namespace {

void DrawIceFloeWith(Renderer& r, const TIceFloe& floe, const ScreenColumns<float>& columnWater) {
  const BlendTableData& table = BlendTable();
  const auto whole = static_cast<int32_t>(Trunc(floe.X));
  const int32_t c0 = Wrap3200[whole - r.CameraLeft];
  // fx is the fractional part of the floe's x, and fw is the fractional part of its half width.
  const double fx = floe.X - static_cast<double>(whole);
  const double fw = floe.HalfWidth - static_cast<double>(Trunc(floe.HalfWidth));

  // The share of the outermost columns the floe covers.
  double right = fx + fw;
  int32_t extra = 0;
  if (right > 1) {
    extra = 1;
    right -= static_cast<double>(Trunc(right));
  }
  // Left is the share of the first column the floe covers. When it is negative, that column is
  // skipped and the next one gets left + 1. For example, fx 0.3 and fw 0.1 give a skip and 0.8.
  double left = fw - fx;
  int32_t skip = 0;
  if (left < 0) {
    skip = 1;
    left += 1;
  }

  // The profile spans offsets -127..127 at most (the simulation keeps the floe that narrow).
  const auto n = static_cast<int32_t>(Trunc(floe.HalfWidth)) + 1;
  // n is the whole half width plus one. Outside 1..IceProfile::kHi the floe is not drawn.
  if (n < 1 || n > IceProfile::kHi) return;
  const IceProfile& profile = floe.Profile;
  const int32_t first = skip + 1 - n, last = n + extra;
  for (int32_t i = first; i <= last; ++i) {
    const int32_t q = Wrap3200[c0 + i];
    if (q >= kScreenWidth) continue;
    const auto water = static_cast<int32_t>(Trunc(columnWater[q]));
    // t is how far the floe's top stands above the water: its height plus the profile at this
    // offset. Inside the floe, the profile is moved toward the next offset by 1 - fx.
    double t = floe.Height + static_cast<double>(i > n ? profile[i - 1] : profile[i]) - water;
    if (i < n) t += (static_cast<double>(profile[i + 1]) - profile[i]) * (1 - fx);
    if (t < 0) continue;  // this column of the floe lies under water

    const auto rows = static_cast<int32_t>(Trunc(t));
    // Rows climb from the water line at 521 - water and stop at kFirstRowBelowTopBar.
    int32_t y = 521 - water;
    for (int32_t k = 0; k <= rows && y >= kFirstRowBelowTopBar; ++k, --y) {
      // Whole rows are opaque, and the top row takes the fraction of t. For example, t 3.4 draws
      // three rows at 255 and a fourth at 102. Edge columns are then scaled by left or right.
      int32_t a = k == rows ? static_cast<int32_t>(Trunc((t - rows) * 255)) : 255;
      if (i == first) a = static_cast<int32_t>(Trunc(a * left));
      if (i == last) a = static_cast<int32_t>(Trunc(a * right));
      MixPixel(r, RowOf(r, y), table, q, IceColour, static_cast<uint8_t>(a));
    }
  }
}

}  // namespace

void DrawIceFloe(Renderer& r, const TIceFloe& floe, const ScreenColumns<float>& columnWater) {
  DrawListedSprites(r);  // the floe goes over the sprites asked for before it
  if (r.Target == nullptr) return;
  DrawIceFloeWith(r, floe, columnWater);
}

void DrawIceFloes(Renderer& r, const SlotPool<TIceFloe, 1, kIceSlots>& floes, const ScreenColumns<float>& columnWater) {
  for (int32_t p = 1; p <= floes.Count(); ++p) DrawIceFloe(r, floes.At(p), columnWater);
}

}  // namespace kelvarn
