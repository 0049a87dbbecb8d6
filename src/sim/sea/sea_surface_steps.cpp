// The height field itself: the calm level, the swell, the smoothed surface,
// the bytes the drawing reads, and the surface line the units meet.
#include <algorithm>
#include <array>

#include "base/numeric.h"
#include "sim/sea/sea_frame.h"

namespace kelvarn {

void RefillCalmLevel(Sea& sea, const SeaFrame& f) {
  const auto calm = static_cast<float>(f.Detail.StartWater);
  const float refill = F32(f.F * 0.45);
  for (float& level : sea.WaterLevel)
    if (calm > level) level = std::min(calm, level + refill);
}

void LayCalmSwell(Sea& sea, const SeaFrame& f) {
  for (int32_t p = kMarginFirst; p <= kMarginLast; ++p)
    sea.Swell[p] = sea.WaterLevel[static_cast<size_t>(Wrap3200[f.CameraLeft + p])];
  sea.SprayHeight.Fill(0);
  sea.Current.fill(0);
}

void SmoothSurface(Sea& sea) {
  for (int32_t p = kMarginFirst; p <= kMarginLast; ++p) sea.ColumnWater[p] = sea.Swell[p] + sea.SprayHeight[p];
  // In place, left to right: each column averages already smoothed columns on its left.
  for (int32_t p = 0; p < 800; ++p) {
    double sum = 0;
    for (int32_t j = -8; j <= 8; ++j) sum += sea.ColumnWater[p + j];
    sea.ColumnWater[p] = F32(0.05882 * sum);
  }
}

namespace {

// The columns whose glow and algae are counted, and the reach of the count.
constexpr int32_t kCountFirst = -1, kCountLast = 800, kCountReach = 5;
using ColumnSums = std::array<double, kCountLast - kCountFirst + 1>;

// Each counted column's sum of the values around it, added from the left one
// by one. Eight columns are summed side by side: each sum is added in the same
// order as alone, so it is the same to the last bit, but the eight do not wait
// on one another's additions.
template <class ValueAt>
void SumAround(ValueAt at, ColumnSums& sums) {
  constexpr int32_t kSideBySide = 8;
  int32_t p = kCountFirst;
  for (; p + kSideBySide <= kCountLast + 1; p += kSideBySide) {
    double t[kSideBySide] = {};
    for (int32_t j = -kCountReach; j <= kCountReach; ++j)
      for (int32_t k = 0; k < kSideBySide; ++k) t[k] += at(p + k + j);
    for (int32_t k = 0; k < kSideBySide; ++k) sums[static_cast<size_t>(p + k - kCountFirst)] = t[k];
  }
  for (; p <= kCountLast; ++p) {
    double t = 0;
    for (int32_t j = -kCountReach; j <= kCountReach; ++j) t += at(p + j);
    sums[static_cast<size_t>(p - kCountFirst)] = t;
  }
}

}  // namespace

void CountGlowAndAlgae(Sea& sea, Rng& rng, const SeaFrame& f) {
  const int32_t limit = f.Detail.SeaLimit;
  ColumnSums sums;
  for (size_t colour = 0; colour < 3; ++colour) {
    SumAround([&](int32_t p) { return sea.FireGlow[p][colour]; }, sums);
    for (int32_t p = kCountFirst; p <= kCountLast; ++p) {
      const double t = sums[static_cast<size_t>(p - kCountFirst)];
      TSeaStrip& flame = sea.ColumnFire[p][colour];
      flame.Height = static_cast<uint8_t>(t <= limit * 11 ? Round(t * 0.0909) : limit);
      flame.StripX = static_cast<uint8_t>(flame.StripX + rng.RandInt(4));
      if (flame.StripX > 99) flame.StripX = 0;
    }
  }
  SumAround([&](int32_t p) { return sea.AlgaeMass[p]; }, sums);
  for (int32_t p = kCountFirst; p <= kCountLast; ++p) {
    const double t = sums[static_cast<size_t>(p - kCountFirst)];
    TSeaStrip& algae = sea.AlgaeDepth[p];
    algae.Height = static_cast<uint8_t>(t > 55 ? 5 : Round(t * 0.0909));
    algae.StripX = static_cast<uint8_t>(algae.StripX + rng.RandInt(2));
    if (algae.StripX > 99) algae.StripX = 0;
  }
}

void TraceSurfaceLine(Sea& sea) {
  for (int32_t p = 0; p < 800; ++p) {
    TSurfacePoint& line = sea.SurfaceLine[p];
    if (line.State == kSurfaceIce) continue;
    const uint8_t algae = sea.AlgaeDepth[p].Height;
    line.Y = static_cast<int32_t>(521 - Round(sea.ColumnWater[p])) - algae;
    line.State = algae != 0 ? kSurfaceAlgae : kSurfaceWater;
  }
}

}  // namespace kelvarn
