/*
 * Drives the main menu's loading one stage per frame: each frame draws the banner for the current
 * LoadStage, runs that stage's preparation step, then counts the stage down by one.
 */
#include "app/staged_loading.h"

#include "assets/sprite_prep.h"
#include "render/loading_screen.h"
#include "world/difficulty_tables.h"

namespace kelvarn {

void RunLoadingStep(App& app) {
  Game& g = app.game;
  Assets& a = g.assets;
  // Read from the graphics level on every step, though only stages 2 and 1 pass it on.
  const int32_t smoothing = SpriteSmoothingOf(g.settings.GraphicLevel);
  switch (app.shell.LoadStage) {
    case 5: UpdatePicData1(a); break;
    case 4: UpdatePicData2(a); break;
    case 3: UpdatePicData3(a); break;
    case 2: UpdatePicData4(a, smoothing); break;
    case 1: UpdatePicData5(a, smoothing); break;
    default: break;  // 7 and 6: the banner shows before the first slow step
  }
}

void RunStagedLoadingFrame(App& app) {
  Game& g = app.game;
  if (app.shell.LoadStage <= 0) return;
  DrawLoadingBanner(g.renderer.BackBuffer, g.assets, app.shell.LoadStage);
  RunLoadingStep(app);
  --app.shell.LoadStage;
  // Happens once per load, because the early return stops all work once the stage has reached 0.
  if (app.shell.LoadStage == 0) g.audio.MusicRestart = -1;
}

}  // namespace kelvarn
