// A chance drawn every frame is the same per second of game time at any frame
// rate, and at 50 frames a second decides exactly as the draw it replaced.
#include <gtest/gtest.h>

#include <cstdint>

#include "base/rng.h"
#include "sim/chance_per_second.h"

using namespace kelvarn;

TEST(ChancePerSecond, AtFiftyFramesItDecidesAsOneIn) {
  for (int32_t n : {2, 20, 250}) {
    Rng a(n), b(n);
    FrameState frame;
    frame.Fps = 50;
    for (int i = 0; i < 200000; ++i) ASSERT_EQ(OneInAt50(a, frame, n), b.OneIn(n)) << "1 in " << n << ", draw " << i;
  }
}

TEST(ChancePerSecond, TheSameTimesASecondAtAnyRate) {
  constexpr int kSeconds = 4000;
  for (float fps : {50.0f, 60.0f, 144.0f}) {
    Rng rng(7);
    FrameState frame;
    frame.Fps = fps;
    int64_t hits = 0;
    for (int64_t f = 0; f < static_cast<int64_t>(fps) * kSeconds; ++f) hits += OneInAt50(rng, frame, 20);
    // 2.5 a second expected: 10000 in all, give or take 3 standard deviations (about 300).
    EXPECT_NEAR(static_cast<double>(hits), 2.5 * kSeconds, 300) << fps << " frames a second";
  }
}
