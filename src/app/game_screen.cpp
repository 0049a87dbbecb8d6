/*
 * Opens the game screen for a new game, and turns the game's end request, held in the frame state,
 * into the screen that comes next.
 */
#include "app/game_screen.h"

#include "sim/create_level.h"
#include "sim/game_end.h"

namespace kelvarn {

void StartNewGame(App& app, int32_t level) {
  CreateLevel(app.game, level, true, false);  // freezes the game for the level banner
  app.shell.ScoresFromMenu = false;
  EnterScreen(app, kScreenGame);
}

void FollowGameExit(App& app) {
  FrameState& f = app.game.frame;
  const GameExit exit = f.Exit;
  // Cleared before any screen change, so each request is followed only once.
  f.Exit = GameExit::None;
  switch (exit) {
    case GameExit::ToScores:
      app.shell.ScoresFromMenu = false;
      EnterScreen(app, kScreenScores);
      break;
    case GameExit::ToSetup: EnterScreen(app, kScreenGameSetup); break;
    case GameExit::None: break;
  }
}

void LeaveGameAtOnce(App& app) {
  EndGameAtOnce(app.game);
  FollowGameExit(app);
}

}  // namespace kelvarn
