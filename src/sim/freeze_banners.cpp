#include "sim/freeze_banners.h"

#include "render/banners.h"

namespace kelvarn {

void RunFreezeBanners(Game& g) {
  FrameState& s = g.frame;
  Play& p = g.play;
  if (!s.Paused) return;
  if (p.LevelBannerTime > 0) {
    p.LevelBannerTime -= 25 / s.Fps;  // real time: the frame factor is 0 while frozen
    DrawBanner(g.renderer.BackBuffer, g.assets, LevelBannerRow(p.Level));
    if (!(p.LevelBannerTime > 0) && !s.ExitConfirm) s.Paused = false;
  } else {
    DrawBanner(g.renderer.BackBuffer, g.assets, kPauseBanner);
  }
}

}  // namespace kelvarn
