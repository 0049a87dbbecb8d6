#include "app/screens.h"

#include "app/buttons.h"
#include "app/scores_screen.h"
#include "app/staged_loading.h"
#include "assets/picture_loader.h"
#include "render/loading_screen.h"
#include "world/create_level.h"

namespace kelvarn {

void DrawScreen(Game& g) {
  switch (g.shell.GameScreen) {
    case kScreenMainMenu:
      if (g.shell.LoadStage > 0)
        RunStagedLoadingFrame(g);
      else
        DrawMainMenuButtons(g);
      break;
    case kScreenGameSetup: DrawGameSetupButtons(g); break;
    case kScreenHelp: DrawHelpButtons(g); break;
    case kScreenSettings: DrawSettingsButtons(g); break;
    case kScreenScores: DrawScoresScreen(g); break;
    default: break;
  }
}

void DrawPointer(Game& g) {
  const Shell& s = g.shell;
  if (s.GameScreen != kScreenGame || s.ExitConfirm) {
    DrawMenuPointer(g);
    return;
  }
  if (const Surface* cursor = PictureSurface(g.assets, kSlotScreenCursor))
    g.shell.BackBuffer.Blit(s.MouseX - 12, s.MouseY - 12, *cursor, true);
}

void StartNewGame(Game& g, int32_t level) {
  CreateLevel(g, level, true, false);
  g.shell.GameScreen = kScreenGame;
}

void RepairPlayerCraft(Game& g) {
  if (GameTypeOf(g.settings.GameMode) == GameType::FlakBattery) {
    g.play.TimeLeft += 60;
    return;
  }
  g.world.Units[0].Shield = 500;
  g.world.Units[0].Health = 1000;
}

}  // namespace kelvarn
