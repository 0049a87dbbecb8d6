#pragma once
// Sprite data prepared once from the picture archive, read by the renderer
// and by the hit tests.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "base/types.h"

namespace kelvarn {

// One prepared unit sprite kind: smoothed, supersampled frames.
struct TUnitDC {
  // Frames[f][cx][cy] stored flat: frame-major, then column, then row.
  std::vector<Texel> Frames;
  int32_t Columns = 0;  // (W + 2) * Q + 1
  int32_t Rows = 0;     // (S + 2) * Q + 1
  int32_t FrameCount = 0;
  int32_t Size = 0;       // S, frame height in pixels
  int32_t Smoothing = 0;  // Q, supersampling factor
  int32_t Radius = 0;     // Trunc((S + 2) / 2)
  int32_t WreckFrame = 0;
  TPoint2f ProbePoints[4];

  Texel& At(int32_t frame, int32_t cx, int32_t cy) {
    return Frames[(static_cast<std::size_t>(frame) * Columns + cx) * Rows + cy];
  }
  const Texel& At(int32_t frame, int32_t cx, int32_t cy) const {
    return Frames[(static_cast<std::size_t>(frame) * Columns + cx) * Rows + cy];
  }
  bool HasFrame(int32_t frame) const {
    return frame >= 0 && frame < FrameCount && Frames.size() >= static_cast<std::size_t>(frame + 1) * Columns * Rows;
  }
};

constexpr int32_t kUnitSpriteKinds = 99;  // UnitSprites[0..98]

}  // namespace kelvarn
