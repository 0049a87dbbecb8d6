#include "render/loading_screen.h"

#include "assets/sprite_tables.h"
#include "base/numeric.h"
#include "render/sprite_renderer.h"
#include "world/unit_kinds.h"

namespace kelvarn {

namespace {
constexpr int32_t kBannerX = 290, kBannerY = 280;
constexpr int32_t kBannerFirstRow = 440, kBannerEndRow = 480;  // rows 440..479 of "LevelPic_demo"
constexpr int32_t kBarX = 301, kBarY = 309;
constexpr int32_t kBarFirstRow = 8, kBarEndRow = 16;  // rows 8..15 of "ShipDamage"
}  // namespace

int32_t LoadingBarWidth(int32_t loadStage) { return static_cast<int32_t>(Round((1386 - 198 * loadStage) / 5.0)); }

void DrawLoadingBanner(Game& g) {
  Surface& back = g.shell.BackBuffer;
  const Surface& banner = g.assets.PictureSurfaces[kSlotLevelPic];
  back.Blit(kBannerX, kBannerY, banner, Rect{0, kBannerFirstRow, banner.Width(), kBannerEndRow}, true);
  const int32_t stage = g.shell.LoadStage;
  if (stage > 1 && stage < 7) {
    const Surface& bar = g.assets.PictureSurfaces[kSlotShipDamage];
    back.Blit(kBarX, kBarY, bar, Rect{0, kBarFirstRow, LoadingBarWidth(stage), kBarEndRow}, false);
  }
}

void DrawMenuPointer(Game& g) {
  Surface& back = g.shell.BackBuffer;
  back.Lock();
  const TPoint2f pos{static_cast<float>(g.shell.MouseX + 12), static_cast<float>(g.shell.MouseY + 12)};
  DrawBlastUp(g.assets, back, pos, 0, kBlastMenuPointer);
  back.Unlock();
}

}  // namespace kelvarn
