#include "app/screens.h"

#include "app/buttons.h"
#include "app/scores_screen.h"
#include "app/staged_loading.h"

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

}  // namespace kelvarn
