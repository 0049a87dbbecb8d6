// Burning fuel and algae drift on the water. Fires light the surface's glow;
// algae thicken while they have something to grow from and burn where the
// glow of the previous frame lies.
#include <algorithm>
#include <array>

#include "base/numeric.h"
#include "sim/sea/sea_frame.h"

namespace kelvarn {

namespace {

// Current cells are ten columns wide: x = 137.6 truncates to 137 and falls in cell 13.
int32_t CurrentIndex(float x) { return static_cast<int32_t>(Trunc(x)) / 10; }

}  // namespace

void BurnFires(World& w, Sea& sea, const SeaFrame& f) {
  // The glow is rebuilt from nothing each frame, so a removed fire lights nothing.
  sea.FireGlow.Fill({0, 0, 0});
  auto& fires = w.Fires;
  for (fires.Rewind(); fires.Next();) {
    TFire& fire = fires.Current();
    // Drift loses a tenth of itself per time unit, then the current of the fire's cell, divided by
    // 50, pushes it.
    fire.Drift = F32(fire.Drift - fire.Drift * f.F * 0.1);
    fire.Drift = F32(fire.Drift + f.F * sea.Current[static_cast<size_t>(CurrentIndex(fire.X))] / 50);
    fire.X = WrapX(F32(fire.X + f.F * fire.Drift));
    if (fire.Fuel > 0) {
      // A fire with fuel grows by a tenth per unit up to a height of 15 and burns fuel in
      // proportion to its height. Without fuel it shrinks by a twentieth.
      fire.Height = std::min(15.0f, F32(fire.Height + fire.Height * f.F * 0.1));
      fire.Fuel = F32(fire.Fuel - f.F * 0.005 * fire.Height);
    } else {
      fire.Height = F32(fire.Height - fire.Height * f.F * 0.05);
    }
    // The electric field drains fuel fast, so the fire soon starts shrinking.
    if (f.InElectricField(fire.X)) fire.Fuel = F32(fire.Fuel - f.F * 0.8);
    // A height under 0.5, or NaN, ends the fire.
    if (!(fire.Height >= 0.5f)) {
      fires.Remove();
      continue;
    }
    const int32_t m = f.Margin(static_cast<int32_t>(Trunc(fire.X)));
    if (SeaFrame::MarginNear(m)) sea.FireGlow[m][fire.Colour] += fire.Height;
  }
}

void GrowAlgae(World& w, Sea& sea, const SeaFrame& f) {
  sea.AlgaeMass.Fill(0);
  auto& patches = w.AlgaePatches;
  for (patches.Rewind(); patches.Next();) {
    TAlgae& a = patches.Current();
    a.Drift = F32(a.Drift - a.Drift * f.F * 0.1);
    a.X = WrapX(F32(a.X + f.F * a.Drift));
    const auto column = static_cast<int32_t>(Trunc(a.X));
    // Pushes from sea blasts eat the algae's amount, at half their size.
    a.Amount = F32(a.Amount - sea.SeaPush[static_cast<size_t>(column)] / 2.0);
    const int32_t m = f.Margin(column);
    if (SeaFrame::MarginNear(m))
      for (const TSeaStrip& flame : sea.ColumnFire[m]) a.Amount = F32(a.Amount - f.F * 0.06 * flame.Height);
    if (a.Amount > 0) {
      // Like fires, algae thicken only while amount remains, up to a thickness of 5, and thin out
      // otherwise.
      a.Thickness = std::min(5.0f, F32(a.Thickness + f.F * a.Thickness * 0.1));
      a.Amount = F32(a.Amount - f.F * 0.005 * a.Thickness);
    } else {
      a.Thickness = F32(a.Thickness - a.Thickness * f.F * 0.05);
    }
    if (f.InElectricField(a.X)) a.Amount = F32(a.Amount - f.F * 0.8);
    if (!(a.Thickness >= 0.5f)) {
      patches.Remove();
      continue;
    }
    // Only patches near the screen add to the mass that CountGlowAndAlgae later sums.
    if (SeaFrame::MarginNear(m)) sea.AlgaeMass[m] += a.Thickness;
  }
}

}  // namespace kelvarn
