#pragma once
// The software renderer's working state: its own copy of every pixel drawn
// this frame, the backdrop copies it blends against, the scroll of the frame
// and the locked surface it writes to.
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "base/aligned_allocator.h"
#include "base/surface.h"
#include "base/types.h"
#include "render/draw_list.h"

namespace kelvarn {

constexpr int32_t kScreenWidth = 800;
constexpr int32_t kScreenHeight = 600;
// FramePixels and FarLayer: columns 0..800, and room past a row's
// end for the vector loops (render/pixel_kernels.h), which may read and
// rewrite, unchanged, a few pixels beyond the last one of a run.
constexpr int32_t kFramePixelColumns = 808;
constexpr int32_t kFramePixelRows = 601;      // rows 0..600
constexpr int32_t kIslandLayerColumns = 1601;  // IslandLayer: columns 0..1600
constexpr int32_t kLayerSlack = 8;             // elements after the last row of a layer, read by the same loops
constexpr int32_t kIslandRow = 463;            // the islands' top row on the horizon

// A colour in four bytes, so that a run of pixels loads whole into vector
// registers. The fourth byte is 0 in the layers; in the frame's own copy it
// tells the pixels drawn this frame (Renderer::DrawnMark).
struct PaddedColour : TColor3 {
  uint8_t Spare = 0;
  PaddedColour() = default;
  PaddedColour(const TColor3& c) : TColor3(c) {}
  PaddedColour& operator=(const TColor3& c) {
    TColor3::operator=(c);
    return *this;
  }
};
static_assert(sizeof(PaddedColour) == 4);

// The frame's own copy of its pixels starts on a cache line, and so each of its rows on a 32-byte line.
using FrameAllocator = AlignedAllocator<PaddedColour, 64>;
static_assert(kFramePixelColumns * sizeof(PaddedColour) % 32 == 0);

// The frame's drawn pixels are looked for in tiles of this many rows and
// columns: a row of tiles is a word, a bit a tile.
constexpr int32_t kDrawnTileRows = 8, kDrawnTileColumns = 64;
constexpr int32_t kDrawnTileRowCount = (kFramePixelRows + kDrawnTileRows - 1) / kDrawnTileRows;
constexpr uint16_t kAllDrawnTiles = (1u << ((kScreenWidth + kDrawnTileColumns - 1) / kDrawnTileColumns)) - 1;

struct Renderer {
  // The finished picture of the frame, 800x600 at the run's depth, which the
  // application presents.
  Surface BackBuffer;

  // The colour this frame gave each software-drawn pixel, read only where the
  // pixel is in the drawn mask: where its Spare byte is DrawnMark. The mask
  // sits beside the colour, so that drawing reads and writes one buffer, not two.
  // Its rows start on 32-byte lines, which the vector loops work along.
  std::vector<PaddedColour, FrameAllocator> FramePixels =
      std::vector<PaddedColour, FrameAllocator>(std::size_t{kFramePixelRows} * kFramePixelColumns);
  // 1..255, the next one each game frame (ClearDrawnMask): a pixel last drawn
  // in an earlier frame carries another, and all are cleared when it wraps.
  uint8_t DrawnMark = 1;
  // The tiles of the frame that may hold pixels drawn this frame
  // (MarkDrawnBox): the others are written without a look at their pixels.
  // Cleared as a frame starts (all marked in a busy, underlaid one), and
  // marked by the game's thread alone: a sprite's box as it is asked for, a
  // row at a time where pixels are drawn one by one (RowOf). On cache lines
  // of their own, as the sprite area below: the drawing threads read the
  // fields around them all the time.
  struct alignas(64) DrawnTileRows : std::array<uint16_t, kDrawnTileRowCount> {};
  DrawnTileRows DrawnTiles{};
  // Whether this frame's pixels were laid with what lies under them when it
  // started (render/underlay.h), with the scroll and layers it still has: the
  // sprites then blend with the frame's own pixels alone, drawn or not.
  bool Underlaid = false;
  // The area the sprites asked for this frame cover, by which the next frame
  // is underlaid where it is large. The game's thread counts it at every
  // sprite, on a cache line of its own: the drawing threads read the fields
  // around it all the time, and would have their line taken from them at
  // every count.
  struct alignas(64) SpriteAreaCount {
    int64_t Pixels = 0;
  };
  SpriteAreaCount SpriteArea;
  // The level backdrop as the blitter shows it before scrolling.
  std::vector<PaddedColour> FarLayer =
      std::vector<PaddedColour>(std::size_t{kFramePixelRows} * kFramePixelColumns + kLayerSlack);
  // Solid island pixels on a 1600-wide strip (blue non-zero where there is island), else 0.
  std::vector<PaddedColour> IslandLayer =
      std::vector<PaddedColour>(std::size_t{kFramePixelRows} * kIslandLayerColumns + kLayerSlack);

