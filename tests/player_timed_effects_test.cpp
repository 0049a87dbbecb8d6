/*
 * Checks StartTimedEffect and TimedEffectsPass for each of the player's timed effects: their
 * durations, pausing, the sparks, foam, aircraft, strikes, missiles and beams they release, slow
 * motion's hold on FrameFactor, the bonus icon and the music's volume. The fixture builds a mode-2
 * craft, and Run calls the pass frame by frame at the full step of 0.04 s. Durations come from
 * TimedEffectDurations, which PlayerTest copies into each effect. Outcomes are read back from each
 * effect's Active, Elapsed and Charges, from the world's pools and from the sound log.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "audio/music.h"
#include "audio_fixtures.h"
#include "player_test_support.h"
#include "sim/game_passes.h"
#include "sim/player/timed_effects.h"

using namespace kelvarn;

namespace {

class TimedEffects : public kelvarn::testing::PlayerTest {
 protected:
  // Every test starts from a mode-2 craft at (400, 500).
  TimedEffects() { Craft(2); }

  // Frames of the pass, each at the full time step of a frame of 25 per second.
  void Run(int frames) {
    for (int i = 0; i < frames; ++i) {
      // Reset each frame because slow motion makes the pass lower FrameFactor, which would
      // otherwise shorten every later frame.
      g().frame.FrameFactor = 1;
      TimedEffectsPass(g());
    }
  }
  const TTimedEffect& Effect(int32_t i) const { return game_->player.TimedEffects[static_cast<size_t>(i)]; }

  // Counts slots 1 up to Count, so the craft in slot 0 is never included.
  int32_t LiveUnits(uint8_t kind, uint8_t friendly) const {
    int32_t n = 0;
    for (int32_t p = 1; p <= game_->world.Units.Count(); ++p) {
      const TUnit& u = game_->world.Units.At(p);
      n += u.Kind == kind && u.Friendly == friendly;
    }
    return n;
  }
};

TEST_F(TimedEffects, EachEndsWhenItsTimeIsUp) {
  for (int32_t i = 0; i < kTimedEffectCount; ++i) {
    StartTimedEffect(g(), i);
    // At 0.04 s a frame, a duration of 10 s would give 250 frames: active after 249, over after
    // 251.
    const auto frames = static_cast<int>(std::lround(TimedEffectDurations[static_cast<size_t>(i)] / 0.04f));
    Run(frames - 1);
    EXPECT_TRUE(Effect(i).Active) << i;
    Run(2);
    EXPECT_FALSE(Effect(i).Active) << i;
  }
}

TEST_F(TimedEffects, NothingAdvancesWhilePausedAndFirstFramesWait) {
  // Paused with FrameFactor 0, fifty passes must leave Elapsed at 0 and add nothing to any pool.
  g().frame.Paused = true;
  for (int32_t i : {kEffectEnginesJammed, kEffectElectricField, kEffectFriendlyFighters}) StartTimedEffect(g(), i);
  for (int i = 0; i < 50; ++i) {
    g().frame.FrameFactor = 0;
    TimedEffectsPass(g());
  }
  EXPECT_EQ(Effect(kEffectEnginesJammed).Elapsed, 0);
  EXPECT_EQ(g().world.Blasts.Count(), 0);
  EXPECT_EQ(g().world.Foams.Count(), 0);
  EXPECT_EQ(g().world.Units.Count(), 0);
  g().frame.Paused = false;
  // A single unpaused frame brings the jam's spark, the field's foam and the four friendly
  // fighters at once.
  Run(1);
  EXPECT_GE(g().world.Blasts.Count(), 1);
  EXPECT_GE(g().world.Foams.Count(), 1);
  EXPECT_EQ(g().world.Units.Count(), 4);
}

TEST_F(TimedEffects, JammedEnginesSparkAndStopTheThrust) {
  StartTimedEffect(g(), kEffectEnginesJammed);
  craft().Thrust = 4;
  Run(1);
  ASSERT_EQ(g().world.Blasts.Count(), 1);
  const TBlast& spark = g().world.Blasts.At(1);
  EXPECT_EQ(spark.Owner, 0);
  EXPECT_EQ(spark.Sprite, 7);
  // Thrust is zeroed on every frame of the jam, not only the first, as the second Run shows.
  EXPECT_EQ(craft().Thrust, 0);
  craft().Thrust = 4;
  Run(1);
  EXPECT_EQ(craft().Thrust, 0);
}

TEST_F(TimedEffects, ElectricFieldCracklesRoundTheCraft) {
  const int64_t start = SoundCount();
  StartTimedEffect(g(), kEffectElectricField);
  Run(1);
  ASSERT_EQ(g().world.Foams.Count(), 1);
  const TFoam& foam = g().world.Foams.At(1);
  EXPECT_EQ(foam.Kind, kBlastElectric);
  EXPECT_LE(std::fabs(foam.X - craft().X), 300);
  EXPECT_EQ(SoundsNamed(start, "Electro2"), 1);
  // Over 300 more frames, more than five crackles must have appeared.
  Run(300);
  EXPECT_GT(g().world.Foams.Count(), 5) << "one in fifteen frames";
}

TEST_F(TimedEffects, SlowMotionEasesInHoldsAndEasesOut) {
  StartTimedEffect(g(), kEffectSlowMotion, false);
  struct Step {
    int frames;
    float factor;
  };
  // Elapsed 0.04: (2 - 0.02) / 2; 10: half; 24: (2 - 0.5) / 2.
  for (const Step s : {Step{1, 0.99f}, Step{249, 0.5f}, Step{350, 0.75f}}) {
    Run(s.frames);
    EXPECT_NEAR(g().frame.FrameFactor, s.factor, 1e-3) << s.frames;
  }
}

TEST_F(TimedEffects, SecondSlowMotionProlongsWithoutEasingInAgain) {
  StartTimedEffect(g(), kEffectSlowMotion, false);
  Run(125);  // 5 seconds
  // Restarting after 5 s sets Elapsed to 2, which keeps the factor at its held 0.5 rather than
  // easing in from 1.
  StartTimedEffect(g(), kEffectSlowMotion, false);
  EXPECT_FLOAT_EQ(Effect(kEffectSlowMotion).Elapsed, 2);
  Run(1);
  EXPECT_NEAR(g().frame.FrameFactor, 0.5f, 1e-6);

  TTimedEffect& young = game_->player.TimedEffects[kEffectSlowMotion];
  // Elapsed 1 stands for an effect still easing in, which a restart must leave alone.
  young.Elapsed = 1;
  StartTimedEffect(g(), kEffectSlowMotion, false);
  EXPECT_FLOAT_EQ(young.Elapsed, 1) << "still easing in: left as it is";
}

TEST_F(TimedEffects, FriendsArriveFromBothSidesOnTheFirstFrame) {
  struct Case {
    int32_t effect;
    uint8_t kind;
  };
  for (const Case c : {Case{kEffectFriendlyFighters, 22}, Case{kEffectFriendlyHelicopters, 2}}) {
    g().world.Units.Clear();
    // A camera near the 3200 wrap: the expected spots are 100 left of 3150 and 900 right of it
    // wrapped, 4050 - 3200 = 850.
    g().renderer.CameraLeft = 3150;
    StartTimedEffect(g(), c.effect);
    Run(20);
    EXPECT_EQ(LiveUnits(c.kind, 1), 4) << c.effect;
    for (int32_t p = 1; p <= g().world.Units.Count(); ++p) {
      const TUnit& u = g().world.Units.At(p);
      EXPECT_TRUE(u.X == 3050 || u.X == 850) << u.X;
      EXPECT_GE(u.Y, 50);
      EXPECT_LT(u.Y, 400);
    }
  }
}

TEST_F(TimedEffects, SkyStrikesHitTheNearestEnemyAircraftFourTimes) {
  // Five enemy units of kind 20 in a row at x 300 to 700, all at height 200.
  for (int32_t i = 0; i < 5; ++i) Place(20, 300 + 100.0f * i, 200);
  const int64_t start = SoundCount();
  StartTimedEffect(g(), kEffectSkyStrikes);
  Run(24);
  EXPECT_EQ(Effect(kEffectSkyStrikes).Charges, 4) << "the first strike comes after a second";
  Run(3);
  EXPECT_EQ(Effect(kEffectSkyStrikes).Charges, 3);
  EXPECT_EQ(BlastsOfKind(kBlastMissileTrailSmall), 100) << "a column of Round(200 / 2) blasts";
  Run(250);
  int32_t struck = 0;
  // A Health of -100 marks a struck unit; one of the five is spared, as there are four charges.
  for (int32_t p = 1; p <= 5; ++p) struck += g().world.Units.At(p).Health == -100;
  EXPECT_EQ(struck, 4);
  EXPECT_EQ(SoundsNamed(start, "Plazma3"), 4);
  EXPECT_EQ(Effect(kEffectSkyStrikes).Charges, 0);
}

TEST_F(TimedEffects, StrikesWithoutATargetAreSpent) {
  StartTimedEffect(g(), kEffectSkyStrikes);
  StartTimedEffect(g(), kEffectSeaMissiles);
  // 230 frames is 9.2 s; with nothing to aim at, both charge counts must still run down without
  // releasing anything.
  Run(230);
  EXPECT_EQ(Effect(kEffectSkyStrikes).Charges, 0);
  EXPECT_EQ(Effect(kEffectSeaMissiles).Charges, 0);
  EXPECT_EQ(g().world.Units.Count(), 0);
  EXPECT_EQ(g().world.Blasts.Count(), 0);
}

TEST_F(TimedEffects, DischargesPickOffOrdnanceWithinReach) {
  craft().Y = 500;
  TUnit& near = Place(118, 500, 300);  // a mine about 200 from the discharge point
  // far sits 460 straight above (435, 476), the point the beam's length is measured from.
  TUnit& far = Place(147, 400, 500 - 24 - 460);
  far.X = 435;
  const int64_t start = SoundCount();
  StartTimedEffect(g(), kEffectDischarges);
  Run(4);
  EXPECT_EQ(near.Health, 10);
  // The mine is untouched after four frames and hit on the fifth.
  Run(1);  // five time units
  EXPECT_EQ(near.Health, -50);
  const double d = std::hypot(500 - 435.0, 300 - 476.0);
  // One beam blast per pixel: hypot(65, 176) ≈ 187.6 rounds to 188.
  EXPECT_EQ(BlastsOfKind(kBlastBeam), std::lround(d));
  EXPECT_EQ(SoundsNamed(start, "Plazma5"), 1);
  Run(50);
  EXPECT_EQ(far.Health, 10) << "460 away: out of reach";
}

TEST_F(TimedEffects, MissilesRiseFromTheSeaAtTheNearestEnemy) {
  TUnit& enemy = Place(20, 500, 150);
  (void)enemy;
  StartTimedEffect(g(), kEffectSeaMissiles);
  Run(226);  // 9 seconds and a little
  // Eight friendly units of kind 149, each aimed at the enemy in slot 1.
  EXPECT_EQ(LiveUnits(149, 1), 8);
  for (int32_t p = 2; p <= g().world.Units.Count(); ++p) {
    const TUnit& m = g().world.Units.At(p);
    EXPECT_EQ(m.Target, 1);
    // They start 10 above the calm surface at 513, at 503.
    EXPECT_FLOAT_EQ(m.Y, 521 - kCalmWater - 10);
    EXPECT_NEAR(std::hypot(m.VX, m.VY), 4, 1e-4);
  }
}

TEST_F(TimedEffects, MarkingEffectsOnlyCountTheirTime) {
  for (int32_t i : {kEffectHeavyShells, kEffectMissileJamming, kEffectMissileCapture, kEffectDirectSteering}) {
    StartTimedEffect(g(), i);
    Run(10);
    // 10 frames × 0.04 s = 0.4 s, and nothing is released.
    EXPECT_NEAR(Effect(i).Elapsed, 0.4f, 1e-5);
  }
  EXPECT_EQ(g().world.Blasts.Count() + g().world.Foams.Count() + g().world.Units.Count(), 0);
}

TEST_F(TimedEffects, OnlyTheHighestRunningEffectsIconShows) {
  // An icon sheet whose every cell has its own colour.
  Surface& sheet = g().assets.PictureSurfaces[kSlotSBonus];
  // Six columns by nine rows of 48 × 38 cells; each cell's colour is (10 + col, row, 1), so a
  // sampled pixel names its cell.
  sheet.Create(6 * 48, 9 * 38, 32);
  for (int32_t row = 1; row <= 9; ++row)
    for (int32_t col = 0; col < 6; ++col)
      for (int32_t y = 0; y < 38; ++y)
        for (int32_t x = 0; x < 48; ++x)
          sheet.SetPixel(col * 48 + x, (row - 1) * 38 + y, sheet.MapRGB(static_cast<uint8_t>(10 + col), static_cast<uint8_t>(row), 1));
  g().assets.FrameSurface.Create(800, 600, 32);
  StartTimedEffect(g(), kEffectHeavyShells);   // icon (1, 8)
  StartTimedEffect(g(), kEffectDischarges);    // icon (1, 7)
  Run(1);
  // Sampled 20 pixels inside the icon at (343, 547): the discharges' cell, row 7, wins over the
  // heavy shells' row 8.
  EXPECT_EQ(g().assets.FrameSurface.PixelAt(343 + 20, 547 + 20), sheet.MapRGB(11, 7, 1));

  // With GameMode 0 the same icon is expected at x 227.
  g().settings.GameMode = 0;
  Run(1);
  EXPECT_EQ(g().assets.FrameSurface.PixelAt(227 + 20, 547 + 20), sheet.MapRGB(11, 7, 1));
}

TEST(TimedEffectsMusic, SlowMotionLowersTheMusicUntilItEnds) {
  audio_test::AudioRig rig;
  // Two short encoded tracks, so that StartAudio can get the music ready.
  audio_test::WriteArchive(rig.Path("m2data.dat"), {{"1", audio_test::EncodeOgg(44100, 2, 4410, 441)},
                                                    {"2", audio_test::EncodeOgg(44100, 2, 4410, 882)}});
  Game& g = rig.g();
  g.settings.MusicVolume = 273;
  g.settings.MusicOn = true;
  StartAudio(g.audio, g.platform, g.settings.MusicVolume);
  ASSERT_TRUE(g.audio.MusicReady);
  for (size_t i = 0; i < g.player.TimedEffects.size(); ++i) g.player.TimedEffects[i].Duration = TimedEffectDurations[i];

  StartTimedEffect(g, kEffectSlowMotion);
  // A start with the default arguments drops StreamVolume to 20, and it must stay there every
  // frame the effect is active.
  EXPECT_EQ(g.audio.StreamVolume, 20);
  // Capped at 640 frames so an effect that never ends still stops the loop.
  for (int i = 0; i < 640 && g.player.TimedEffects[kEffectSlowMotion].Active; ++i) {
    g.frame.FrameFactor = 1;
    TimedEffectsPass(g);
    if (g.player.TimedEffects[kEffectSlowMotion].Active) {
      EXPECT_EQ(g.audio.StreamVolume, 20);
    }
  }
  EXPECT_FALSE(g.player.TimedEffects[kEffectSlowMotion].Active);
  EXPECT_EQ(g.audio.StreamVolume, 100);

  StartTimedEffect(g, kEffectSlowMotion, false);  // collected by the battery's guns: the music stays
  EXPECT_EQ(g.audio.StreamVolume, 100);
}

}  // namespace
