/*
 * Tests the run record that RecordFrame keeps frame by frame, the JSON report that RunReportText
 * builds from it, and StateHash over the game. The fixture builds an App on a headless platform.
 * Each test changes the game's state between RecordFrame or RunFrame calls and then reads the
 * record or the parsed report. Play moves to the game screen, clears GameOver and sets the level,
 * so a level can open without a full game start. TwinGames runs two games from the same seed side
 * by side, so the hash of one can be checked against the other.
 */
#include "app/run_report.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <nlohmann/json.hpp>

#include "app/frame_loop.h"
#include "app/state_hash.h"
#include "platform/headless/headless_platform.h"
#include "started_game.h"
#include "world/surface_effects.h"
#include "sim/create_surface_effects.h"

using namespace kelvarn;

namespace {

class RunReport : public ::testing::Test {
 protected:
  // The platform is declared before app_, so it is built first and outlives the App that holds a
  // reference to it.
  RunReport() : app_(std::make_unique<App>(platform_)) {}
  App& app() { return *app_; }
  Game& g() { return app_->game; }
  const RunRecord& rec() { return app_->shell.Record; }
  // This only switches the screen, clears the ended-game flag and sets the level number. The
  // world's units stay as the test left them.
  void Play(int32_t level) {
    EnterScreen(app(), kScreenGame);
    g().frame.GameOver = false;
    g().play.Level = level;
  }

