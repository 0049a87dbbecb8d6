// The computer player's human skills: a person's reaction, attention and hand,
// drawn from dice of their own.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "app/autoplay/autoplay.h"
#include "app/autoplay/human_body.h"
#include "app/frame_loop.h"
#include "app/input_events.h"
#include "app/options.h"
#include "app/run_loop.h"
#include "app/state_hash.h"
#include "options_test_support.h"
#include "persist_test_support.h"
#include "sim/create_unit.h"
#include "started_game.h"
#include "world/unit_kinds.h"

using namespace kelvarn;
using kelvarn::testing::Parse;
using kelvarn::testing::StartedGame;
using kelvarn::testing::TempConfigDir;

namespace {

// A cruiser game with nothing released, played by `skill` from dice of `seed`.
struct HumanGame : StartedGame {
  AutoplayState s;
  HumanGame(Skill skill, uint64_t seed, int32_t gameType = 2) { Restart(skill, seed, gameType); }

  // A new game on the same start-up, and a player who has not yet seen it.
  void Restart(Skill skill, uint64_t seed, int32_t gameType = 2) {
    StartLevel(gameType, 1);
    g->play.SpawnQueue.fill(0);
    g->play.SpeedFactor = 1;
    g->frame.Fps = 50;  // a frame is 20 ms of the player's time
    s = AutoplayState{};
    s.Playing = true;
    s.Level = skill;
    s.Human.Dice.Seed(HumanDiceSeed(seed));
  }

  // One frame of the player's decisions, acted on as the game would.
  AutoplayIntent Decide() {
    const AutoplayIntent in = DecideAutoplay(*g, s);
    std::array<ScriptEvent, kMaxAutoplayEvents> events;
    const int32_t n = AutoplayEvents(*g, in, events);
    for (int32_t i = 0; i < n; ++i) ApplyInputEvent(*app, events[static_cast<size_t>(i)]);
    return in;
  }

  // One whole frame: the player's decisions, then the game's frame, 20 ms later.
  AutoplayIntent Play() {
    const AutoplayIntent in = Decide();
    RunFrame(*app);
    platform.AdvanceClock(20000);
    return in;
  }

  int32_t FighterAt(float screenX, float y) {
    const float left = static_cast<float>(g->renderer.CameraLeft);
    CreateUnit(*g, TPoint2f{left + screenX, y}, TPoint2f{0, 0}, 0, static_cast<uint8_t>(kFirstFighter), -3);
    return g->world.Units.Order(g->world.Units.Count());
  }
};

// Seconds from a fighter's showing until the player's eyes are on it.
float SecondsToNotice(HumanGame& game, Skill skill, uint64_t seed) {
  game.Restart(skill, seed);
  game.Decide();  // the hand takes the mouse
  const int32_t slot = game.FighterAt(600, 200);
  for (int32_t frame = 0; frame < 200; ++frame) {
    game.Decide();
    if (game.s.Human.Attended == slot) return frame * 0.02f;
  }
  return 10;
}

}  // namespace

TEST(AutoplaySkill, TheOptionNamesASkillAndNeedsTheComputerPlayer) {
  const std::pair<const char*, Skill> names[] = {{"novice", Skill::Novice},   {"casual", Skill::Casual},
                                                 {"skilled", Skill::Skilled}, {"expert", Skill::Expert},
                                                 {"perfect", Skill::Perfect}};
  for (const auto& [name, skill] : names) {
    Options o;
    std::string err;
    ASSERT_EQ(Parse({"--autoplay", "--autoplay-skill", name, "--autoplay-levels", "2"}, o, err), ParseResult::Run)
        << err;
    EXPECT_EQ(o.AutoplaySkill, skill);
    EXPECT_EQ(o.AutoplayLevels, 2);
    EXPECT_EQ(SkillName(skill), name);
  }
  Options o;
  std::string err;
  EXPECT_EQ(Parse({"--autoplay"}, o, err), ParseResult::Run);
  EXPECT_EQ(o.AutoplaySkill, Skill::Perfect);
  for (auto bad : std::vector<std::vector<const char*>>{{"--autoplay", "--autoplay-skill", "master"},
                                                        {"--autoplay", "--autoplay-skill"},
                                                        {"--autoplay-skill", "casual"},
                                                        {"--autoplay", "--autoplay-levels", "0"},
                                                        {"--autoplay-levels", "3"}}) {
    Options b;
    EXPECT_EQ(Parse(bad, b, err), ParseResult::Error) << bad[0] << " " << bad[1];
  }
}

// A new aircraft is noticed a reaction time after it shows, around the
// skill's mean; the better the player, the sooner.
TEST(AutoplaySkill, ANewTargetIsNoticedAfterAReactionTime) {
  HumanGame game(Skill::Casual, 1);
  float previousMean = 1;
  for (const Skill skill : {Skill::Novice, Skill::Casual, Skill::Skilled, Skill::Expert}) {
    SCOPED_TRACE(SkillName(skill));
    float sum = 0, shortest = 10;
    constexpr int32_t kTries = 40;
    for (uint64_t seed = 1; seed <= kTries; ++seed) {
      const float t = SecondsToNotice(game, skill, seed);
      sum += t;
      shortest = std::min(shortest, t);
    }
    const float mean = sum / kTries;
    EXPECT_NEAR(mean, LimitsOf(skill).ReactionMean, 0.3f * LimitsOf(skill).ReactionMean);
    EXPECT_GT(shortest, 0.08f);  // nobody reacts within a frame or two
    EXPECT_LT(mean, previousMean);
    previousMean = mean;
  }
  // The perfect player aims at it in the frame it shows.
  game.Restart(Skill::Perfect, 1);
  game.FighterAt(600, 200);
  EXPECT_EQ(game.Decide().PointerX, 600);
}

