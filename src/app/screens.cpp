#include "app/screens.h"

#include "app/buttons.h"
#include "app/scores_screen.h"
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
  if (const Surface* cursor = PictureSurface(g, kSlotScreenCursor))
    g.shell.BackBuffer.Blit(s.MouseX - 12, s.MouseY - 12, *cursor, true);
}

const Surface* PictureSurface(const Game& g, int32_t slot) {
  const Surface& s = g.assets.PictureSurfaces[static_cast<size_t>(slot)];
  return s.Empty() ? nullptr : &s;
}

void StartNewGame(Game& g, int32_t level) {
  CreateLevel(g, level, true, false);  // freezes the game for the level banner
  g.shell.ScoresFromMenu = false;      // this game's scores return to the game setup
  EnterScreen(g.shell, kScreenGame);
}

void RepairPlayerCraft(Game& g) {
  if (g.settings.GameMode == 0) {
    g.play.TimeLeft += 60;
    return;
  }
  g.world.Units[0].Shield = 500;
  g.world.Units[0].Health = 1000;
}

}  // namespace kelvarn
