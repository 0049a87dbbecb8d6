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
    return frame >= 0 && frame < FrameCount && Columns > 0 && Rows > 0 &&
           Frames.size() >= static_cast<std::size_t>(frame + 1) * Columns * Rows;
  }
};

constexpr int32_t kUnitSpriteKinds = 99;  // UnitSprites[0..98]

// One pixel of a pre-rendered blast frame, relative to the blast's corner.
struct BlastPixel {
  int8_t DX = 0, DY = 0;
  uint8_t B = 0, G = 0, R = 0, T = 255;
};

// One blast kind: every frame pre-rendered at every sub-pixel phase.
struct TBlastC {
  // List ((b * N) + a) * F + f is Pixels[ListStart[i] .. ListStart[i + 1]).
  std::vector<BlastPixel> Pixels;
  std::vector<uint32_t> ListStart;  // F * N * N + 1 entries
  float BlastRate = 0;
  int32_t FrameCount = 0;  // F
  int32_t Size = 0;        // S
  int32_t Phases = 0;      // N

  int32_t ListIndex(int32_t frame, int32_t a, int32_t b) const { return ((b * Phases) + a) * FrameCount + frame; }
};

constexpr int32_t kBlastSpriteKinds = 38;  // BlastSprites[0..37]

struct IslandEdgePixel {
  uint8_t X = 0, Y = 0, B = 0, G = 0, R = 0, T = 255;
};
struct IslandSolidPixel {
  uint8_t X = 0, Y = 0, B = 0, G = 0, R = 0;
};

// One island picture as pixel lists: the blended rim and the solid body.
struct TIslandC {
  std::vector<IslandEdgePixel> Edges;
  std::vector<IslandSolidPixel> Solid;
};

}  // namespace kelvarn
