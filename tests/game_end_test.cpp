/*
 * Tests what happens at the end of a level and of a game. CompleteLevel moves to the next level
 * and raises the stored level progress without ever lowering it; after level 64 it wins the game.
 * TestForLoss ends the game when the craft's health or the time runs out, or when the game is won.
 * RunAfterGame then steps the game until it picks an exit, and FollowGameExit switches the shell
 * screen and clears the exit. Playing starts the given mode and level.
 */
#include <gtest/gtest.h>

#include <memory>

#include "app/frame_loop.h"
#include "app/game_screen.h"
#include "persist/settings_store.h"
#include "started_game.h"
#include "sim/game_end.h"
#include "sim/create_level.h"

using namespace kelvarn;

namespace {

struct Playing : kelvarn::testing::StartedGame {
  Playing(int32_t gameMode, int32_t level) : StartedGame(3) { StartLevel(gameMode, level); }
};

}  // namespace

// The stored progress of 9 survives the completions of levels 3 to 5 and of level 8, and it rises
// only when level 13 is reached.
TEST(GameEnd, CheckpointsAreSavedEveryTimeAndNeverLowered) {
  Playing f(2, 3);
  f.g->settings.LevelProgress[2] = 9;
  for (int32_t expectedLevel : {4, 5, 6}) {
    f.g->play.EnemiesLeft = 0;
    CompleteLevel(*f.g);
    EXPECT_EQ(f.g->play.Level, expectedLevel);
    EXPECT_GT(f.g->play.EnemiesLeft, 0);
    EXPECT_TRUE(f.g->frame.Paused);  // the banner of the new level
  }
  EXPECT_EQ(f.g->settings.LevelProgress[2], 9);
  // Setting the level straight to 8 makes the next completion reach 9.
  f.g->play.Level = 8;
  f.g->play.EnemiesLeft = 0;
  CompleteLevel(*f.g);
  EXPECT_EQ(f.g->settings.LevelProgress[2], 9);
  f.g->play.EnemiesLeft = 0;
  for (int32_t i = 0; i < 4; ++i) {
    f.g->play.EnemiesLeft = 0;
    CompleteLevel(*f.g);
  }
  EXPECT_EQ(f.g->play.Level, 13);
  EXPECT_EQ(f.g->settings.LevelProgress[2], 13);
}

TEST(GameEnd, TheLastLevelWinsTheGame) {
  Playing f(1, 61);
  // Starting at 61 and setting the level to 64 makes this completion the last one.
  f.g->play.Level = 64;
  f.g->play.EnemiesLeft = 0;
  CompleteLevel(*f.g);
  EXPECT_TRUE(f.g->play.GameWon);
  EXPECT_EQ(f.g->play.Level, 64);
  TestForLoss(*f.g);
  EXPECT_TRUE(f.g->frame.GameOver);
}

TEST(GameEnd, BatteryLosesWhenTimeRunsOut) {
  Playing f(0, 1);
  // With 0.01 time left in mode 0, TestForLoss already ends the game.
  f.g->play.TimeLeft = 0.01f;
  TestForLoss(*f.g);
  EXPECT_TRUE(f.g->frame.GameOver);
}

TEST(GameEnd, LostGameGoesToScoresOnlyWithPoints) {
  for (float score : {0.0f, 1500.0f}) {
    Playing f(2, 1);
    f.g->world.Units[0].Health = 0;
    f.g->play.Score = score;
    TestForLoss(*f.g);
    ASSERT_TRUE(f.g->frame.GameOver);
    // A fixed factor of 0.1 makes the number of RunAfterGame steps predictable. The loop stops
    // when an exit is chosen, or after 900 steps.
    f.g->frame.FrameFactor = 0.1f;
    for (int frame = 0; frame < 900 && f.g->frame.Exit == GameExit::None; ++frame) RunAfterGame(*f.g);
    EXPECT_EQ(f.g->frame.Exit, score == 0 ? GameExit::ToSetup : GameExit::ToScores);
    EXPECT_FALSE(f.g->frame.InGame);
    FollowGameExit(*f.app);
    // A game with no points goes back to setup; one with 1500 points goes to the scores screen,
    // where its points are in the first table slot.
    EXPECT_EQ(f.app->shell.GameScreen, score == 0 ? kScreenGameSetup : kScreenScores);
    EXPECT_EQ(f.g->frame.Exit, GameExit::None);
    EXPECT_EQ(f.g->audio.MusicRestart, -1);
    if (score != 0) {
      EXPECT_TRUE(f.g->frame.GameOver);  // the name is entered next
      EXPECT_EQ(f.g->scores.ScoreTable[0].Points, 1500);
    }
  }
}

TEST(GameEnd, WonGameFiresFireworks) {
  Playing f(1, 61);
  f.g->play.GameWon = true;
  f.g->frame.GameOver = true;
  for (int frame = 0; frame < 200; ++frame) RunAfterGame(*f.g);
  EXPECT_GT(f.g->world.Blasts.Count(), 0);
  EXPECT_EQ(f.g->frame.Exit, GameExit::None);  // 400 units have not passed yet
}
