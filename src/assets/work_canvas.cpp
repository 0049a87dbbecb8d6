/*
 * Zeroes a band five pixels wide around the rectangle's outline, each band reaching two pixels
 * past both ends, so the bands overlap at the corners.
 */
#include "assets/work_canvas.h"

namespace kelvarn {

void ZeroPicrure(WorkCanvas& canvas, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  for (int32_t x : {x1, x2})
    for (int32_t cx = x - 2; cx <= x + 2; ++cx)
      for (int32_t cy = y1 - 2; cy <= y2 + 2; ++cy) canvas.At(cx, cy) = CanvasPixel{};
  for (int32_t y : {y1, y2})
    for (int32_t cy = y - 2; cy <= y + 2; ++cy)
      for (int32_t cx = x1 - 2; cx <= x2 + 2; ++cx) canvas.At(cx, cy) = CanvasPixel{};
}

}  // namespace kelvarn
