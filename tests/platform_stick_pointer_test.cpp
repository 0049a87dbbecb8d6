/*
 * Checks StepStickPointer, which moves a pointer by the stick's deflection over a time step. It
 * ignores small deflections, builds up speed in StickPointer::Build while the stick is held far
 * over, and keeps the pointer on the 800 x 600 picture. It also checks StickAxis, which maps raw
 * 16-bit axis values onto -1 to 1. Steps records how far each 20 ms frame moves the pointer.
 */
#include <gtest/gtest.h>

#include "platform/stick_pointer.h"
#include "platform/window_place.h"

using namespace kelvarn;

namespace {

// Pixels moved right in each of `frames` 20 ms frames with the stick at `deflection`.
std::vector<float> Steps(float deflection, int frames) {
  StickPointer s;
  float x = 0, y = 300;
  std::vector<float> steps;
  for (int i = 0; i < frames; ++i) {
    const float before = x;
    StepStickPointer(s, deflection, 0, 0.02f, x, y);
    steps.push_back(x - before);
    // Wrapping back to 0 keeps the right edge's clamp from shortening the steps being measured.
    if (x > 700) x = 0;  // keep clear of the edge
  }
  return steps;
}

}  // namespace

TEST(StickPointer, DeadZoneThenFineThenFast) {
  // A deflection of 0.1 lies inside the dead zone, so the step stays 0.
  EXPECT_EQ(Steps(0.1f, 5).back(), 0) << "a stick resting off centre leaves the pointer";
  const float fine = Steps(0.4f, 40).back(), full = Steps(1.0f, 1).front();
  EXPECT_GT(fine, 0);
  EXPECT_LT(fine, full / 3) << "a small push aims finely";
  const std::vector<float> held = Steps(1.0f, 40);
  EXPECT_GT(held[5], held[0]) << "held far over, the pointer gathers speed";
  // After 40 frames at full deflection, a frame's step nears the top speed times 0.02 s.
  EXPECT_NEAR(held.back(), kStickTopSpeed * 0.02f, 0.5f);
  EXPECT_NEAR(held.front(), kStickStartSpeed * 0.02f, kStickTopSpeed * 0.02f * 0.1f);
}

TEST(StickPointer, SpeedBuiltUpFadesWhenTheStickEases) {
  StickPointer s;
  float x = 100, y = 300;
  for (int i = 0; i < 40; ++i) StepStickPointer(s, 1, 0, 0.02f, x, y);
  // Holding the stick fully over fills Build to 1; a half push drains it to 0; and releasing after
  // a single full frame leaves it at 0.
  EXPECT_EQ(s.Build, 1);
  for (int i = 0; i < 40; ++i) StepStickPointer(s, 0.5f, 0, 0.02f, x, y);
  EXPECT_EQ(s.Build, 0);
  StepStickPointer(s, 1, 0, 0.02f, x, y);
  StepStickPointer(s, 0, 0, 0.02f, x, y);
  EXPECT_EQ(s.Build, 0) << "let go, it starts slow again";
}

TEST(StickPointer, StaysOnThePictureAndMovesOnTheDiagonal) {
  struct Case {
    float sx, sy;
    float x, y;  // where a long push ends
  };
  // Each long push ends clamped at 0 or 799 across and at 0 or 599 down, including on the
  // diagonals.
  for (const Case c : {Case{1, 0, 799, 300}, Case{-1, 0, 0, 300}, Case{0, -1, 400, 0}, Case{0, 1, 400, 599},
                       Case{-1, -1, 0, 0}, Case{1, 1, 799, 599}}) {
    StickPointer s;
    float x = 400, y = 300;
    for (int i = 0; i < 200; ++i) StepStickPointer(s, c.sx, c.sy, 0.02f, x, y);
    EXPECT_EQ(static_cast<int>(x), c.x) << c.sx << "," << c.sy;
    EXPECT_EQ(static_cast<int>(y), c.y) << c.sx << "," << c.sy;
  }
  StickPointer s;
  float x = 400, y = 300;
  // Equal deflections on both axes must move the pointer equally on both axes.
  StepStickPointer(s, 0.7f, 0.7f, 0.02f, x, y);
  EXPECT_FLOAT_EQ(x - 400, y - 300);
  // The raw extremes -32768 and 32767 both map to exactly -1 and 1, although their sizes differ by
  // one.
  EXPECT_EQ(StickAxis(-32768), -1);
  EXPECT_EQ(StickAxis(32767), 1);
  EXPECT_EQ(StickAxis(0), 0);
}
