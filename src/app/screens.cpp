/*
 * Draws the current screen's own content each frame by picking the drawer for GameScreen; the main
 * menu shows the staged loading instead of its buttons until LoadStage reaches 0, and the game
 * screen or any other value draws nothing here.
 */
#include "app/screens.h"

#include "app/buttons.h"
#include "app/controls_screen.h"
#include "app/scores_screen.h"
#include "app/staged_loading.h"

namespace kelvarn {

void DrawScreen(App& app) {
  switch (app.shell.GameScreen) {
    case kScreenMainMenu:
      if (app.shell.LoadStage > 0)
        RunStagedLoadingFrame(app);
      else
        DrawMainMenuButtons(app);
      break;
    case kScreenGameSetup: DrawGameSetupButtons(app); break;
    case kScreenHelp: DrawHelpButtons(app); break;
    case kScreenSettings: DrawSettingsButtons(app); break;
    case kScreenScores: DrawScoresScreen(app); break;
    case kScreenControls: DrawControlsScreen(app); break;
    default: break;
  }
}

}  // namespace kelvarn
