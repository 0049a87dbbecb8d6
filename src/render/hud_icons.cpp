/*
 * Blits one colour-keyed cell of the SBonus sheet. Rows count from 1, so row 1 covers pixel rows
 * 0..37.
 */
#include "render/hud_icons.h"

namespace kelvarn {

void DrawIcon(Surface& frame, const Assets& a, int32_t x, int32_t y, int32_t column, int32_t row) {
  const Surface& sheet = a.PictureSurfaces[kSlotSBonus];
  const Rect cell{column * kIconWidth, (row - 1) * kIconHeight, (column + 1) * kIconWidth, row * kIconHeight};
  if (column < 0 || row < 1 || cell.Right > sheet.Width() || cell.Bottom > sheet.Height()) return;
  frame.Blit(x, y, sheet, cell, true);
}

}  // namespace kelvarn
