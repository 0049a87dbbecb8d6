#include <gtest/gtest.h>

#include <cmath>

#include "audio/levels.h"

using namespace kelvarn;

TEST(AudioLevels, GainFollowsHundredthsOfADecibelAndClamps) {
  struct Case {
    int32_t level;
    double gain;
  };
  const Case cases[] = {
      {0, 1.0},       {-2000, 0.1},   {-600, std::pow(10.0, -0.3)}, {-9999, std::pow(10.0, -9999 / 2000.0)},
      {-10000, 0.0},  {-25000, 0.0},  {1495, 1.0},                  {-1, std::pow(10.0, -1 / 2000.0)},
  };
  for (const Case& c : cases) EXPECT_NEAR(GainOfLevel(c.level), c.gain, 1e-6) << c.level;
}

TEST(AudioLevels, PanLowersTheFarChannelOnly) {
  struct Case {
    int32_t volume, pan;
    int32_t leftLevel, rightLevel;  // expected levels of each channel
  };
  const Case cases[] = {
      {0, 0, 0, 0},
      {-1000, 0, -1000, -1000},
      {0, 600, -600, 0},            // right: the left channel is lowered
      {0, -600, 0, -600},           // left: the right channel is lowered
      {-1000, 3200, -4200, -1000},
      {0, 10000, -10000, 0},        // fully right: left silent
      {0, -12800, 0, -10000},       // beyond the range: clamped to fully left
      {500, 12792, -10000, 0},      // a positive volume plays at full
      {-12000, 0, -10000, -10000},  // below silence
  };
  for (const Case& c : cases) {
    const StereoGain gain = PanGains(c.volume, c.pan);
    EXPECT_FLOAT_EQ(gain.Left, GainOfLevel(c.leftLevel)) << c.volume << " " << c.pan;
    EXPECT_FLOAT_EQ(gain.Right, GainOfLevel(c.rightLevel)) << c.volume << " " << c.pan;
  }
}

TEST(AudioLevels, PlaybackStepUsesTheSampleRateForFrequencyZero) {
  EXPECT_EQ(PlaybackStep(0, 44100), uint64_t{1} << 32);
  EXPECT_EQ(PlaybackStep(0, 22050), uint64_t{1} << 31);
  EXPECT_EQ(PlaybackStep(22050, 44100), uint64_t{1} << 31);
  EXPECT_EQ(PlaybackStep(10000, 22050), (uint64_t{10000} << 32) / 44100);
  EXPECT_EQ(PlaybackStep(5, 44100), PlaybackStep(kMinFrequency, 44100));
  EXPECT_EQ(PlaybackStep(900000, 44100), PlaybackStep(kMaxFrequency, 44100));
}
