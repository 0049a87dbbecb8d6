#include "render/draw_list.h"

#include "render/sprite_renderer.h"

namespace kelvarn {

namespace {

// The rows the world's sprites reach, between the top bar and the bottom bar.
constexpr int32_t kFirstSpriteRow = kTopClipRow + 1, kSpriteRowsEnd = kBlastBottomRow;

}  // namespace

RowBand BandOf(int32_t band, int32_t bands) {
  const int32_t rows = kSpriteRowsEnd - kFirstSpriteRow;
  RowBand b{kFirstSpriteRow + rows * band / bands, kFirstSpriteRow + rows * (band + 1) / bands};
  if (band == 0) b.Top = 0;
  if (band == bands - 1) b.Bottom = kScreenHeight;
  return b;
}

}  // namespace kelvarn
