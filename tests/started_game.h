#pragma once
// A game started the way the program starts it, headless, with its loading
// frames already behind it; and the same game put into a running level.
#include <cstdint>
#include <memory>

#include "app/frame_loop.h"
#include "platform/headless/headless_platform.h"
#include "sim/create_level.h"

namespace kelvarn::testing {

struct StartedGame {
  HeadlessPlatform platform;
  std::unique_ptr<App> app = std::make_unique<App>(platform);
  Game* g = &app->game;

  explicit StartedGame(uint64_t seed = 1) {
    StartUp(*app, seed);
    app->shell.LoadStage = 0;
  }

  // A new game of `gameMode` at `level`, past its banner.
  void StartLevel(int32_t gameMode, int32_t level) {
    g->settings.GameMode = gameMode;
    CreateLevel(*g, level, true, false);
    EnterScreen(*app, kScreenGame);
    g->frame.Paused = false;
    g->play.LevelBannerTime = 0;
    g->frame.FrameFactor = 0.5f;
  }
};

}  // namespace kelvarn::testing
