#include <gtest/gtest.h>

#include "app/input_handlers.h"
#include "sim/difficulty_parameters.h"
#include "sim/game_frame.h"
#include "sim/head_up_display.h"
#include "started_game.h"

using namespace kelvarn;
using kelvarn::testing::StartedGame;

namespace {

// Frames of the real loop: the headless clock advances 20 ms a frame.
void RunFrames(StartedGame& f, int frames) {
  for (int i = 0; i < frames; ++i) {
    f.platform.WaitForNextFrame();
    RunFrame(*f.g);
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
    f.g->shell.GameScreen = kScreenGame;
    RunFrames(f, 99);  // 50 units of real time at 0.5 units a frame
    EXPECT_TRUE(f.g->frame.Paused) << mode;
    EXPECT_EQ(f.g->frame.FrameFactor, 0.0f);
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
  OnKeyDown(*f.g, 27);
  EXPECT_TRUE(f.g->frame.ExitConfirm && f.g->frame.Paused);
  RunFrames(f, 3);
  EXPECT_EQ(f.g->frame.FrameFactor, 0.0f);
  f.g->frame.MouseX = 300;
  f.g->frame.MouseY = 330;
  f.g->shell.Clicked = true;
  RunFrame(*f.g);
  EXPECT_EQ(f.g->shell.GameScreen, kScreenGameSetup);  // no score: back to the game setup
  EXPECT_FALSE(f.g->frame.Paused || f.g->frame.ExitConfirm);
}

TEST(GameFrame, ArmourFactors) {
  EXPECT_FLOAT_EQ(ArmourFactor(GameType::Cruiser, 0), 1);
  EXPECT_FLOAT_EQ(ArmourFactor(GameType::Cruiser, 5), 2);
  EXPECT_FLOAT_EQ(ArmourFactor(GameType::Battleship, 4), 1.65f * 1.455f);
  EXPECT_FLOAT_EQ(ArmourFactor(GameType::Gunboat, 2), 1.25f * 0.52f);
}
