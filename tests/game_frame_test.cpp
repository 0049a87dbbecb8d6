/*
 * Drives a started headless game through the same entry points the real loop and input use, then
 * reads the outcome back from the game's state. Each test builds its own StartedGame, sets
 * settings or world state directly, and then calls CreateLevel, EnterScreen, OnKeyDown or
 * RunFrame. RunFrames pairs the platform's frame wait with RunFrame so that the headless clock
 * moves between frames. The difficulty and armour functions are checked by value, without running
 * any frames.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "app/input_handlers.h"
#include "app/staged_loading.h"
#include "sim/difficulty_parameters.h"
#include "sim/game_frame.h"
#include "sim/head_up_display.h"
#include "started_game.h"
#include "world/world_math.h"

using namespace kelvarn;
using kelvarn::testing::StartedGame;

namespace {

// Frames of the real loop: the headless clock advances 20 ms a frame.
void RunFrames(StartedGame& f, int frames) {
  for (int i = 0; i < frames; ++i) {
    // The wait comes first so that each RunFrame sees the clock 20 ms further on.
    f.platform.WaitForNextFrame();
    RunFrame(*f.app);
  }
}

}  // namespace

TEST(GameFrame, DifficultyParametersByGameType) {
  StartedGame f;
  f.g->settings.Difficulty = 0;
  f.g->settings.GameMode = 2;
  CopyDifficultyParameters(*f.g);
  EXPECT_FLOAT_EQ(f.g->play.SpeedFactor, 0.45f);
  EXPECT_EQ(f.g->play.MaxEnemies, 3);
  EXPECT_FLOAT_EQ(f.g->play.BonusRarity, 16);
  f.g->settings.GameMode = 3;
  CopyDifficultyParameters(*f.g);
  EXPECT_FLOAT_EQ(f.g->play.PlayerDamageFactor, 0.3f);
  EXPECT_EQ(f.g->play.MaxEnemies, 1);
  EXPECT_FLOAT_EQ(f.g->play.ReloadFactor, 2.6f);
}

TEST(GameFrame, BannerFreezesForTwoSecondsThenEnemiesArrive) {
  for (int32_t mode = 0; mode < 4; ++mode) {
    StartedGame f;
    RunFrames(f, 2);
    f.g->settings.GameMode = mode;
    f.g->frame.MouseX = 400;
    CreateLevel(*f.g, 1, true, false);
    EnterScreen(*f.app, kScreenGame);
    RunFrames(f, 99);  // 50 units of real time at 0.5 units a frame
    EXPECT_TRUE(f.g->frame.Paused) << mode;
    EXPECT_EQ(f.g->frame.FrameFactor, 0.0f);
    // 99 frames give 49.5 units, still under the 50-unit banner; two more frames reach 50.5 and
    // release the pause.
    RunFrames(f, 2);
    EXPECT_FALSE(f.g->frame.Paused) << mode;
    RunFrames(f, 400);
    EXPECT_GT(f.g->world.Units.Count(), 0) << mode;
    EXPECT_LE(f.g->play.SideCount[0], f.g->play.MaxEnemies);
  }
}

TEST(GameFrame, ExitBoxYesLeavesTheGame) {
  StartedGame f;
  f.StartLevel(1, 1);
  RunFrames(f, 3);
  // 27 is Escape: it opens the exit box and pauses the game.
  OnKeyDown(*f.app, 27);
  EXPECT_TRUE(f.g->frame.ExitConfirm && f.g->frame.Paused);
  RunFrames(f, 3);
  EXPECT_EQ(f.g->frame.FrameFactor, 0.0f);
  f.g->frame.MouseX = 300;
  f.g->frame.MouseY = 330;
  f.app->shell.Clicked = true;
  RunFrame(*f.app);
  EXPECT_EQ(f.app->shell.GameScreen, kScreenGameSetup);  // no score: back to the game setup
  EXPECT_FALSE(f.g->frame.Paused || f.g->frame.ExitConfirm);
}

TEST(GameFrame, WavesBreakAtTheStillBattleshipsBowAndStern) {
  StartedGame f;
  // The blasts' pictures tell how long foam and spray last.
  for (f.app->shell.LoadStage = 5; f.app->shell.LoadStage > 0; --f.app->shell.LoadStage) RunLoadingStep(*f.app);
  f.StartLevel(1, 1);
  // An empty spawn queue keeps enemies off the sea, so every foam counted comes from the
  // battleship.
  f.g->play.SpawnQueue.fill(0);  // nobody else on the sea to splash it
  RunFrames(f, 120);
  const World& w = f.g->world;
  int32_t bow = 0, stern = 0;
  for (int32_t i = 1; i <= w.Foams.Count(); ++i) {
    const float dx = WrapDeltaX(w.Foams.At(i).X - f.g->world.Units[0].X);
    // 38 + 8 + 20 = 66 units either side of the hull's X is the band where foam may lie.
    EXPECT_LT(std::fabs(dx), 38 + 8 + 20) << "foam far from the hull's ends";
    (dx < 0 ? stern : bow) += 1;
  }
  EXPECT_GT(bow, 0);
  EXPECT_GT(stern, 0);
  EXPECT_FLOAT_EQ(f.g->world.Units[0].X, 400) << "the battleship lies still";
}

TEST(GameFrame, ArmourFactors) {
  EXPECT_FLOAT_EQ(ArmourFactor(GameType::Cruiser, 0), 1);
  EXPECT_FLOAT_EQ(ArmourFactor(GameType::Cruiser, 5), 2);
  // A Battleship's grade-4 armour multiplies two factors: 1.65 × 1.455 ≈ 2.40.
  EXPECT_FLOAT_EQ(ArmourFactor(GameType::Battleship, 4), 1.65f * 1.455f);
  EXPECT_FLOAT_EQ(ArmourFactor(GameType::Gunboat, 2), 1.25f * 0.52f);
}
