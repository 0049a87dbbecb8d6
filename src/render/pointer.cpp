/*
 * Draws the pointer on the back buffer: the menu arrow as a blast frame written into the locked
 * surface, the game cursor as a colour-keyed picture centred on the position.
 */
#include "render/pointer.h"

#include "assets/picture_loader.h"
#include "render/sprite_renderer.h"
#include "world/unit_kinds.h"

namespace kelvarn {

void DrawMenuPointer(Surface& back, const Assets& a, int32_t x, int32_t y) {
  // DrawBlastUp writes the surface's pixels directly, so the surface is locked around it.
  back.Lock();
  const TPoint2f pos{static_cast<float>(x + 12), static_cast<float>(y + 12)};
  DrawBlastUp(a, back, pos, 0, kBlastMenuPointer);
  back.Unlock();
}

void DrawGamePointer(Surface& back, const Assets& a, int32_t x, int32_t y) {
  // Nothing is drawn where the cursor picture is absent.
  if (const Surface* cursor = PictureSurface(a, kSlotScreenCursor)) back.Blit(x - 12, y - 12, *cursor, true);
}

}  // namespace kelvarn
