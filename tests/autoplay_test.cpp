// The computer player, the direct start from the command line and the main
// menu's demonstration.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/attract_mode.h"
#include "app/autoplay/autoplay.h"
#include "app/buttons.h"
#include "app/input_events.h"
#include "app/options.h"
#include "app/run_loop.h"
#include "options_test_support.h"
#include "persist_test_support.h"
#include "platform/virtual_keys.h"
#include "sim/create_unit.h"
#include "started_game.h"
#include "world/unit_kinds.h"
#include "world/world_math.h"

using namespace kelvarn;
using kelvarn::testing::Parse;
using kelvarn::testing::StartedGame;
using kelvarn::testing::TempConfigDir;

namespace {

std::string FileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

}  // namespace

TEST(AutoplayOptions, GameChoicesAreReadAndChecked) {
  Options o;
  std::string err;
  ASSERT_EQ(Parse({"--autoplay", "--game-type", "2", "--difficulty", "3", "--level", "9", "--record", "r.txt"}, o, err),
            ParseResult::Run)
      << err;
  EXPECT_TRUE(o.Autoplay && o.StartsGame());
  EXPECT_EQ(o.GameType, 2);
  EXPECT_EQ(o.Difficulty, 3);
  EXPECT_EQ(o.Level, 9);
  EXPECT_EQ(o.Record, "r.txt");
  for (auto bad : std::vector<std::vector<const char*>>{{"--game-type", "4"},
                                                        {"--game-type", "-1"},
                                                        {"--difficulty", "x"},
                                                        {"--level", "65"},
                                                        {"--level", "0"},
                                                        {"--replay", "r.txt", "--autoplay"},
                                                        {"--replay", "r.txt", "--script", "s.txt"},
                                                        {"--scene", "won", "--game-type", "1"}}) {
    Options b;
    EXPECT_EQ(Parse(bad, b, err), ParseResult::Error) << bad[0] << " " << bad[1];
  }
}

// The command line's start goes through the setup screen's own choices, and
// like a click on its level button it writes nothing to the store.
TEST(DirectStart, StartsTheChosenGameAndWritesNothing) {
  TempConfigDir config;
  StartedGame game;
  Game& g = *game.g;
  App& app = *game.app;
  const std::string before = FileText(config.StorePath());
  for (const int32_t level : {1, 5, 9, 61, 8, 64}) {  // checkpoints, and levels no button starts
    SCOPED_TRACE(level);
    StartGameFromSetup(app, 2, 3, level);
    EXPECT_EQ(app.shell.GameScreen, kScreenGame);
    EXPECT_EQ(g.settings.GameMode, 2);
    EXPECT_EQ(g.settings.Difficulty, 3);
    EXPECT_EQ(g.play.Level, level);
  }
  EXPECT_EQ(FileText(config.StorePath()), before);
}

TEST(AutoplayEvents, OnlyWhatChangesBecomesAnEvent) {
  StartedGame game;
  Game& g = *game.g;
  App& app = *game.app;
  std::array<ScriptEvent, kMaxAutoplayEvents> out;
  AutoplayIntent in;
  in.PointerX = g.frame.MouseX;
  in.PointerY = g.frame.MouseY;
  EXPECT_EQ(AutoplayEvents(g, in, out), 0);

  in.PointerX = 123;
  in.Fire = true;
  in.Bomb = true;
  in.Steer = -1;
  const int32_t n = AutoplayEvents(g, in, out);
  ASSERT_EQ(n, 5);
  using T = ScriptEvent::Type;
  EXPECT_EQ(out[0].Kind, T::Move);
  EXPECT_EQ(out[0].X, 123);
  EXPECT_TRUE(out[1].Kind == T::Down && out[1].Right);
  EXPECT_TRUE(out[2].Kind == T::Up && out[2].Right);
  EXPECT_TRUE(out[3].Kind == T::Down && !out[3].Right);
  EXPECT_TRUE(out[4].Kind == T::Hold && out[4].Key == kVkLeft);
  for (int32_t i = 0; i < n; ++i) ApplyInputEvent(app, out[static_cast<size_t>(i)]);
  EXPECT_EQ(g.frame.MouseX, 123);
  EXPECT_TRUE(g.frame.LeftHeld && g.frame.RightPressed && g.frame.KeysHeld[kVkLeft]);

  in.Fire = false;
  in.Bomb = false;
  in.Steer = +1;
  ASSERT_EQ(AutoplayEvents(g, in, out), 3);
  EXPECT_EQ(out[0].Kind, T::Up);
  EXPECT_TRUE(out[1].Kind == T::Release && out[1].Key == kVkLeft);
  EXPECT_TRUE(out[2].Kind == T::Hold && out[2].Key == kVkRight);
}

