// Water in motion: rising waves thrown up by bows and splashes slide down the
// swell and fall back; waves run along the surface, plain water waves carrying
// the current and the swell with them, others leaving plain waves behind.
#include <algorithm>

#include "base/numeric.h"
#include "sim/sea/sea_frame.h"
#include "world/surface_effects.h"
#include "sim/create_surface_effects.h"

namespace kelvarn {

namespace {

// Algae on the water slow what moves through it.
double AlgaeDrag(const Sea& sea, const SeaFrame& f, int32_t x) {
  const int32_t m = f.Margin(x);
  return SeaFrame::MarginNear(m) ? sea.AlgaeDepth[m].Height * 0.01 : 0.0;
}

// The slope of the swell from column q toward q + d, for the screen's columns only.
double SwellSlope(const Sea& sea, int32_t q, int32_t d, double frameFactor) {
  return (static_cast<double>(sea.Swell[q + d]) - sea.Swell[q]) * frameFactor / 7.5;
}

// A wave that carries its own height leaves a plain water wave in every
// column it passed this frame, their heights running from its old height to its new.
void LeavePlainWaves(Game& g, const TWave& wave, int32_t x0, int32_t x1, float h0) {
  const double step = (static_cast<double>(h0) - wave.Height) / wave.Speed;
  const float speed = F32(wave.Direction * static_cast<double>(wave.Speed));
  double e = h0;
  for (int32_t p = x0; p != x1;) {
    p = Wrap3200[p + wave.Direction];
    e -= step;
    CreateWawe(g, 0, 0, static_cast<float>(p), speed, F32(e));
  }
}

}  // namespace

void MoveRisingWaves(World& w, Sea& sea, const SeaFrame& f) {
  auto& rising = w.RisingWaves;
  for (rising.Rewind(); rising.Next();) {
    TWaveUp& r = rising.Current();
    const double drag = AlgaeDrag(sea, f, static_cast<int32_t>(Trunc(r.X)));
    r.VX = F32(r.VX - r.VX * f.F * (0.05 + drag));
    r.X = WrapX(F32(r.X + f.F * r.VX));
    r.VY = F32(r.VY - f.F * 0.2);
    r.Height = F32(r.Height + f.F * r.VY);
    if (r.Height < 0.1f) {
      rising.Remove();
      continue;
    }
    const int32_t m = f.Margin(static_cast<int32_t>(Trunc(r.X)));
    if (SeaFrame::MarginNear(m)) sea.SprayHeight[m] += r.Height;
  }
}

void SlideRisingWaves(World& w, const Sea& sea, const SeaFrame& f) {
  auto& rising = w.RisingWaves;
  for (int32_t p = 1; p <= rising.Count(); ++p) {
    TWaveUp& r = rising.At(p);
    const int32_t q = f.Screen(static_cast<int32_t>(Trunc(r.X)));
    if (!SeaFrame::OnScreen(q)) continue;
    r.VX = F32(r.VX + SwellSlope(sea, q, r.VX > 0 ? -1 : 1, f.F));
  }
}

void MoveWaves(Game& g, const SeaFrame& f) {
  Sea& sea = g.sea;
  auto& waves = g.world.Waves;
  for (waves.Rewind(); waves.Next();) {
    TWave& wave = waves.Current();
    const auto x0 = static_cast<int32_t>(Trunc(wave.X));
    const float h0 = wave.Height;
    const double drag = AlgaeDrag(sea, f, x0);
    const double slowing = wave.Damped ? 0.005 : wave.Kind != 0 ? 0.05 : 0.01 + drag;
    wave.Speed = F32(wave.Speed - wave.Speed * f.F * slowing);
    wave.X = WrapX(F32(wave.X + wave.Direction * f.F * wave.Speed));
    wave.Height = std::min(wave.Height, F32(static_cast<double>(wave.Ratio) * wave.Speed));
    const auto x1 = static_cast<int32_t>(Trunc(wave.X));
    if (wave.Kind == 0) {
      sea.Current[static_cast<size_t>(x1 / 10)] += F32(wave.Direction * f.F * wave.Speed / 15);
      const int32_t m = f.Margin(x1);
      if (SeaFrame::MarginNear(m)) sea.Swell[m] += wave.Height;
    } else if (x1 != x0 && wave.Speed > 0) {
      // CreateWawe appends to this list and the walk reaches the new waves later
      // in this frame; `wave` stays valid, the pool never moves its records.
      LeavePlainWaves(g, wave, x0, x1, h0);
    }
  }
}

// Plain waves slide down the swell and turn back from a slope too steep to climb.
void TurnAndEndWaves(World& w, const Sea& sea, const SeaFrame& f) {
  auto& waves = w.Waves;
  for (waves.Rewind(); waves.Next();) {
    TWave& wave = waves.Current();
    if (wave.Kind == 0) {
      const int32_t q = f.Screen(static_cast<int32_t>(Trunc(wave.X)));
      if (SeaFrame::OnScreen(q)) {
        wave.Speed = F32(wave.Speed + SwellSlope(sea, q, wave.Direction < 1 ? 1 : -1, f.F));
        if (wave.Speed < 0) {
          wave.Speed = -wave.Speed;
          wave.Direction = -wave.Direction;
        }
      }
    }
    if (wave.Speed < 0.5f || wave.Height < 1) waves.Remove();
  }
}

}  // namespace kelvarn
