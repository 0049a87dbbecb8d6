#include "app/input_handlers.h"

#include <algorithm>
#include <array>

#include "app/screens.h"
#include "audio/music.h"
#include "persist/name_entry.h"
#include "persist/settings_io.h"
#include "render/renderer_state.h"
#include "sim/game_end.h"

namespace kelvarn {

namespace {

constexpr int32_t kVkEnter = 13, kVkEsc = 27, kVkP = 80, kVkS = 83, kVkM = 77;
// The Pause key (a controller's Start sends it too) pauses as P does, but is
// no letter: it types nothing into a name being entered.
constexpr int32_t kVkPause = 19;
constexpr int32_t kVkLeft = 37, kVkRight = 39, kVkH = 72, kVkL = 76, kVkPad4 = 100, kVkPad6 = 102;

// The hidden commands' key sequences. They avoid the command keys (P, S, M)
// and the steering keys (H, L), and each starts with its own key.
constexpr std::array<const char*, 3> kHiddenSequences = {
    "QUICKEN",    // finish the stage
    "REFITWORK",  // repair the craft
    "TICKER",     // show the frame rate
};

void RunHiddenCommand(Game& g, int32_t sequence) {
  switch (sequence) {
    case 1: {
      // In the last stage the command stops short of its checkpoint, 61; from
      // there it finishes the stage, and so the game.
      int32_t& level = g.play.Level;
      const int32_t stageEnd = (level - 1) / 8 * 8 + 8;
      level = level <= 60 ? std::min(stageEnd, 60) : stageEnd;
      g.play.EnemiesLeft = 0;
      break;
    }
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

void DXDraw1MouseDown(Game& g, bool rightButton, int32_t, int32_t) {
  if (rightButton) {
    g.shell.RightPressed = true;
  } else {
    g.shell.LeftHeld = true;
    g.shell.GunSoundTimer = 0;
  }
}

void DXDraw1MouseUp(Game& g, bool rightButton, int32_t, int32_t) {
  if (!rightButton) g.shell.LeftHeld = false;
}

void DXDraw1MouseMove(Game& g, int32_t x, int32_t y) {
  // The window reports places in the side bars of a wider screen, and a
  // script may name any place at all: the pointer stays on the picture.
  g.shell.MouseX = std::clamp(x, 0, kScreenWidth - 1);
  g.shell.MouseY = std::clamp(y, 0, kScreenHeight - 1);
}

void DXDraw1Click(Game& g) { g.shell.Clicked = true; }

void FormKeyDown(Game& g, int32_t key) {
  Shell& s = g.shell;
  Settings& st = g.settings;
  if (s.LoadStage > 0) return;  // keys during the staged loading are dropped

  // Each step sees the state the steps before it left.
  if (s.GameScreen == kScreenGame && !s.GameOver) FeedHiddenSequence(g, key);

  if (key == kVkEnter && s.GameScreen == kScreenGameSetup) {
    StartNewGame(g, st.LevelProgress[static_cast<size_t>(std::clamp(st.GameMode, 0, 3))]);
  }
  if (key == kVkEnter && s.GameScreen == kScreenMainMenu) EnterScreen(s, kScreenGameSetup);

  if ((key == kVkP || key == kVkPause) && s.GameScreen == kScreenGame && !s.ExitConfirm && !(g.play.LevelBannerTime > 0) && !s.GameOver)
    s.Paused = !s.Paused;

  if (s.GameScreen == kScreenScores && s.GameOver) {
    NameEntryKeyDown(g, key);
  } else if (key == kVkS || key == kVkM) {
    if (key == kVkS) {
      st.SoundOn = !st.SoundOn;
    } else {
      st.MusicOn = !st.MusicOn;
      if (st.MusicOn)
        ResumeMusic(g);
      else
        PauseMusic(g);
    }
    WriteSwitches(g);
  }

  if (key == kVkEnter && s.GameScreen == kScreenScores) EnterScreen(s, kScreenGameSetup);

  // Skips the rest of the after-game sequence, leaving as its end would.
  if (key == kVkEnter && s.GameScreen == kScreenGame && s.GameOver) EndGameAtOnce(g);

  if (key == kVkEsc) {
    if (s.GameScreen == kScreenGame) {
      s.Paused = true;
      s.ExitConfirm = true;
    } else if (s.GameScreen == kScreenMainMenu) {
      s.ExitConfirm = true;
    } else if (s.GameScreen == kScreenSettings) {
      WriteSettings(g);
    }
    if (s.GameScreen == kScreenGameSetup || s.GameScreen == kScreenHelp || s.GameScreen == kScreenSettings)
      EnterScreen(s, kScreenMainMenu);
    else if (s.GameScreen == kScreenScores)
      EnterScreen(s, s.ScoresFromMenu ? kScreenMainMenu : kScreenGameSetup);
  }
}

bool SteerLeftHeld(const Game& g) {
  const auto& k = g.shell.KeysHeld;
  return g.platform.SteerLeft() || k[kVkH] || k[kVkLeft] || k[kVkPad4];
}

bool SteerRightHeld(const Game& g) {
  const auto& k = g.shell.KeysHeld;
  return g.platform.SteerRight() || k[kVkL] || k[kVkRight] || k[kVkPad6];
}

}  // namespace kelvarn
