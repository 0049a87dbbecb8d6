#include "app/attract_mode.h"

#include "app/buttons.h"
#include "audio/music.h"
#include "persist/settings_saves.h"
#include "world/unit_kinds.h"

namespace kelvarn {

bool DemoRunning(const App& app) { return app.shell.Attract.Running; }

void StartDemo(App& app) {
  Game& g = app.game;
  AttractMode& a = app.shell.Attract;
  // What the person has is put aside whole and given back at the end; the
  // store stays closed meanwhile, so nothing reaches the disk either.
  a.Kept = g.settings;
  a.KeptScores = g.scores;
  g.settings.Store->Hold(true);
  a.Running = true;
  a.Seconds = 0;
  app.shell.Autoplay = AutoplayState{};
  app.shell.Autoplay.Playing = true;
  g.frame.DeviceSteering = false;
  const int32_t type = a.Shown++ % kGameTypes;
  StartGameFromSetup(app, type, 1, 1);
}

void EndDemo(App& app) {
  Game& g = app.game;
  AttractMode& a = app.shell.Attract;
  if (!a.Running) return;
  Shell& s = app.shell;
  if (a.Kept) g.settings = std::move(*a.Kept);
  if (a.KeptScores) g.scores = std::move(*a.KeptScores);
  a.Kept.reset();
  a.KeptScores.reset();
  g.settings.Store->Hold(false);
  a.Running = false;
  a.IdleSeconds = 0;
  s.Autoplay = AutoplayState{};
  g.frame.DeviceSteering = true;
  g.frame.KeysHeld.fill(false);
  g.frame.LeftHeld = g.frame.RightPressed = false;
  EnterScreen(app, kScreenMainMenu);
  RestoreMusicVolume(g.audio, g.settings.MusicVolume);
  g.audio.MusicRestart = -1;  // the menu's music again
}

bool AttractTakesEvent(App& app, const ScriptEvent& e) {
  AttractMode& a = app.shell.Attract;
  if (!a.Running) {
    a.IdleSeconds = 0;
    return false;
  }
  // A click ends it when the button comes up, so that no release is left
  // over to press a button of the menu.
  using T = ScriptEvent::Type;
  if (e.Kind == T::Key || e.Kind == T::Hold || e.Kind == T::Click || (e.Kind == T::Up && !e.Right)) EndDemo(app);
  return true;
}

void FollowAttractMode(App& app) {
  Game& g = app.game;
  AttractMode& a = app.shell.Attract;
  Shell& s = app.shell;
  const float seconds = 1 / g.frame.Fps;
  if (a.Running) {
    a.Seconds += seconds;
    if (s.GameScreen != kScreenGame || a.Seconds > kAttractSeconds) EndDemo(app);
    return;
  }
  if (s.GameScreen != kScreenMainMenu || s.LoadStage > 0 || g.frame.ExitConfirm) {
    a.IdleSeconds = 0;
    return;
  }
  a.IdleSeconds += seconds;
  if (a.IdleSeconds >= kAttractIdleSeconds) StartDemo(app);
}

}  // namespace kelvarn
