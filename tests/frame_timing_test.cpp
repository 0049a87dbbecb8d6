/*
 * Checks MeasureFrame against the headless platform's clock, and FrameTimes on its own. A test
 * moves the clock forward, measures, and reads Fps and FrameFactor. At normal speed FrameFactor is
 * 25 divided by Fps, so 50 fps gives 0.5. Game over slows the factor, pause stops it, and a zero
 * counter frequency makes readings count as milliseconds.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "app/frame_loop.h"
#include "app/frame_times.h"
#include "platform/headless/headless_platform.h"

using namespace kelvarn;

TEST(FrameTiming, FirstFrameIsFlooredAndPauseStops) {
  HeadlessPlatform platform;
  auto app = std::make_unique<App>(platform);
  Game* g = &app->game;
  StartUp(*app, 1);
  // Five seconds pass before the first measurement, yet Fps reads 10 and the factor 2.5 (25 / 10),
  // not the values five seconds would give.
  platform.AdvanceClock(HeadlessPlatform::kFrequency * 5);  // a long first frame
  MeasureFrame(*app);
  EXPECT_FLOAT_EQ(g->frame.Fps, 10);
  EXPECT_FLOAT_EQ(g->frame.FrameFactor, 2.5f);
  // No time passes between these two readings, and it measures as 80 fps.
  MeasureFrame(*app);  // same reading twice
  EXPECT_FLOAT_EQ(g->frame.Fps, 80);
  platform.AdvanceClock(HeadlessPlatform::kFrequency / 50);
  MeasureFrame(*app);
  EXPECT_FLOAT_EQ(g->frame.Fps, 50);
  EXPECT_FLOAT_EQ(g->frame.FrameFactor, 0.5f);
  g->frame.GameOver = true;
  platform.AdvanceClock(HeadlessPlatform::kFrequency / 50);
  MeasureFrame(*app);
  // At game over the same 50 fps gives 0.1, a fifth of the 0.5 measured above.
  EXPECT_FLOAT_EQ(g->frame.FrameFactor, 0.1f);
  g->frame.Paused = true;
  platform.AdvanceClock(HeadlessPlatform::kFrequency / 50);
  MeasureFrame(*app);
  EXPECT_EQ(g->frame.FrameFactor, 0.0f);
}

TEST(FrameTiming, MillisecondClockWhenThereIsNoCounter) {
  HeadlessPlatform platform;
  auto app = std::make_unique<App>(platform);
  Game* g = &app->game;
  StartUp(*app, 1);
  // Clearing LastTick too makes the 25 ms advance the whole elapsed time: 1000 / 25 gives 40 fps
  // and a factor of 25 / 40.
  app->shell.PerfFrequency = 0;  // readings are then milliseconds
  app->shell.LastTick = 0;
  platform.AdvanceClock(25);
  MeasureFrame(*app);
  EXPECT_FLOAT_EQ(g->frame.Fps, 40);
  EXPECT_FLOAT_EQ(g->frame.FrameFactor, 25.0f / 40);
}

// Percentiles by the nearest rank, to 10 microseconds; the longest frame exact.
TEST(FrameTiming, FrameTimePercentiles) {
  auto times = std::make_unique<FrameTimes>();
  EXPECT_EQ(times->Percentile(0.5), 0);
  // Frame times of 0.1 to 10 ms in steps of 0.1, so the 50th of the 100 is 5 ms.
  for (int i = 1; i <= 100; ++i) times->Add(i * 0.1);  // 0.1 .. 10 ms
  EXPECT_EQ(times->Frames, 100);
  EXPECT_NEAR(times->Percentile(0.5), 5.0, 0.011);
  EXPECT_NEAR(times->Percentile(0.99), 9.9, 0.011);
  EXPECT_NEAR(times->Percentile(1.0), 10.0, 1e-9);
  EXPECT_DOUBLE_EQ(times->MaxMs, 10.0);
  EXPECT_DOUBLE_EQ(times->LastMs, 10.0);
  // Longer than the histogram reaches, negative or not a number: counted, kept in range.
  times->Add(250);
  times->Add(-1);
  times->Add(std::nan(""));
  EXPECT_EQ(times->Frames, 103);
  EXPECT_DOUBLE_EQ(times->MaxMs, 250.0);
  EXPECT_DOUBLE_EQ(times->Percentile(1.0), 250.0);
  // The negative and the not-a-number time now make the lowest percentile read 0.01 ms, the first
  // 10 microsecond step.
  EXPECT_NEAR(times->Percentile(0.01), 0.01, 1e-9);
}
