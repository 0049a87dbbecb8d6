#include "app/screens.h"

#include "app/buttons.h"
#include "world/create_level.h"

namespace kelvarn {

void LoadScreenBackground(Game& g) {
  Surface& bg = g.assets.BackgroundSurface;
  if (bg.Width() != 800 || bg.BitsPerPixel() != g.shell.BackBuffer.BitsPerPixel())
    bg.Create(800, 600, g.shell.BackBuffer.BitsPerPixel());
}

void RunLoadStage(Game& g) {
  Shell& s = g.shell;
  --s.LoadStage;
  if (s.LoadStage == 0) g.audio.MusicRestart = -1;  // the menu music starts when loading ends
}

void DrawScreen(Game& g) {
  switch (g.shell.GameScreen) {
    case kScreenMainMenu:
      if (g.shell.LoadStage > 0)
        RunLoadStage(g);
      else
        DrawMainMenuButtons(g);
      break;
    case kScreenGameSetup: DrawGameSetupButtons(g); break;
    case kScreenHelp: DrawHelpButtons(g); break;
    case kScreenSettings: DrawSettingsButtons(g); break;
    case kScreenScores: DrawButton(g, 2); break;
    default: break;
  }
}

void RunGameFrame(Game&) {}

void DrawPointer(Game&) {}


void FreePictureSurfaces(Game&) {}

void RestorePictures(Game&) {}

const Surface* PictureSurface(Game&, const char*) { return nullptr; }

void StartNewGame(Game& g, int32_t level) {
  CreateLevel(g, level, true, false);
  g.shell.GameScreen = kScreenGame;
}


void RepairPlayerCraft(Game&) {}

}  // namespace kelvarn
