#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "persist/settings_io.h"
#include "persist/speed_probe.h"
#include "persist_test_support.h"

using namespace kelvarn;
using kelvarn::testing::SteppingClockPlatform;

TEST(PersistSpeed, LevelFromMHz) {
  const std::pair<double, int32_t> cases[] = {
      {0, 0},    {99, 0},   {224, 0},  {226, 1},  {350, 1},  {600, 2}, {850, 3},
      {974, 3},  {976, 4},  {1100, 4}, {5000, 4}, {-1e9, 0}, {1e300, 4},
      {std::numeric_limits<double>::quiet_NaN(), 0}, {std::numeric_limits<double>::infinity(), 0},
  };
  for (const auto& [mhz, level] : cases) EXPECT_EQ(GraphicLevelFromMHz(mhz), level) << mhz;
  // Ties go to the even level: (475 - 100) * 0.004 = 1.5.
  EXPECT_EQ(GraphicLevelFromMHz(475), 2);
}

TEST(PersistSpeed, CyclesCountedOverTheRealElapsedTime) {
  // The clock moves 1 ms per reading, so the wait of 0.1 s takes 100 readings.
  const std::pair<uint64_t, int32_t> cases[] = {
      {5'000'000, 0}, {35'000'000, 1}, {60'000'000, 2}, {85'000'000, 3}, {500'000'000, 4}};
  for (const auto& [cycles, level] : cases) {
    SteppingClockPlatform platform(1000);
    int reads = 0;
    const auto counter = [&reads, cycles = cycles] { return reads++ == 0 ? uint64_t{1000} : 1000 + cycles; };
    const double mhz = MeasureCpuMHz(platform, 0.1, counter);
    EXPECT_DOUBLE_EQ(mhz, cycles / 0.1 * 1e-6);
    EXPECT_EQ(GraphicLevelFromMHz(mhz), level);
    EXPECT_EQ(reads, 2);
  }
}

TEST(PersistSpeed, ReadingCapEndsTheWaitButNotTheMeasure) {
  // A clock that moves 1 microsecond per reading hits the reading cap long
  // before 10 s; the speed is still cycles over the time that really passed.
  SteppingClockPlatform platform(1);
  int reads = 0;
  const auto counter = [&reads] { return reads++ == 0 ? uint64_t{0} : uint64_t{1'200'000'000}; };
  const double mhz = MeasureCpuMHz(platform, 10.0, counter);
  const double elapsed = static_cast<double>(kSpeedProbeMaxReads) * 1e-6;
  EXPECT_NEAR(mhz, 1200.0 / elapsed, 1e-6);
  EXPECT_EQ(GraphicLevelFromMHz(mhz), 2);
}

TEST(PersistSpeed, PortableEstimateCountsAdditions) {
  SteppingClockPlatform platform(1000);
  const double mhz = MeasureCpuMHz(platform, 0.1, {});
  EXPECT_DOUBLE_EQ(mhz, 100.0 * kSpeedProbeOpsPerRead / 0.1 * 1e-6);
}

TEST(PersistSpeed, NoClockMeansLevelZero) {
  struct NoFrequency : HeadlessPlatform {
    uint64_t ClockFrequency() const override { return 0; }
  } noFrequency;
  EXPECT_EQ(MeasureCpuMHz(noFrequency, 0.1, ReadCpuCounter), 0);

  HeadlessPlatform stopped;  // a fake clock that never moves: the cap ends the wait
  EXPECT_EQ(MeasureCpuMHz(stopped, 0.1, ReadCpuCounter), 0);

  SteppingClockPlatform platform(1000);  // a counter that went backwards
  int reads = 0;
  const auto backwards = [&reads] { return reads++ == 0 ? uint64_t{500} : uint64_t{100}; };
  EXPECT_EQ(MeasureCpuMHz(platform, 0.1, backwards), 0);
}

TEST(PersistSpeed, MeasuredLevelIsInRange) {
  SteppingClockPlatform platform(1000);
  const auto level = MeasureGraphicLevel(platform);
  ASSERT_TRUE(level.has_value());
  EXPECT_GE(*level, 0);
  EXPECT_LE(*level, 4);
}

TEST(PersistSpeed, AStoppedClockMeasuresNothingAndNothingIsStored) {
  HeadlessPlatform fake;  // its clock only moves between frames
  EXPECT_FALSE(MeasureGraphicLevel(fake).has_value());
  kelvarn::testing::TempConfigDir dir;
  auto g = std::make_unique<Game>(fake);
  UpdateP(g->settings, g->scores, g->rng, g->platform, g->frame.GameOver);
  EXPECT_EQ(g->settings.GraphicLevel, kUnmeasuredGraphicLevel);
  SettingsKey key;
  ASSERT_TRUE(key.Open());
  EXPECT_EQ(key.Read("Graphic"), nullptr);
}