// The pointer goes where a moving aircraft will be when the burst appears,
// for each game type whose guns burst at the pointer.
TEST(Autoplay, AimsAheadOfAMovingAircraft) {
  for (const int32_t type : {0, 1, 2}) {
    SCOPED_TRACE(type);
    StartedGame game;
    Game& g = *game.g;
    game.StartLevel(type, 1);
    g.play.SpawnQueue.fill(0);
    g.play.SpeedFactor = 1;
    const float left = static_cast<float>(g.renderer.CameraLeft);
    CreateUnit(g, TPoint2f{left + 400, 200}, TPoint2f{6, 2}, 0, static_cast<uint8_t>(kFirstFighter), -3);
    AutoplayState s;
    const AutoplayIntent in = DecideAutoplay(g, s);
    EXPECT_EQ(in.PointerX, 403);  // six units a time unit, half a time unit a frame
    EXPECT_EQ(in.PointerY, 201);
    EXPECT_TRUE(in.Fire);
  }
}

TEST(Autoplay, DropsABombOnABunchOfAircraft) {
  StartedGame game;
  Game& g = *game.g;
  game.StartLevel(1, 1);
  g.play.SpawnQueue.fill(0);
  TEquipment& bombs = g.player.Equipment(kEquipBombs);
  bombs.Grade = 1;
  bombs.Stock = 3;
  const float left = static_cast<float>(g.renderer.CameraLeft);
  for (int32_t i = 0; i < 3; ++i)
    CreateUnit(g, TPoint2f{left + 300 + 10.0f * i, 150}, TPoint2f{0, 0}, 0, static_cast<uint8_t>(kFirstBomber), -3);
  AutoplayState s;
  s.BombClock = 100;
  const AutoplayIntent in = DecideAutoplay(g, s);
  EXPECT_TRUE(in.Bomb);
  EXPECT_NEAR(in.PointerX, 310, 2);
  EXPECT_NEAR(in.PointerY, 150, 2);
}

TEST(Autoplay, SteersTheShipAwayFromAFallingBomb) {
  StartedGame game;
  Game& g = *game.g;
  game.StartLevel(2, 1);
  g.play.SpawnQueue.fill(0);
  g.play.SpeedFactor = 1;
  const TUnit& craft = g.world.Units[0];
  // A bomb coming down just ahead of the bow's middle.
  CreateUnit(g, TPoint2f{craft.X + 20, 300}, TPoint2f{0, 3}, 0, static_cast<uint8_t>(kFirstBomb), 0);
  AutoplayState s;
  s.DodgeX = craft.X;
  const float goal = ChooseShipGoal(g, s, nullptr);
  EXPECT_LT(WrapDeltaX(goal - craft.X), -60);  // away from it, astern
  EXPECT_EQ(SteerToward(g, goal), -1);
}

TEST(Autoplay, SailsTheGunboatOutOfBurningSea) {
  StartedGame game;
  Game& g = *game.g;
  game.StartLevel(3, 1);
  g.play.SpawnQueue.fill(0);
  const TUnit& craft = g.world.Units[0];
  const auto under = static_cast<int32_t>(craft.X) - g.renderer.CameraLeft;
  for (int32_t x = under - 60; x <= under + 300; ++x) g.sea.ColumnFire[x][1].Height = 12;  // under it and ahead
  AutoplayState s;
  s.DodgeX = craft.X;
  const float goal = ChooseShipGoal(g, s, nullptr);
  EXPECT_LT(WrapDeltaX(goal - craft.X), -100);
}

