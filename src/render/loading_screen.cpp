/*
 * Draws the loading banner and, for stages 2 to 6, a bar cut from rows 8..15 of ShipDamage. The
 * bar widens as the stage counts down: stage 6 gives Round(198 / 5) = 40, and stage 2 gives 198.
 */
#include "render/loading_screen.h"

#include "base/numeric.h"
#include "render/banners.h"

namespace kelvarn {

namespace {
constexpr int32_t kBarX = 301, kBarY = 309;
constexpr int32_t kBarFirstRow = 8, kBarEndRow = 16;  // rows 8..15 of "ShipDamage"
}  // namespace

int32_t LoadingBarWidth(int32_t loadStage) { return static_cast<int32_t>(Round((1386 - 198 * loadStage) / 5.0)); }

void DrawLoadingBanner(Surface& back, const Assets& a, int32_t loadStage) {
  DrawBanner(back, a, kLoadingBanner);
  if (loadStage > 1 && loadStage < 7) {
    const Surface& bar = a.PictureSurfaces[kSlotShipDamage];
    back.Blit(kBarX, kBarY, bar, Rect{0, kBarFirstRow, LoadingBarWidth(loadStage), kBarEndRow}, false);
  }
}

}  // namespace kelvarn
