#pragma once
// The application: the game and, beside it, the shell that shows it.
#include <cstdint>

#include "app/shell_state.h"
#include "game.h"

namespace kelvarn {

struct App {
  explicit App(Platform& p) : game(p) {}
  App(const App&) = delete;
  App& operator=(const App&) = delete;

  Game game;
  Shell shell;
};

// Moves to another screen. The exit box belongs to the visit of the screen
// that opened it, the freeze to the game, the ended game to the game and the
// name entry that follows it: none outlives its screen.
inline void EnterScreen(App& app, uint8_t screen) {
  Shell& s = app.shell;
  FrameState& f = app.game.frame;
  if (screen != s.GameScreen) f.ExitConfirm = false;
  if (screen != kScreenGame) f.Paused = false;
  if (screen != kScreenGame && screen != kScreenScores) f.GameOver = false;
  if (screen != s.GameScreen) {
    s.Focus = -1;
    s.ControlsScreen = ControlsScreenState{};
    s.Names.Valid = false;  // names of a layout changed meanwhile
  }
  s.GameScreen = screen;
  f.InGame = screen == kScreenGame;
}

}  // namespace kelvarn
