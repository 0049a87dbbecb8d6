#include "app/attract_mode.h"

#include "app/buttons.h"
#include "audio/music.h"
#include "persist/settings_saves.h"
#include "world/unit_kinds.h"

namespace kelvarn {

bool DemoRunning(const Game& g) { return g.shell.Attract.Running; }

void StartDemo(Game& g) {
  AttractMode& a = g.shell.Attract;
  // What the person has is put aside whole and given back at the end; the
  // store stays closed meanwhile, so nothing reaches the disk either.
  a.Kept = g.settings;
  a.KeptScores = g.scores;
  g.settings.Store->Hold(true);
  a.Running = true;
  a.Seconds = 0;
  g.shell.Autoplay = AutoplayState{};
  g.shell.Autoplay.Playing = true;
  g.shell.DeviceSteering = false;
  const int32_t type = a.Shown++ % kGameTypes;
  StartGameFromSetup(g, type, 1, 1);
}

void EndDemo(Game& g) {
  AttractMode& a = g.shell.Attract;
  if (!a.Running) return;
  Shell& s = g.shell;
  if (a.Kept) g.settings = std::move(*a.Kept);
  if (a.KeptScores) g.scores = std::move(*a.KeptScores);
  a.Kept.reset();
  a.KeptScores.reset();
  g.settings.Store->Hold(false);
  a.Running = false;
  a.IdleSeconds = 0;
  s.Autoplay = AutoplayState{};
  s.DeviceSteering = true;
  s.KeysHeld.fill(false);
  s.LeftHeld = s.RightPressed = false;
  EnterScreen(s, kScreenMainMenu);
  RestoreMusicVolume(g.audio, g.settings.MusicVolume);
  g.audio.MusicRestart = -1;  // the menu's music again
}

bool AttractTakesEvent(Game& g, const ScriptEvent& e) {
  AttractMode& a = g.shell.Attract;
  if (!a.Running) {
    a.IdleSeconds = 0;
    return false;
  }
  // A click ends it when the button comes up, so that no release is left
  // over to press a button of the menu.
  using T = ScriptEvent::Type;
  if (e.Kind == T::Key || e.Kind == T::Hold || e.Kind == T::Click || (e.Kind == T::Up && !e.Right)) EndDemo(g);
  return true;
}

void FollowAttractMode(Game& g) {
  AttractMode& a = g.shell.Attract;
  Shell& s = g.shell;
  const float seconds = 1 / s.Fps;
  if (a.Running) {
    a.Seconds += seconds;
    if (s.GameScreen != kScreenGame || a.Seconds > kAttractSeconds) EndDemo(g);
    return;
  }
  if (s.GameScreen != kScreenMainMenu || s.LoadStage > 0 || s.ExitConfirm) {
    a.IdleSeconds = 0;
    return;
  }
  a.IdleSeconds += seconds;
  if (a.IdleSeconds >= kAttractIdleSeconds) StartDemo(g);
}

}  // namespace kelvarn
