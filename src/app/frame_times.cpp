#include "app/frame_times.h"

#include <algorithm>
#include <cmath>

namespace kelvarn {

void FrameTimes::Add(double ms) {
  if (!(ms >= 0)) ms = 0;  // also a NaN
  const auto bucket = static_cast<int32_t>(std::min(ms / kBucketMs, static_cast<double>(kBuckets - 1)));
  ++Counts[static_cast<size_t>(bucket)];
  ++Frames;
  MaxMs = std::max(MaxMs, ms);
  LastMs = ms;
}

double FrameTimes::Percentile(double p) const {
  if (Frames == 0) return 0;
  // The rank of the frame asked for, from 1: the nearest-rank rule.
  const auto rank = std::max<int64_t>(1, static_cast<int64_t>(std::ceil(std::clamp(p, 0.0, 1.0) * Frames)));
  int64_t seen = 0;
  for (int32_t b = 0; b < kBuckets; ++b) {
    seen += Counts[static_cast<size_t>(b)];
    // The last bucket holds every longer frame: its edge is the longest.
    if (seen >= rank) return b == kBuckets - 1 ? MaxMs : std::min((b + 1) * kBucketMs, MaxMs);
  }
  return MaxMs;
}

}  // namespace kelvarn
