#include "app/input_handlers.h"
#include "app/game_screen.h"

#include <algorithm>
#include <array>

#include "app/controls_screen.h"
#include "app/menu_focus.h"
#include "app/scores_screen.h"
#include "app/screens.h"
#include "audio/music.h"
#include "persist/settings_io.h"
#include "platform/virtual_keys.h"
#include "render/renderer_state.h"
#include "sim/create_level.h"
#include "sim/game_end.h"
#include "sim/hidden_commands.h"

namespace kelvarn {

namespace {

// The hidden commands' key sequences. They avoid the command keys (P, S, M)
// and the steering keys (H, L), and each starts with its own key.
constexpr std::array<const char*, 3> kHiddenSequences = {
    "QUICKEN",    // finish the stage
    "REFITWORK",  // repair the craft
    "TICKER",     // show the frame rate
};

void RunHiddenCommand(App& app, int32_t sequence) {
  Game& g = app.game;
  switch (sequence) {
    case 1: FinishStage(g); break;
    case 2: RepairPlayerCraft(g); break;
    case 3: app.shell.ShowFps = !app.shell.ShowFps; break;
  }
}

}  // namespace

const char* HiddenSequence(int32_t sequence) { return kHiddenSequences[static_cast<size_t>(sequence - 1)]; }

void FeedHiddenSequence(App& app, int32_t key) {
  Shell& s = app.shell;
  if (s.HiddenSequence == 0) {
    for (int32_t i = 0; i < 3; ++i)
      if (key == kHiddenSequences[static_cast<size_t>(i)][0]) {
        s.HiddenSequence = i + 1;
        s.HiddenPosition = 1;
        return;
      }
    return;
  }
  const char* keys = kHiddenSequences[static_cast<size_t>(s.HiddenSequence - 1)];
  const int32_t length = static_cast<int32_t>(std::char_traits<char>::length(keys));
  ++s.HiddenPosition;
  if (key != keys[s.HiddenPosition - 1]) {
    s.HiddenSequence = 0;
    return;
  }
  if (s.HiddenPosition == length) {
    const int32_t done = s.HiddenSequence;
    s.HiddenSequence = 0;
    RunHiddenCommand(app, done);
  }
}

void OnMouseDown(App& app, bool rightButton, int32_t, int32_t) {
  Game& g = app.game;
  if (rightButton) {
    g.frame.RightPressed = true;
  } else {
    g.frame.LeftHeld = true;
    g.frame.GunSoundTimer = 0;
  }
}

void OnMouseUp(App& app, bool rightButton, int32_t, int32_t) {
  Game& g = app.game;
  if (!rightButton) g.frame.LeftHeld = false;
}

void OnMouseMove(App& app, int32_t x, int32_t y) {
  Game& g = app.game;
  // The window reports places in the side bars of a wider screen, and a
  // script may name any place at all: the pointer stays on the picture.
  x = std::clamp(x, 0, kScreenWidth - 1);
  y = std::clamp(y, 0, kScreenHeight - 1);
  // A pointer that moves leads the menus again.
  if (x != g.frame.MouseX || y != g.frame.MouseY) app.shell.Focus = -1;
  g.frame.MouseX = x;
  g.frame.MouseY = y;
}

void OnClick(App& app) { app.shell.Clicked = true; }

void OnKeyDown(App& app, int32_t key) {
  Game& g = app.game;
  Shell& s = app.shell;
  Settings& st = g.settings;
  if (s.LoadStage > 0) return;  // keys during the staged loading are dropped

  // Each step sees the state the steps before it left.
  if (s.GameScreen == kScreenGame && !g.frame.GameOver) FeedHiddenSequence(app, key);

  if (s.GameScreen == kScreenControls && ControlsScreenKey(app, key)) return;
  const bool enteringName = s.GameScreen == kScreenScores && g.frame.GameOver;
  if (!enteringName && MenuFocusKey(app, key)) return;

  if (key == kVkEnter && s.GameScreen == kScreenGameSetup) {
    StartNewGame(app, st.LevelProgress[static_cast<size_t>(std::clamp(st.GameMode, 0, 3))]);
  }
  if (key == kVkEnter && s.GameScreen == kScreenMainMenu) EnterScreen(app, kScreenGameSetup);

  const bool pauseKey = key == kVkP || key == kVkPause;
  if (pauseKey && s.GameScreen == kScreenGame && !g.frame.ExitConfirm && !(g.play.LevelBannerTime > 0) && !g.frame.GameOver)
    g.frame.Paused = !g.frame.Paused;

  if (s.GameScreen == kScreenScores && g.frame.GameOver) {
    NameEntryKeyDown(g, key);
  } else if (key == kVkS || key == kVkM) {
    if (key == kVkS) {
      st.SoundOn = !st.SoundOn;
    } else {
      st.MusicOn = !st.MusicOn;
      if (st.MusicOn)
        ResumeMusic(g.audio);
      else
        PauseMusic(g.audio);
    }
    WriteSwitches(st);
  }

  if (key == kVkEnter && s.GameScreen == kScreenScores) EnterScreen(app, kScreenGameSetup);

  // Skips the rest of the after-game sequence, leaving as its end would.
  if (key == kVkEnter && s.GameScreen == kScreenGame && g.frame.GameOver) LeaveGameAtOnce(app);

  if (key == kVkEscape) {
    if (s.GameScreen == kScreenGame) {
      if (!g.frame.ExitConfirm) s.Focus = -1;
      g.frame.Paused = true;
      g.frame.ExitConfirm = true;
    } else if (s.GameScreen == kScreenMainMenu) {
      if (!g.frame.ExitConfirm) s.Focus = -1;
      g.frame.ExitConfirm = true;
    } else if (s.GameScreen == kScreenSettings) {
      WriteSettings(st);
    }
    if (s.GameScreen == kScreenGameSetup || s.GameScreen == kScreenHelp || s.GameScreen == kScreenSettings)
      EnterScreen(app, kScreenMainMenu);
    else if (s.GameScreen == kScreenScores)
      EnterScreen(app, s.ScoresFromMenu ? kScreenMainMenu : kScreenGameSetup);
  }
}

}  // namespace kelvarn