// The hand takes the time Fitts's law gives for the distance and the
// target's width, and its strokes stop around the aim, scattered more the
// farther they go.
TEST(AutoplaySkill, ThePointerMovesAsAHandDoes) {
  const HumanLimits& limits = LimitsOf(Skill::Casual);
  HumanState h;
  h.Dice.Seed(3);
  constexpr float kWidth = 40;
  float previousSpread = 0;
  for (const float distance : {80.0f, 240.0f, 640.0f}) {
    SCOPED_TRACE(distance);
    double sumAlong = 0, sumSquares = 0;
    constexpr int32_t kStrokes = 400;
    for (int32_t i = 0; i < kStrokes; ++i) {
      h.Mouse = Hand{};
      h.Mouse.X = 80;
      h.Mouse.Y = 300;
      StartStroke(h, limits, 80 + distance, 300, 0, 0, kWidth);
      EXPECT_FLOAT_EQ(h.Mouse.Duration, limits.FittsIntercept + limits.FittsSlope * std::log2(distance / kWidth + 1));
      // The pointer goes there over the stroke's time, never at once, and rests at its end.
      MoveHand(h.Mouse, h.Mouse.Duration / 4);
      EXPECT_GT(h.Mouse.X, 80);
      EXPECT_LT(h.Mouse.X, 80 + distance / 2);
      MoveHand(h.Mouse, h.Mouse.Duration);
      EXPECT_TRUE(HandAtRest(h.Mouse));
      EXPECT_EQ(h.Mouse.X, h.Mouse.ToX);
      const double along = h.Mouse.X - (80 + distance);
      sumAlong += along;
      sumSquares += along * along;
    }
    const double mean = sumAlong / kStrokes;
    const double spread = std::sqrt(sumSquares / kStrokes - mean * mean);
    EXPECT_NEAR(mean, limits.Overshoot * distance, 0.25 * spread + 1);  // past the aim on average
    EXPECT_GT(spread, previousSpread);
    previousSpread = static_cast<float>(spread);
  }
  // A target already under the pointer gets no stroke: the hand waits and looks again.
  h.Mouse = Hand{};
  StartStroke(h, limits, h.Mouse.X + 3, h.Mouse.Y, 0, 0, kWidth);
  EXPECT_EQ(h.Mouse.ToX, h.Mouse.X);
  EXPECT_FLOAT_EQ(h.Mouse.Duration, limits.FittsIntercept);
}

// A human player's chances come from its own dice: the game's generator is
// left as a person's game would leave it.
TEST(AutoplaySkill, TheGamesGeneratorIsNotDrawnFrom) {
  HumanGame game(Skill::Novice, 5);
  for (int32_t i = 0; i < 6; ++i) game.FighterAt(100 + 100.0f * i, 150 + 20.0f * i);
  Rng untouched = game.g->rng;
  for (int32_t frame = 0; frame < 300; ++frame) game.Decide();
  EXPECT_EQ(untouched.Next(), game.g->rng.Next());
  EXPECT_EQ(untouched.Next(), game.g->rng.Next());
}

// The same seed and skill play the same game; another seed another one.
TEST(AutoplaySkill, TheSameSeedAndSkillPlayAlike) {
  auto play = [](Skill skill, uint64_t seed) {
    TempConfigDir config;
    HeadlessPlatform platform;
    auto app = std::make_unique<App>(platform);
    Options o;
    o.Autoplay = true;
    o.AutoplaySkill = skill;
    o.GameType = 3;
    o.Difficulty = 1;
    o.Level = 9;
    o.Frames = 600;
    o.SeedGiven = true;
    o.Seed = seed;
    InputScript none;
    EXPECT_EQ(RunGame(*app, o, none), 0);
    return StateHash(app->game);
  };
  const uint64_t casual = play(Skill::Casual, 4);
  EXPECT_EQ(play(Skill::Casual, 4), casual);
  EXPECT_NE(play(Skill::Expert, 4), casual);
  EXPECT_NE(play(Skill::Casual, 5), casual);
}

// Keys go down and up at a person's pace, never in two frames running.
TEST(AutoplaySkill, TheKeysChangeAtAHumanPace) {
  HumanGame game(Skill::Expert, 2, 3);
  const TUnit& craft = game.g->world.Units[0];
  int32_t held = 0, lastChange = -100, changes = 0;
  for (int32_t frame = 0; frame < 1500; ++frame) {
    if (frame % 150 == 0)  // a bomb falls near the boat now and then, to be sailed away from
      CreateUnit(*game.g, TPoint2f{craft.X + (frame % 300 ? 30.0f : -30.0f), 300}, TPoint2f{0, 3}, 0,
                 static_cast<uint8_t>(kFirstBomb), 0);
    const int32_t steer = game.Play().Steer;
    if (steer != held) {
      EXPECT_GE(frame - lastChange, 2) << frame;
      lastChange = frame;
      held = steer;
      ++changes;
    }
  }
  EXPECT_GT(changes, 4);  // it does steer
}

// The command line's computer run ends when the levels it was given have ended.
TEST(AutoplaySkill, TheRunEndsAfterItsLevels) {
  TempConfigDir config;
  HeadlessPlatform platform;
  auto app = std::make_unique<App>(platform);
  Options o;
  o.Autoplay = true;
  o.AutoplayLevels = 1;
  o.GameType = 1;
  o.Difficulty = 0;
  o.Level = 1;
  o.Frames = 20000;
  o.SeedGiven = true;
  o.Seed = 3;
  InputScript none;
  ASSERT_EQ(RunGame(*app, o, none), 0);
  EXPECT_EQ(app->shell.Record.ResultCount, 1);
  EXPECT_LT(app->shell.Record.Frames, 20000);
}
