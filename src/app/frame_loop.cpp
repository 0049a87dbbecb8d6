#include "app/frame_loop.h"

#include <cstdio>

#include "app/buttons.h"
#include "app/level_file.h"
#include "app/screens.h"
#include "assets/picture_loader.h"
#include "audio/audio_engine.h"
#include "audio/music.h"
#include "base/numeric.h"
#include "persist/display_settings.h"
#include "persist/settings_io.h"
#include "persist/settings_store.h"
#include "render/blend_table.h"
#include "render/pointer.h"
#include "render/tiny_font.h"
#include "sim/game_frame.h"
#include "sim/create_level.h"
#include "world/difficulty_tables.h"

namespace kelvarn {

void StartUp(Game& g, uint64_t seed) {
  g.rng.Seed(seed);
  g.shell.PerfFrequency = static_cast<int64_t>(g.platform.ClockFrequency());
  UpdateP(g.settings, g.scores, g.rng, g.platform, g.shell.GameOver);  // among others, the colour depth
  g.platform.OpenWindow(g.settings.Window, g.settings.DisplayScaling);
  g.shell.TablesBuilt = false;
  g.shell.BackBuffer.Create(800, 600, g.settings.TrueColor ? 32 : 16);
  // Music only when the device opened and the music index was read.
  StartAudio(g.audio, g.platform, g.settings.MusicVolume);
  g.audio.MusicRestart = 0;
  OpenDisplay(g);
  LoadLevelTable(LevelTablePath(g.platform.DataDir(), ConfigDir()), g.play.Levels);
}

void OpenDisplay(Game& g) {
  if (!g.shell.TablesBuilt) {
    Shell& s = g.shell;
    s.GameScreen = s.PreviousScreen = kScreenMainMenu;
    s.Clicked = s.GameOver = s.ExitConfirm = s.DisplayStarted = false;
    s.LoadStage = 7;
    LoadSoundEffects(g.audio, g.platform);
    // Most constant tables are const data built on first use; build the blend
    // table now rather than in the first game frame. The durations live in the game's state.
    BlendTable();
    for (size_t i = 0; i < g.player.TimedEffects.size(); ++i)
      g.player.TimedEffects[i].Duration = TimedEffectDurations[i];
    s.TablesBuilt = true;
  }
  UpdatePic(g.assets, g.platform.DataDir(), g.shell.GameScreen, SurfaceBits(g.settings), g.shell.LoadStage > 0);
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
  if (!(s.Fps >= 10)) s.Fps = 10;  // also a NaN
  if (s.Paused)
    s.FrameFactor = 0;
  else if (s.GameOver)
    s.FrameFactor = 5 / s.Fps;
  else
    s.FrameFactor = 25 / s.Fps;
}

namespace {

// The menu pointer outside the game (and over its exit box), the aiming cursor in it.
void DrawPointer(Game& g) {
  Shell& s = g.shell;
  if (s.GameScreen != kScreenGame || s.ExitConfirm)
    DrawMenuPointer(s.BackBuffer, g.assets, s.MouseX, s.MouseY);
  else
    DrawGamePointer(s.BackBuffer, g.assets, s.MouseX, s.MouseY);
}

}  // namespace

const char* ScreenMusic(const Game& g) { return g.shell.GameScreen == kScreenGame ? kGameMusic : kMenuMusic; }

void RunFrame(Game& g) {
  Shell& s = g.shell;
  if (!g.platform.CanDraw()) return;
  s.DisplayStarted = true;
  MeasureFrame(g);

  if (s.GameScreen != s.PreviousScreen && s.GameScreen != kScreenGame)
    LoadFonFromData(g.assets, g.platform.DataDir(), s.GameScreen, SurfaceBits(g.settings));
  s.PreviousScreen = s.GameScreen;

  if (s.GameScreen == kScreenGame) {
    RunGameFrame(g);
    if (s.ExitConfirm) DrawExitBox(g);  // the game frame's last step, with the menus' buttons
  } else {
    s.BackBuffer.Blit(0, 0, g.assets.BackgroundSurface, false);
    DrawScreen(g);
  }

  RestartMusicIfAsked(g.audio, ScreenMusic(g), g.settings.MusicOn);

  if (s.LoadStage == 0) DrawPointer(g);
  // The computer plays the main menu's demonstration: a small mark says so.
  if (s.Attract.Running) {
    DrawTinyText(s.BackBuffer, 14, 32, "DEMO", s.BackBuffer.MapRGB(0, 0, 0), 2);  // a shadow keeps it legible on sky
    DrawTinyText(s.BackBuffer, 12, 30, "DEMO", s.BackBuffer.MapRGB(255, 255, 255), 2);
  }

  if (s.ShowFps) {
    char text[32];
    std::snprintf(text, sizeof text, "FPS: %lld", static_cast<long long>(Round(s.Fps)));
    DrawTinyText(s.BackBuffer, 0, 20, text, s.BackBuffer.MapRGB(255, 255, 255), 2);
  }

  s.Clicked = false;
  g.platform.Present(s.BackBuffer);
}

void CloseDisplay(Game& g) {
  FreeDisplaySurfaces(g.assets);
}

void RestoreDisplay(Game& g) {
  if (g.shell.DisplayStarted) {
    UpdatePic(g.assets, g.platform.DataDir(), g.shell.GameScreen, SurfaceBits(g.settings), g.shell.LoadStage > 0);
    // Every surface keeps the depth the run started with: a changed
    // "TrueColorOn" counts from the next start.
    const bool trueColor = g.settings.TrueColor;
    UpdateP(g.settings, g.scores, g.rng, g.platform, g.shell.GameOver);
    g.settings.TrueColor = trueColor;
    // What is heard agrees with the settings just read.
    ApplyMusicSettings(g.audio, g.settings.MusicOn, g.settings.MusicVolume);
    if (g.shell.GameScreen == kScreenGame) CreateLevel(g, g.play.Level, false, true);
  }
  g.shell.Fps = 10;
}

void ShutDown(Game& g) {
  StopAudio(g.audio);
  SaveWindowPlace(g.settings, g.platform);
}

}  // namespace kelvarn
