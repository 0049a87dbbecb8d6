#include "app/input_handlers.h"

namespace kelvarn {

namespace {
constexpr int32_t kVkEnter = 13, kVkEsc = 27;
constexpr int32_t kVkLeft = 37, kVkRight = 39, kVkH = 72, kVkL = 76, kVkPad4 = 100, kVkPad6 = 102;
}  // namespace

void DXDraw1MouseDown(Game& g, bool rightButton, int32_t, int32_t) {
  if (rightButton)
    g.shell.RightPressed = true;
  else
    g.shell.LeftHeld = true;
}

void DXDraw1MouseUp(Game& g, bool rightButton, int32_t, int32_t) {
  if (!rightButton) g.shell.LeftHeld = false;
}

void DXDraw1MouseMove(Game& g, int32_t x, int32_t y) {
  g.shell.MouseX = x;
  g.shell.MouseY = y;
}

void DXDraw1Click(Game& g) { g.shell.Clicked = true; }

void FormKeyDown(Game& g, int32_t key) {
  Shell& s = g.shell;
  if (s.LoadStage > 0) return;  // keys during the staged loading are dropped
  if (key == kVkEnter && s.GameScreen == kScreenMainMenu) {
    s.GameScreen = kScreenGameSetup;
    return;
  }
  if (key == kVkEsc) {
    if (s.GameScreen == kScreenGame) {
      s.Paused = true;
      s.ExitConfirm = true;
    } else if (s.GameScreen == kScreenMainMenu) {
      s.ExitConfirm = true;
    }
    if (s.GameScreen == kScreenGameSetup || s.GameScreen == kScreenHelp || s.GameScreen == kScreenSettings)
      s.GameScreen = kScreenMainMenu;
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
