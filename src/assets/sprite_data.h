#pragma once
// Sprite data prepared once from the picture archive, read by the renderer
// and by the hit tests.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "base/types.h"

namespace kelvarn {

// The texels of a sprite row that are not empty lie in columns First..Last
// (none when First > Last).
struct TexelSpan {
  uint16_t First = 1, Last = 0;
};

// The renderer's vector loops read up to this many texels past a run's end;
// prepared texel lists keep that many empty texels after their last.
constexpr int32_t kTexelSlack = 8;

// One prepared unit sprite kind: smoothed, supersampled frames.
struct TUnitDC {
  // Frames[f][cy][cx] stored flat: frame-major, then row, then column, so
  // that a screen row walks along memory wherever the sprite is not turned far.
  std::vector<Texel> Frames;
  // Spans[f * Rows + cy]: where row cy of frame f is not empty. Prepared with
  // the frames (PrepareUnitSpans); without them every texel is looked at.
  std::vector<TexelSpan> Spans;
  int32_t Columns = 0;  // (W + 2) * Q + 1
  int32_t Rows = 0;     // (S + 2) * Q + 1
  int32_t FrameCount = 0;
  int32_t Size = 0;       // S, frame height in pixels
  int32_t Smoothing = 0;  // Q, supersampling factor
  int32_t Radius = 0;     // Trunc((S + 2) / 2)
  int32_t WreckFrame = 0;
  TPoint2f ProbePoints[4];

  Texel& At(int32_t frame, int32_t cx, int32_t cy) {
    return Frames[(static_cast<std::size_t>(frame) * Rows + cy) * Columns + cx];
  }
  const Texel& At(int32_t frame, int32_t cx, int32_t cy) const {
    return Frames[(static_cast<std::size_t>(frame) * Rows + cy) * Columns + cx];
  }
  // The spans of frame f's rows, or null when none were prepared.
  const TexelSpan* SpansOf(int32_t frame) const {
    return Spans.size() == static_cast<std::size_t>(FrameCount) * Rows
               ? Spans.data() + static_cast<std::size_t>(frame) * Rows
               : nullptr;
  }
  // A frame of no texels (a kind counted but not prepared) is no frame to draw.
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

// A blast list as a block of texels, which the renderer draws: rows Top ..
// Top + Rows - 1 of Width columns from column Left (relative to the blast's
// corner), each row Stride texels from BlockTexels[TexelStart] on, Stride a
// multiple of kBlockAlign; texels where the list has no pixel are empty.
constexpr int32_t kBlockAlign = 8;
struct BlastBlock {
  int16_t Left = 0, Top = 0;
  uint16_t Width = 0, Stride = 0, Rows = 0;  // Rows 0: an empty list
  uint32_t TexelStart = 0;
};

// The columns and rows blast lists cover, ends included (Left > Right: none).
struct BlastReach {
  int32_t Left = 0, Right = -1, Top = 0, Bottom = -1;
};

// One blast kind: every frame pre-rendered at every sub-pixel phase.
struct TBlastC {
  // List ((b * N) + a) * F + f is Pixels[ListStart[i] .. ListStart[i + 1]).
  std::vector<BlastPixel> Pixels;
  std::vector<uint32_t> ListStart;  // F * N * N + 1 entries
  // The same lists as blocks (PrepareBlastBlocks), one a list.
  std::vector<BlastBlock> Blocks;
  std::vector<Texel> BlockTexels;  // kTexelSlack empty texels before the first block and after the last
  BlastReach Reach;  // of all its lists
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
