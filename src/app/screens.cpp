#include "app/screens.h"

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
  if (g.shell.GameScreen == kScreenMainMenu && g.shell.LoadStage > 0) RunLoadStage(g);
}

void RunGameFrame(Game&) {}

void DrawPointer(Game&) {}

void RestartMusic(Game&) {}

void StopMusic(Game&) {}

void FreePictureSurfaces(Game&) {}

void RestorePictures(Game&) {}

}  // namespace kelvarn
