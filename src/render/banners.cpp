/*
 * Draws the level and state banners and the exit box picture onto the back buffer with their
 * colour key. Each drawing is skipped when its picture slot yields no surface.
 */
#include "render/banners.h"

#include "assets/picture_loader.h"

namespace kelvarn {

namespace {
constexpr int32_t kBannerX = 290, kBannerY = 280;
constexpr int32_t kExitBoxX = 210, kExitBoxY = 200;
}  // namespace

void DrawBanner(Surface& back, const Assets& a, int32_t firstRow) {
  if (const Surface* pic = PictureSurface(a, kSlotLevelPic))
    back.Blit(kBannerX, kBannerY, *pic, Rect{0, firstRow, pic->Width(), firstRow + kBannerRows}, true);
}

void DrawExitBoxPicture(Surface& back, const Assets& a) {
  if (const Surface* box = PictureSurface(a, kSlotExitCheck)) back.Blit(kExitBoxX, kExitBoxY, *box, true);
}

}  // namespace kelvarn
