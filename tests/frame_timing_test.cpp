#include <gtest/gtest.h>

#include <memory>

#include "app/frame_loop.h"
#include "platform/headless/headless_platform.h"

using namespace kelvarn;

TEST(FrameTiming, FirstFrameIsFlooredAndPauseStops) {
  HeadlessPlatform platform;
  auto app = std::make_unique<App>(platform);
  Game* g = &app->game;
  StartUp(*app, 1);
  platform.AdvanceClock(HeadlessPlatform::kFrequency * 5);  // a long first frame
  MeasureFrame(*app);
  EXPECT_FLOAT_EQ(g->frame.Fps, 10);
  EXPECT_FLOAT_EQ(g->frame.FrameFactor, 2.5f);
  MeasureFrame(*app);  // same reading twice
  EXPECT_FLOAT_EQ(g->frame.Fps, 80);
  platform.AdvanceClock(HeadlessPlatform::kFrequency / 50);
  MeasureFrame(*app);
  EXPECT_FLOAT_EQ(g->frame.Fps, 50);
  EXPECT_FLOAT_EQ(g->frame.FrameFactor, 0.5f);
  g->frame.GameOver = true;
  platform.AdvanceClock(HeadlessPlatform::kFrequency / 50);
  MeasureFrame(*app);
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
  app->shell.PerfFrequency = 0;  // readings are then milliseconds
  app->shell.LastTick = 0;
  platform.AdvanceClock(25);
  MeasureFrame(*app);
  EXPECT_FLOAT_EQ(g->frame.Fps, 40);
  EXPECT_FLOAT_EQ(g->frame.FrameFactor, 25.0f / 40);
}
