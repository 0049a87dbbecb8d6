#include "app/frame_loop.h"

#include <cmath>

namespace kelvarn {

void FormCreate(Game& g, uint64_t seed) {
  g.rng.Seed(seed);
  g.shell.PerfFrequency = static_cast<int64_t>(g.platform.ClockFrequency());
  g.shell.TablesBuilt = false;
  g.shell.BackBuffer.Create(800, 600, g.settings.TrueColor ? 32 : 16);
  DXDraw1Initialize(g);
}

void DXDraw1Initialize(Game& g) {
  if (!g.shell.TablesBuilt) {
    g.shell.GameScreen = kScreenMainMenu;
    g.shell.PreviousScreen = kScreenMainMenu;
    g.shell.Clicked = g.shell.GameOver = g.shell.ExitConfirm = g.shell.DisplayStarted = false;
    g.shell.LoadStage = 7;
    g.shell.TablesBuilt = true;
  }
}

void MeasureFrame(Game& g) {
  Shell& s = g.shell;
  s.ThisTick = static_cast<int64_t>(g.platform.ClockTicks());
  if (s.ThisTick != s.LastTick) {
    if (s.PerfFrequency != 0)
      s.Fps = static_cast<float>(1.0 / (static_cast<double>(s.ThisTick - s.LastTick) / s.PerfFrequency));
    else
      s.Fps = static_cast<float>(1000.0 / static_cast<double>(s.ThisTick - s.LastTick));
  } else {
    s.Fps = 80;
  }
  s.LastTick = s.ThisTick;
  if (!(s.Fps >= 10)) s.Fps = 10;  // also catches a NaN
  if (s.Paused)
    s.FrameFactor = 0;
  else if (s.GameOver)
    s.FrameFactor = 5 / s.Fps;
  else
    s.FrameFactor = 25 / s.Fps;
}

void DXTimer1Timer(Game& g) {
  if (!g.platform.CanDraw()) return;
  g.shell.DisplayStarted = true;
  MeasureFrame(g);
  g.shell.PreviousScreen = g.shell.GameScreen;
  if (g.shell.GameScreen == kScreenMainMenu && g.shell.LoadStage > 0) {
    --g.shell.LoadStage;
    if (g.shell.LoadStage == 0) g.audio.MusicRestart = -1;
  }
  g.shell.Clicked = false;
  g.platform.Present(g.shell.BackBuffer);
}

void DXDraw1Finalize(Game& g) {
  g.assets.FrameSurface.Free();
  g.assets.BackgroundSurface.Free();
}

void DXDraw1RestoreSurface(Game& g) { g.shell.Fps = 10; }

void FormClose(Game&) {}

}  // namespace kelvarn
