// The height field itself: the calm level, the swell, the smoothed surface,
// the bytes the drawing reads, and the surface line the units meet.
#include <algorithm>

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

void CountGlowAndAlgae(Sea& sea, Rng& rng, const SeaFrame& f) {
  const int32_t limit = f.Detail.SeaLimit;
  for (size_t colour = 0; colour < 3; ++colour)
    for (int32_t p = -1; p <= 800; ++p) {
      double t = 0;
      for (int32_t j = -5; j <= 5; ++j) t += sea.FireGlow[p + j][colour];
      TSeaStrip& flame = sea.ColumnFire[p][colour];
      flame.Height = static_cast<uint8_t>(t <= limit * 11 ? Round(t * 0.0909) : limit);
      flame.StripX = static_cast<uint8_t>(flame.StripX + rng.RandInt(4));
      if (flame.StripX > 99) flame.StripX = 0;
    }
  for (int32_t p = -1; p <= 800; ++p) {
    double t = 0;
    for (int32_t j = -5; j <= 5; ++j) t += sea.AlgaeMass[p + j];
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
