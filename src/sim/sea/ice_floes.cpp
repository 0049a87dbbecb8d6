// Ice floes: a floe starts as a point of ice that spreads its mass into width,
// rocks, floats on the swell, is pushed by sea blasts and the current, is
// slowed by algae, melted by fires and the electric field, and sinks when it
// is pressed under everywhere.
#include <algorithm>
#include <cmath>

#include "base/numeric.h"
#include "sim/sea/sea_frame.h"

namespace kelvarn {

namespace {

// The profile holds offsets up to 127, and the floe's drawing reaches one
// column past its half span: a floe spreads no wider than this.
constexpr float kMaxHalfWidth = IceProfile::kHi - 1;

// Half the span of columns a floe of half width w covers: offsets 1 - n .. n.
int32_t HalfSpan(float w) { return std::max(static_cast<int32_t>(Trunc(w)) + 1, 0); }

// Where the floe reaches a column for the first time, its underside lies on the water there.
void CoverNewColumns(const Sea& sea, TIceFloe& floe, int32_t c, int32_t nOld, int32_t n) {
  const auto x = static_cast<int32_t>(Trunc(floe.X));
  auto cover = [&](int32_t i) {
    const int32_t s = Wrap3200[c + i];
    const float surface =
        SeaFrame::OnScreen(s) ? sea.ColumnWater[s] : sea.WaterLevel[static_cast<size_t>(Wrap3200[x + i])];
    floe.Profile[i] = surface - floe.Height;
  };
  for (int32_t i = nOld + 1; i <= n; ++i) cover(i);
  for (int32_t i = 1 - n; i <= -nOld; ++i) cover(i);
}

// Under the electric field the underside evens out toward a tenth of the sum of its nine neighbours.
void SmoothProfile(TIceFloe& floe, int32_t n, double frameFactor) {
  IceProfile& p = floe.Profile;
  for (int32_t i = 1 - n; i <= n; ++i) {
    double t = 0;
    for (int32_t j = std::max(-4, 1 - n - i); j <= std::min(4, n - i); ++j) t += p[i + j];
    p[i] = F32(p[i] + frameFactor * (t * 0.1 - p[i]) * 0.04);
  }
}

// A wave of tilt runs through the floe from one end, chosen at random.
void Rock(TIceFloe& floe, int32_t n, Rng& rng, double frameFactor) {
  const double k = frameFactor * (floe.Mass > 1 ? 0.25 : 0.02);
  const bool fromLeft = rng.RandInt(2) == 1;
  if (n < 1) return;
  IceProfile& p = floe.Profile;
  if (fromLeft) {
    p[1 - n] = F32(p[1 - n] + k * (p[1 - n] - p[2 - n]));
    for (int32_t i = 2 - n; i <= n; ++i) p[i] = F32(p[i] + k * (p[i - 1] - p[i]));
  } else {
    p[n] = F32(p[n] + k * (p[n] - p[n - 1]));
    for (int32_t i = n - 1; i >= 1 - n; --i) p[i] = F32(p[i] + k * (p[i + 1] - p[i]));
  }
}

// Where the ice stands above the water the surface line is the ice; sea blasts press the ice down.
void MarkSurfaceUnderIce(Sea& sea, TIceFloe& floe, int32_t c, int32_t n) {
  const auto x = static_cast<int32_t>(Trunc(floe.X));
  for (int32_t i = 1 - n; i <= n; ++i) {
    const int32_t q = Wrap3200[c + i];
    if (SeaFrame::OnScreen(q) && floe.Profile[i] + floe.Height - sea.ColumnWater[q] > 0)
      sea.SurfaceLine[q] = TSurfacePoint{static_cast<int32_t>(521 - Round(floe.Profile[i] + floe.Height)), kSurfaceIce};
    floe.Profile[i] = F32(floe.Profile[i] - sea.SeaPush[static_cast<size_t>(Wrap3200[x + i])] / 2.0);
  }
}

// Floes that touch move on together.
void Collide(World& w, TIceFloe& floe) {
  auto& floes = w.IceFloes;
  for (int32_t p = 1; p <= floes.Count(); ++p) {
    TIceFloe& other = floes.At(p);
    if (&other == &floe) continue;
    if (other.HalfWidth + floe.HalfWidth > std::fabs(WrapDeltaX(other.X - floe.X))) {
      const float mean = F32((static_cast<double>(other.VX) + floe.VX) / 2);
      other.VX = floe.VX = mean;
    }
  }
}

// The water under the floe lifts it, algae hold it back, fires melt it, and a
// light floe is pushed under by sea blasts. True when every column is sunk.
bool ApplyForces(Sea& sea, TIceFloe& floe, int32_t c, int32_t n, const SeaFrame& f) {
  const auto x = static_cast<int32_t>(Trunc(floe.X));
  const double base = floe.HalfWidth > 10 ? floe.Height - 10.0 : static_cast<double>(floe.Height) - floe.HalfWidth;
  double lift = 0, algae = 0, heat = 0;
  int32_t sunk = 0;
  for (int32_t i = 1 - n; i <= n; ++i) {
    const int32_t q = Wrap3200[c + i];
    const size_t world = static_cast<size_t>(Wrap3200[x + i]);
    const bool onScreen = SeaFrame::OnScreen(q);
    const double u = (onScreen ? sea.Swell[q] : sea.WaterLevel[world]) - (base + floe.Profile[i]);
    if (u > 0) lift += u / 8;
    if (onScreen) {
      algae += sea.AlgaeDepth[q].Height * 0.02;
      for (const TSeaStrip& flame : sea.ColumnFire[q]) heat += 0.004 * flame.Height;
    }
    if (floe.Mass < 1) lift -= sea.SeaPush[world];
    if (floe.Profile[i] < -25) ++sunk;
  }
  if (n > 0) {
    lift /= 2 * n;
    algae /= 2 * n;
    heat /= 2 * n;
    floe.HalfWidth = F32(floe.HalfWidth - heat);
  }
  lift = std::min(lift, 1.2);
  if (floe.Height > 12) lift /= floe.Height - 11.0;

  const double current = sea.Current[static_cast<size_t>(Round(floe.X) / 10)] / 50.0;
  floe.VX = F32(floe.VX + f.F * (current - (0.15 + algae) * floe.VX));
  floe.VY = std::min(1.0f, F32(floe.VY + f.F * (lift - 0.5 - floe.VY * 0.5)));
  floe.X = WrapX(F32(floe.X + f.F * floe.VX));
  floe.Height = F32(floe.Height + f.F * floe.VY);
  return sunk == 2 * n;
}

}  // namespace

void FloatIceFloes(World& w, Sea& sea, Rng& rng, const SeaFrame& f) {
  sea.SurfaceLine.Fill(TSurfacePoint{});
  auto& floes = w.IceFloes;
  for (floes.Rewind(); floes.Next();) {
    TIceFloe& floe = floes.Current();
    const int32_t nOld = floe.HalfWidth != 0 ? HalfSpan(floe.HalfWidth) : 0;

    // The mass still to spread widens the floe; it shrinks a little all the time.
    const float mass = F32(floe.Mass - floe.Mass * f.F * 0.2);
    floe.HalfWidth = F32(floe.HalfWidth - f.F * 0.02 + (floe.Mass - mass));
    floe.Mass = mass;
    floe.HalfWidth = std::min(floe.HalfWidth, kMaxHalfWidth);
    const bool field = f.InElectricField(floe.X);
    if (field) floe.HalfWidth = F32(floe.HalfWidth - f.F * 0.1);

    const int32_t n = HalfSpan(floe.HalfWidth);
    const int32_t c = f.Screen(static_cast<int32_t>(Trunc(floe.X)));
    if (n > nOld) CoverNewColumns(sea, floe, c, nOld, n);
    if (field) SmoothProfile(floe, n, f.F);
    Rock(floe, n, rng, f.F);
    MarkSurfaceUnderIce(sea, floe, c, n);
    Collide(w, floe);
    const bool sunk = ApplyForces(sea, floe, c, n, f);
    if (floe.HalfWidth < 0.05f || sunk) floes.Remove();
  }
}

}  // namespace kelvarn