  HeadlessPlatform platform_;
  std::unique_ptr<App> app_;
};

// Damage is the loss of Health (1000 to 900 is 100). ShieldLost sums only the drops, 30 + 20 = 50,
// and ignores the +50 recharge between them. A change of level closes the open result as won,
// carrying the score at that moment. A game over closes it as lost, and so does leaving the game
// for the setup screen. Frames counts all 9 RecordFrame calls, menu frames included.
TEST_F(RunReport, EachLevelThatEndsIsKeptWithItsFramesDamageAndOutcome) {
  g().world.Units[0].Health = 1000;
  RecordFrame(app());  // the menu: nothing to follow
  EXPECT_FALSE(rec().LevelOpen);
  Play(3);
  RecordFrame(app());
  g().world.Units[0].Health = 900;
  g().world.Units[0].Shield -= 30;
  RecordFrame(app());
  g().world.Units[0].Shield += 50;  // the generator's recharge is no loss
  RecordFrame(app());
  g().world.Units[0].Shield -= 20;
  g().play.Level = 4;  // the last enemy is down: the next level starts
  g().play.Score = 250;
  RecordFrame(app());
  g().world.Units[0].Health = 0;  // the hull is gone
  g().frame.GameOver = true;
  RecordFrame(app());
  RecordFrame(app());  // the after-game sequence follows no level
  Play(1);           // a new game, left through the exit box
  g().world.Units[0].Health = 1000;
  RecordFrame(app());
  EnterScreen(app(), kScreenGameSetup);
  RecordFrame(app());

  ASSERT_EQ(rec().ResultCount, 3);
  const LevelResult& third = rec().Results[0];
  EXPECT_EQ(third.Level, 3);
  EXPECT_EQ(third.Frames, 3);
  EXPECT_EQ(third.DamageTaken, 100);
  EXPECT_EQ(third.ShieldLost, 50);
  EXPECT_EQ(third.Score, 250);
  EXPECT_TRUE(third.Won);
  const LevelResult& fourth = rec().Results[1];
  EXPECT_EQ(fourth.Level, 4);
  EXPECT_EQ(fourth.Frames, 1);
  EXPECT_EQ(fourth.DamageTaken, 900);
  EXPECT_FALSE(fourth.Won);
  EXPECT_FALSE(rec().Results[2].Won);
  EXPECT_EQ(rec().Frames, 9);
}

// When GameOver and GameWon are set together, the last open level is recorded as won instead of
// lost.
TEST_F(RunReport, AWonGameClosesItsLastLevelAsWon) {
  Play(64);
  RecordFrame(app());
  g().play.GameWon = true;
  g().frame.GameOver = true;
  RecordFrame(app());
  ASSERT_EQ(rec().ResultCount, 1);
  EXPECT_EQ(rec().Results[0].Level, 64);
  EXPECT_TRUE(rec().Results[0].Won);
}

TEST_F(RunReport, TheReportHasEveryKey) {
  Play(2);
  g().settings.GameMode = 3;
  g().settings.Difficulty = 2;
  g().play.Score = 1234;
  g().play.EnemiesLeft = 7;
  g().world.Units[0] = TUnit{};
  g().world.Units[0].X = 321;
  g().world.Units[0].Health = 800;
  // Every column is filled with 8 except one low and one high column, so surface_min comes out as
  // 3 and surface_max as 12.5.
  g().sea.ColumnWater.Fill(8);
  g().sea.ColumnWater[17] = 3;
  g().sea.ColumnWater[700] = 12.5f;
  // This creates exactly one fire, which the report's sea.fires must count as 1.
  CreateFire(g(), 0, 10, 0, 2, 1);
  RecordFrame(app());
  const auto report = nlohmann::json::parse(RunReportText(app()));
  for (const char* key : {"frames", "screen", "game_type", "difficulty", "level", "score", "enemies_left", "game_over",
                          "game_won", "player", "units", "blasts", "sea", "levels", "frame_ms", "state_hash"})
    EXPECT_TRUE(report.contains(key)) << key;
  for (const char* key : {"health", "shield", "x", "y", "angle"}) EXPECT_TRUE(report["player"].contains(key)) << key;
  for (const char* key : {"live", "aircraft", "friendly"}) EXPECT_TRUE(report["units"].contains(key)) << key;
  for (const char* key : {"waves", "rising_waves", "fires", "algae", "ice", "foam", "surface_min", "surface_max"})
    EXPECT_TRUE(report["sea"].contains(key)) << key;
  EXPECT_EQ(report["screen"], "game");
  EXPECT_EQ(report["game_type"], 3);
  EXPECT_EQ(report["difficulty"], 2);
  EXPECT_EQ(report["level"], 2);
  EXPECT_EQ(report["score"], 1234);
  EXPECT_EQ(report["enemies_left"], 7);
  EXPECT_EQ(report["player"]["x"], 321);
  EXPECT_EQ(report["player"]["health"], 800);
  EXPECT_EQ(report["sea"]["fires"], 1);
  EXPECT_EQ(report["sea"]["surface_min"], 3);
  EXPECT_EQ(report["sea"]["surface_max"], 12.5);
  EXPECT_TRUE(report["levels"].is_array());
  for (const char* key : {"frames", "p50", "p99", "max"}) EXPECT_TRUE(report["frame_ms"].contains(key)) << key;
  const std::string hash = report["state_hash"];
  // Sixteen lowercase hex digits are enough to write out the 64-bit value that StateHash returns.
  EXPECT_EQ(hash.size(), 16u);
  EXPECT_EQ(hash.find_first_not_of("0123456789abcdef"), std::string::npos);
}

// Only game frames are timed, and their times are no part of the game's state.
TEST_F(RunReport, FrameTimesCountGameFramesAndStayOutOfTheStateHash) {
  // Frames that RunFrame runs on the main menu add nothing to GameFrameTimes. Only the two game
  // frames count, and each has a measured time above zero.
  StartUp(app(), 1);
  RunFrame(app());  // the main menu
  EXPECT_EQ(app().shell.GameFrameTimes.Frames, 0);
  Play(1);
  RunFrame(app());
  RunFrame(app());
  EXPECT_EQ(app().shell.GameFrameTimes.Frames, 2);
  EXPECT_GT(app().shell.GameFrameTimes.MaxMs, 0);
  const uint64_t before = StateHash(g());
  // This adds a 55 ms sample by hand. It raises the count to 3 and the max to 55 in the report,
  // and the hash must not change.
  app().shell.GameFrameTimes.Add(55);
  EXPECT_EQ(StateHash(g()), before);
  const auto report = nlohmann::json::parse(RunReportText(app()));
  EXPECT_EQ(report["frame_ms"]["frames"], 3);
  EXPECT_EQ(report["frame_ms"]["max"], 55);
}

// Two games from the same seed through the same frames.
struct TwinGames {
  kelvarn::testing::StartedGame A{5}, B{5};
  TwinGames() {
    for (kelvarn::testing::StartedGame* s : {&A, &B}) {
      s->StartLevel(2, 1);
      s->g->rng.Seed(5);  // the first start also drew the settings' installation id
      CreateIce(*s->g, 500, 0, 50);
      CreateFire(*s->g, 1, 300, 1, 3, 20);
      CreateAlgae(*s->g, 2, -1, 350, 30);
    }
  }
  void Frames(int n) {
    // The games take turns frame by frame, so after n rounds both have run the same n frames.
    for (int i = 0; i < n; ++i)
      for (kelvarn::testing::StartedGame* s : {&A, &B}) RunFrame(*s->app);
  }
};

// nextafter moves the fire's height by the smallest float step, so even a one-ulp change must
// alter the hash. Putting the value back must restore the hash. Advancing the random generator
// alone must also change it, so its state is part of the hash.
TEST(StateHash, TheSameRunGivesTheSameHashAndAnyChangeAnother) {
  TwinGames twins;
  twins.Frames(40);
  EXPECT_EQ(StateHash(*twins.A.g), StateHash(*twins.B.g));
  const uint64_t before = StateHash(*twins.B.g);
  float& height = twins.B.g->world.Fires.At(1).Height;
  const float kept = height;
  height = std::nextafter(height, 100.0f);
  EXPECT_NE(StateHash(*twins.B.g), before);
  height = kept;
  EXPECT_EQ(StateHash(*twins.B.g), before);
  twins.B.g->rng.Next();
  EXPECT_NE(StateHash(*twins.B.g), before);
}

}  // namespace
