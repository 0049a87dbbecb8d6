#include "app/staged_loading.h"

#include "assets/sprite_prep.h"
#include "render/loading_screen.h"
#include "world/difficulty_tables.h"

namespace kelvarn {

void RunLoadingStep(Game& g) {
  Assets& a = g.assets;
  const int32_t smoothing = SpriteSmoothingOf(g.settings.GraphicLevel);
  switch (g.shell.LoadStage) {
    case 5: UpdatePicData1(a); break;
    case 4: UpdatePicData2(a); break;
    case 3: UpdatePicData3(a); break;
    case 2: UpdatePicData4(a, smoothing); break;
    case 1: UpdatePicData5(a, smoothing); break;
    default: break;  // 7 and 6: the banner shows before the first slow step
  }
}

void RunStagedLoadingFrame(Game& g) {
  if (g.shell.LoadStage <= 0) return;
  DrawLoadingBanner(g.shell.BackBuffer, g.assets, g.shell.LoadStage);
  RunLoadingStep(g);
  --g.shell.LoadStage;
  if (g.shell.LoadStage == 0) g.audio.MusicRestart = -1;
}

}  // namespace kelvarn
