// The unit pass inside whole frames of the game, with the generated pictures.
#include <gtest/gtest.h>

#include <memory>

#include "app/frame_loop.h"
#include "app/screens.h"
#include "app/staged_loading.h"
#include "base/numeric.h"
#include "platform/headless/headless_platform.h"
#include "sim/create_level.h"
#include "world/hit_tests.h"

using namespace kelvarn;

namespace {

// A game whose pictures are prepared (at the lowest detail, which is the
// quickest), started at a level of a game type and past its banner.
struct PlayedGame {
  HeadlessPlatform platform;
  std::unique_ptr<App> app = std::make_unique<App>(platform);
  Game* g = &app->game;

  PlayedGame(int32_t gameMode, int32_t level, uint64_t seed = 1) {
    StartUp(*app, seed);
    g->settings.GraphicLevel = 0;
    while (app->shell.LoadStage > 0) RunStagedLoadingFrame(*app);
    g->settings.GameMode = gameMode;
    CreateLevel(*g, level, true, false);
    EnterScreen(*app, kScreenGame);
    // A calm surface on screen until the sea simulation lays its own.
    for (int32_t c = -10; c <= 809; ++c)
      g->sea.SurfaceLine[c].Y = 521 - static_cast<int32_t>(g->sea.WaterLevel[static_cast<size_t>(ModPos(c, 3200))]);
  }

  void Frame() {
    platform.WaitForNextFrame();
    RunFrame(*app);
  }
};

TEST(UnitsInTheGame, EnemyFireReachesTheBattleshipAtLevelOne) {
  PlayedGame game(1, 1);
  ASSERT_GT(game.g->assets.UnitSprites[2].FrameCount, 0) << "the warship's picture is needed for the hit test";
  const TUnit& craft = game.g->world.Units[0];
  const float shield = craft.Shield, health = craft.Health;
  bool struck = false;
  for (int32_t frame = 0; frame < 3000 && !struck; ++frame) {
    game.Frame();
    struck = craft.Shield < shield || craft.Health < health;
  }
  EXPECT_TRUE(struck) << "the craft's shield or hull took a blow";
}

// A stage-3 level of every game type: every family of aircraft takes part,
// runs are flown, shots and weapons are made, and the pass keeps to its
// limits while the level goes on.
TEST(UnitsInTheGame, EveryGameTypeFightsAtAStageThreeLevel) {
  for (int32_t gameMode = 0; gameMode < kGameTypes; ++gameMode) {
    PlayedGame game(gameMode, 17, 5);
    bool families[3] = {}, attacked = false, armed = false;
    for (int32_t frame = 0; frame < 4000 && !(families[0] && families[1] && families[2] && attacked && armed);
         ++frame) {
      game.Frame();
      const World& w = game.g->world;
      for (int32_t p = 1; p <= w.Units.Count(); ++p) {
        const TUnit& u = w.Units.At(p);
        if (IsHelicopter(u.Kind)) families[0] = true;
        if (IsFighter(u.Kind)) families[1] = true;
        if (IsBomber(u.Kind)) families[2] = true;
        attacked |= IsAircraftOrCarrier(u.Kind) && u.Attacking;
        armed |= IsProjectile(u.Kind) && !u.Friendly;
      }
      ASSERT_LE(game.g->play.SideCount[0], game.g->play.MaxEnemies) << gameMode;
    }
    EXPECT_TRUE(families[0] && families[1] && families[2]) << gameMode;
    EXPECT_TRUE(attacked) << gameMode;
    EXPECT_TRUE(armed) << gameMode;
  }
}

}  // namespace