  // The four islands on the 1600-column strip: left column and picture number 1..8.
  struct IslandSlot {
    int32_t X = 0;
    int32_t Number = 1;
  };
  IslandSlot IslandSlots[5];  // 1..4 used
  int32_t BackdropStage = 0;  // the stage the backdrop was last built for, 0 before the first

  // The scroll of the frame from the camera's CameraX (SetScrollFromCamera): kept
  // here only; the game reads it here too.
  int32_t CameraLeft = 0;    // 0..3199
  int32_t IslandScroll = 0;  // 0..1599
  int32_t FarScroll = 0;     // 0..799

  // The locked frame surface: first pixel, bytes per row, bits per pixel (32 or 16).
  uint8_t* Target = nullptr;
  int32_t TargetPitch = 0;
  int32_t TargetBits = 32;

  // The sprites asked for while the frame is locked, and the threads that draw them.
  DrawList List;

  // The colour of the water below the horizon for the backdrop built last:
  // the sea-surface pass fills the water with it.
  TColor3 BandColour{};

  PaddedColour& FramePixel(int32_t y, int32_t x) {
    return FramePixels[static_cast<std::size_t>(y) * kFramePixelColumns + x];
  }
  // The drawn mask, pixel by pixel.
  bool IsDrawn(int32_t y, int32_t x) const {
    return FramePixels[static_cast<std::size_t>(y) * kFramePixelColumns + x].Spare == DrawnMark;
  }
  void MarkDrawn(int32_t y, int32_t x) {
    MarkDrawnBox(y, y + 1, x, x + 1);
    FramePixel(y, x).Spare = DrawnMark;
  }
  // Rows top..bottom - 1 and columns left..right - 1 may be drawn on; what
  // lies off the screen is left out.
  void MarkDrawnBox(int32_t top, int32_t bottom, int32_t left, int32_t right) {
    top = top < 0 ? 0 : top;
    bottom = bottom > kFramePixelRows ? kFramePixelRows : bottom;
    left = left < 0 ? 0 : left;
    right = right > kScreenWidth ? kScreenWidth : right;
    if (top >= bottom || left >= right) return;
    const int32_t first = left / kDrawnTileColumns, last = (right - 1) / kDrawnTileColumns;
    const auto tiles = static_cast<uint16_t>((2u << last) - (1u << first));
    for (int32_t k = top / kDrawnTileRows; k <= (bottom - 1) / kDrawnTileRows; ++k)
      DrawnTiles[static_cast<std::size_t>(k)] |= tiles;
  }
  PaddedColour& Far(int32_t y, int32_t x) { return FarLayer[static_cast<std::size_t>(y) * kFramePixelColumns + x]; }
  PaddedColour& Island(int32_t y, int32_t x) {
    return IslandLayer[static_cast<std::size_t>(y) * kIslandLayerColumns + x];
  }
  const PaddedColour& Far(int32_t y, int32_t x) const {
    return FarLayer[static_cast<std::size_t>(y) * kFramePixelColumns + x];
  }
};

}  // namespace kelvarn