// After thirty idle seconds on the main menu the computer plays; the store is
// not touched while it does, and a key brings the menu back with the person's
// settings and scores as they were.
TEST(AttractMode, DemonstrationKeepsNothingAndAKeyEndsIt) {
  TempConfigDir config;
  HeadlessPlatform platform;
  auto game = std::make_unique<App>(platform);
  Game& g = game->game;
  App& app = *game;
  Options o;
  o.Frames = 1600;  // 7 frames of loading, then 1500 frames of 20 ms
  InputScript none;
  ASSERT_EQ(RunGame(app, o, none), 0);
  ASSERT_TRUE(DemoRunning(app));
  EXPECT_EQ(app.shell.GameScreen, kScreenGame);
  const auto stamp = std::filesystem::last_write_time(config.StorePath());
  const std::string before = FileText(config.StorePath());
  const Settings kept = *app.shell.Attract.Kept;

  // The computer plays on, through levels that would be saved, and a lost game.
  for (int32_t i = 0; i < 4000 && DemoRunning(app); ++i) {
    std::array<ScriptEvent, kMaxAutoplayEvents> events;
    const int32_t n = AutoplayEvents(g, DecideAutoplay(g, app.shell.Autoplay), events);
    for (int32_t k = 0; k < n; ++k) ApplyInputEvent(app, events[static_cast<size_t>(k)]);
    if (i == 100) g.play.EnemiesLeft = 0;  // the level is won: the next is a checkpoint only from level 4
    if (i == 200) {
      g.play.Level = 4;
      g.play.EnemiesLeft = 0;  // reaching level 5 would save the progress
    }
    RunFrame(app);
    FollowAttractMode(app);
    platform.AdvanceClock(20000);
  }
  EXPECT_EQ(FileText(config.StorePath()), before);
  EXPECT_EQ(std::filesystem::last_write_time(config.StorePath()), stamp);

  if (!DemoRunning(app)) StartDemo(app);
  ScriptEvent key;
  key.Kind = ScriptEvent::Type::Key;
  key.Key = kVkS;
  EXPECT_TRUE(AttractTakesEvent(app, key));
  EXPECT_FALSE(DemoRunning(app));
  EXPECT_EQ(app.shell.GameScreen, kScreenMainMenu);
  EXPECT_EQ(g.settings.SoundOn, kept.SoundOn);  // the key only ended the demonstration
  EXPECT_EQ(g.settings.GameMode, kept.GameMode);
  EXPECT_EQ(g.settings.LevelProgress, kept.LevelProgress);
  EXPECT_FALSE(g.settings.Store->Held());
  EXPECT_EQ(FileText(config.StorePath()), before);
}

// A click ends the demonstration as its button comes up: nothing is left to
// press a menu button under the pointer.
TEST(AttractMode, AClickEndsItWithoutPressingAButton) {
  StartedGame game;
  Game& g = *game.g;
  App& app = *game.app;
  StartDemo(app);
  ScriptEvent down, up;
  down.Kind = ScriptEvent::Type::Down;
  up.Kind = ScriptEvent::Type::Up;
  EXPECT_TRUE(AttractTakesEvent(app, down));
  EXPECT_TRUE(DemoRunning(app));
  EXPECT_TRUE(AttractTakesEvent(app, up));
  EXPECT_FALSE(DemoRunning(app));
  EXPECT_FALSE(app.shell.Clicked || g.frame.LeftHeld);
}

TEST(AttractMode, InputOnTheMenuPutsItOff) {
  StartedGame game;
  Game& g = *game.g;
  App& app = *game.app;
  ScriptEvent move;
  move.Kind = ScriptEvent::Type::Move;
  for (int32_t i = 0; i < 3000; ++i) {
    if (i % 1000 == 999) {
      EXPECT_FALSE(AttractTakesEvent(app, move));
    }
    g.frame.Fps = 50;
    FollowAttractMode(app);
  }
  EXPECT_FALSE(DemoRunning(app));
  for (int32_t i = 0; i < 1500; ++i) FollowAttractMode(app);
  EXPECT_TRUE(DemoRunning(app));
}
