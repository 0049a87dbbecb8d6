#include "app/input_handlers.h"

#include <algorithm>
#include <array>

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

void RunHiddenCommand(Game& g, int32_t sequence) {
  switch (sequence) {
    case 1: FinishStage(g); break;
    case 2: RepairPlayerCraft(g); break;
    case 3: g.shell.ShowFps = !g.shell.ShowFps; break;
  }
}

}  // namespace

const char* HiddenSequence(int32_t sequence) { return kHiddenSequences[static_cast<size_t>(sequence - 1)]; }

void FeedHiddenSequence(Game& g, int32_t key) {
  Shell& s = g.shell;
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
    RunHiddenCommand(g, done);
  }
}

void OnMouseDown(Game& g, bool rightButton, int32_t, int32_t) {
  if (rightButton) {
    g.shell.RightPressed = true;
  } else {
    g.shell.LeftHeld = true;
    g.shell.GunSoundTimer = 0;
  }
}

void OnMouseUp(Game& g, bool rightButton, int32_t, int32_t) {
  if (!rightButton) g.shell.LeftHeld = false;
}

void OnMouseMove(Game& g, int32_t x, int32_t y) {
  // The window reports places in the side bars of a wider screen, and a
  // script may name any place at all: the pointer stays on the picture.
  g.shell.MouseX = std::clamp(x, 0, kScreenWidth - 1);
  g.shell.MouseY = std::clamp(y, 0, kScreenHeight - 1);
}

void OnClick(Game& g) { g.shell.Clicked = true; }

void OnKeyDown(Game& g, int32_t key) {
  Shell& s = g.shell;
  Settings& st = g.settings;
  if (s.LoadStage > 0) return;  // keys during the staged loading are dropped

  // Each step sees the state the steps before it left.
  if (s.GameScreen == kScreenGame && !s.GameOver) FeedHiddenSequence(g, key);

  if (key == kVkEnter && s.GameScreen == kScreenGameSetup) {
    StartNewGame(g, st.LevelProgress[static_cast<size_t>(std::clamp(st.GameMode, 0, 3))]);
  }
  if (key == kVkEnter && s.GameScreen == kScreenMainMenu) EnterScreen(s, kScreenGameSetup);

  const bool pauseKey = key == kVkP || key == kVkPause;
  if (pauseKey && s.GameScreen == kScreenGame && !s.ExitConfirm && !(g.play.LevelBannerTime > 0) && !s.GameOver)
    s.Paused = !s.Paused;

  if (s.GameScreen == kScreenScores && s.GameOver) {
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

  if (key == kVkEnter && s.GameScreen == kScreenScores) EnterScreen(s, kScreenGameSetup);

  // Skips the rest of the after-game sequence, leaving as its end would.
  if (key == kVkEnter && s.GameScreen == kScreenGame && s.GameOver) EndGameAtOnce(g);

  if (key == kVkEscape) {
    if (s.GameScreen == kScreenGame) {
      s.Paused = true;
      s.ExitConfirm = true;
    } else if (s.GameScreen == kScreenMainMenu) {
      s.ExitConfirm = true;
    } else if (s.GameScreen == kScreenSettings) {
      WriteSettings(st);
    }
    if (s.GameScreen == kScreenGameSetup || s.GameScreen == kScreenHelp || s.GameScreen == kScreenSettings)
      EnterScreen(s, kScreenMainMenu);
    else if (s.GameScreen == kScreenScores)
      EnterScreen(s, s.ScoresFromMenu ? kScreenMainMenu : kScreenGameSetup);
  }
}

}  // namespace kelvarn
