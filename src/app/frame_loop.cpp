#include "app/frame_loop.h"

#include <chrono>
#include <cstdio>

#include "app/buttons.h"
#include "app/control_input.h"
#include "app/game_screen.h"
#include "app/level_file.h"
#include "app/save_notice.h"
#include "app/screens.h"
#include "assets/picture_loader.h"
#include "audio/audio_engine.h"
#include "audio/music.h"
#include "base/numeric.h"
#include "persist/display_settings.h"
#include "persist/settings_saves.h"
#include "persist/settings_io.h"
#include "persist/settings_store.h"
#include "render/blend_table.h"
#include "render/pointer.h"
#include "render/tiny_font.h"
#include "sim/game_frame.h"
#include "sim/create_level.h"
#include "world/difficulty_tables.h"

namespace kelvarn {

void StartUp(App& app, uint64_t seed) {
  Game& g = app.game;
  g.rng.Seed(seed);
  app.shell.PerfFrequency = static_cast<int64_t>(g.platform.ClockFrequency());
  UpdateP(g.settings, g.scores, g.rng, g.platform, g.frame.GameOver);  // among others, the colour depth
  UseControls(app);
  FollowSaves(app);  // a store that cannot be read is named now
  // From here on no frame waits for the disk: saves are written in the background.
  g.settings.Store->StartSaver();
  g.platform.OpenWindow(g.settings.Window, g.settings.DisplayScaling);
  g.platform.SetFramePacing(g.settings.FrameRate);
  app.shell.TablesBuilt = false;
  g.renderer.BackBuffer.Create(800, 600, g.settings.TrueColor ? 32 : 16);
  // Music only when the device opened and the music index was read.
  StartAudio(g.audio, g.platform, g.settings.MusicVolume);
  g.audio.MusicRestart = 0;
  OpenDisplay(app);
  LoadLevelTable(LevelTablePath(g.platform.DataDir(), ConfigDir()), g.play.Levels);
}

void OpenDisplay(App& app) {
  Game& g = app.game;
  if (!app.shell.TablesBuilt) {
    Shell& s = app.shell;
    s.GameScreen = s.PreviousScreen = kScreenMainMenu;
    s.Clicked = g.frame.GameOver = g.frame.ExitConfirm = s.DisplayStarted = false;
    s.LoadStage = 7;
    LoadSoundEffects(g.audio, g.platform);
    // Most constant tables are const data built on first use; build the blend
    // table now rather than in the first game frame. The durations live in the game's state.
    BlendTable();
    for (size_t i = 0; i < g.player.TimedEffects.size(); ++i)
      g.player.TimedEffects[i].Duration = TimedEffectDurations[i];
    s.TablesBuilt = true;
  }
  UpdatePic(g.assets, g.platform.DataDir(), app.shell.GameScreen, SurfaceBits(g.settings), app.shell.LoadStage > 0);
}

void MeasureFrame(App& app) {
  Game& g = app.game;
  Shell& s = app.shell;
  s.ThisTick = static_cast<int64_t>(g.platform.ClockTicks());
  if (s.ThisTick != s.LastTick) {
    if (s.PerfFrequency != 0)
      g.frame.Fps = static_cast<float>(1.0 / (static_cast<double>(s.ThisTick - s.LastTick) / s.PerfFrequency));
    else
      g.frame.Fps = static_cast<float>(1000.0 / static_cast<double>(s.ThisTick - s.LastTick));
  } else {
    g.frame.Fps = 80;
  }
  s.LastTick = s.ThisTick;
  if (!(g.frame.Fps >= 10)) g.frame.Fps = 10;  // also a NaN
  if (g.frame.Paused)
    g.frame.FrameFactor = 0;
  else if (g.frame.GameOver)
    g.frame.FrameFactor = 5 / g.frame.Fps;
  else
    g.frame.FrameFactor = 25 / g.frame.Fps;
}

namespace {

// The menu pointer outside the game (and over its exit box), the aiming cursor in it.
void DrawPointer(App& app) {
  Game& g = app.game;
  Shell& s = app.shell;
  if (s.GameScreen != kScreenGame || g.frame.ExitConfirm)
    DrawMenuPointer(g.renderer.BackBuffer, g.assets, g.frame.MouseX, g.frame.MouseY);
  else
    DrawGamePointer(g.renderer.BackBuffer, g.assets, g.frame.MouseX, g.frame.MouseY);
}

}  // namespace

const char* ScreenMusic(const App& app) { return app.shell.GameScreen == kScreenGame ? kGameMusic : kMenuMusic; }

void RunFrame(App& app) {
  Game& g = app.game;
  Shell& s = app.shell;
  if (!g.platform.CanDraw()) return;
  s.DisplayStarted = true;
  MeasureFrame(app);
  // The frame's own time, on the real clock whatever clock the game runs on.
  const auto started = std::chrono::steady_clock::now();
  const bool gameFrame = s.GameScreen == kScreenGame;

  if (s.GameScreen != s.PreviousScreen && s.GameScreen != kScreenGame)
    LoadFonFromData(g.assets, g.platform.DataDir(), s.GameScreen, SurfaceBits(g.settings));
  s.PreviousScreen = s.GameScreen;

  if (s.GameScreen == kScreenGame) {
    RunGameFrame(g);
    FollowGameExit(app);
    if (g.frame.ExitConfirm) DrawExitBox(app);  // the game frame's last step, with the menus' buttons
  } else {
    g.renderer.BackBuffer.Blit(0, 0, g.assets.BackgroundSurface, false);
    DrawScreen(app);
  }

  RestartMusicIfAsked(g.audio, ScreenMusic(app), g.settings.MusicOn);

  FollowSaves(app);
  DrawSaveNotice(app);
  if (s.LoadStage == 0) DrawPointer(app);
  // The computer plays the main menu's demonstration: a small mark says so.
  Surface& back = g.renderer.BackBuffer;
  if (s.Attract.Running) {
    DrawTinyText(back, 14, 32, "DEMO", back.MapRGB(0, 0, 0), 2);  // a shadow keeps it legible on sky
    DrawTinyText(back, 12, 30, "DEMO", back.MapRGB(255, 255, 255), 2);
  }

  if (s.ShowFps) {
    char text[48];
    std::snprintf(text, sizeof text, "FPS: %lld  %.2f MS", static_cast<long long>(Round(g.frame.Fps)),
                  s.GameFrameTimes.LastMs);
    DrawTinyText(back, 0, 20, text, back.MapRGB(255, 255, 255), 2);
  }

  s.Clicked = s.FocusPressed = false;
  if (gameFrame)
    s.GameFrameTimes.Add(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count());
  g.platform.Present(g.renderer.BackBuffer);
}

void CloseDisplay(App& app) {
  Game& g = app.game;
  FreeDisplaySurfaces(g.assets);
}

void RestoreDisplay(App& app) {
  Game& g = app.game;
  if (app.shell.DisplayStarted) {
    UpdatePic(g.assets, g.platform.DataDir(), app.shell.GameScreen, SurfaceBits(g.settings), app.shell.LoadStage > 0);
    // Every surface keeps the depth the run started with: a changed
    // "TrueColorOn" counts from the next start.
    const bool trueColor = g.settings.TrueColor;
    UpdateP(g.settings, g.scores, g.rng, g.platform, g.frame.GameOver);
    g.settings.TrueColor = trueColor;
    UseControls(app);
    // What is heard agrees with the settings just read.
    ApplyMusicSettings(g.audio, g.settings.MusicOn, g.settings.MusicVolume);
    if (app.shell.GameScreen == kScreenGame) CreateLevel(g, g.play.Level, false, true);
  }
  g.frame.Fps = 10;
}

void ShutDown(App& app) {
  Game& g = app.game;
  StopAudio(g.audio);
  SaveWindowPlace(g.settings, g.platform);
  g.settings.Store->StopSaver();  // after the last save is written
  FollowSaves(app);
}

}  // namespace kelvarn
