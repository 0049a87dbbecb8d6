/*
 * Pins the world's geometry helpers. Angles are measured from up, meaning negative y, and grow
 * clockwise on screen. The x axis wraps at 3200, with several variants that differ in range and in
 * how many widths they remove. The file also covers small record builders and the precomputed wrap
 * tables, which are indexed by negative and positive offsets and checked entry by entry against a
 * modular formula.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "world/world_math.h"
#include "world/wrap_tables.h"

using namespace kelvarn;

namespace {

constexpr float kPiF = 3.14159265f;

struct AngleCase {
  float X, Y, Expected;
};

// Down, (0,1), comes out as -pi rather than +pi, yet a vector a hair right of down gives just
// under +pi. The result therefore jumps sign at straight down.
TEST(WorldMath, VectorAngleHeadingsAndAxes) {
  const AngleCase cases[] = {
      {0, -1, 0},                    // up
      {1, 0, 1.5707964f},            // right
      {-1, 0, -1.5707964f},          // left
      {0, 0, -1.5707964f},           // the zero vector counts as left
      {0, 1, -kPiF},                 // straight down is -pi
      {-1, 1, -3 * kPiF / 4},        // down-left
      {1, 1, 3 * kPiF / 4},          // down-right
      {1, -1, kPiF / 4},             // up-right
      {-1, -1, -kPiF / 4},           // up-left
  };
  for (const auto& c : cases) EXPECT_FLOAT_EQ(VectorAngle({c.X, c.Y}), c.Expected) << c.X << "," << c.Y;
  const float nearlyDown = VectorAngle({0.001f, 1});
  EXPECT_LT(nearlyDown, kPiF);
  EXPECT_GT(nearlyDown, 3.14f);
}

TEST(WorldMath, PolarVectorPointsAlongVectorAngle) {
  const TPoint2f dirs[] = {{3, -4}, {-2, 5}, {7, 1}, {-1, -9}, {0, 2}};
  for (const auto& d : dirs) {
    // Feeding the vector's length and angle back through PolarVector must rebuild the vector to
    // within 1e-4, which fixes PolarVector to the same angle convention.
    const TPoint2f v = PolarVector(std::hypot(d.X, d.Y), VectorAngle(d));
    EXPECT_NEAR(v.X, d.X, 1e-4) << d.X << "," << d.Y;
    EXPECT_NEAR(v.Y, d.Y, 1e-4) << d.X << "," << d.Y;
  }
}

TEST(WorldMath, RotatePointTurnsClockwiseOnScreen) {
  // A positive angle turns up toward the right. Because y grows downward, that is clockwise on
  // screen.
  const TPoint2f up = RotatePoint(0, -10, kPiF / 2);  // up turns to the right
  EXPECT_NEAR(up.X, 10, 1e-5);
  EXPECT_NEAR(up.Y, 0, 1e-5);
  const TPoint2f p = RotatePoint(3, 4, 0);
  EXPECT_EQ(p.X, 3);
  EXPECT_EQ(p.Y, 4);
}

// The wrap threshold lies between 3.1415 and 3.1416 on both signs, and the turn removed is 6.283,
// not 2pi. Only one turn is removed, so 10 comes back as 3.717, which is still out of range.
TEST(WorldMath, WrapAngleRemovesOneTurnWithItsOwnConstants) {
  EXPECT_FLOAT_EQ(WrapAngle(3.1416f), 3.1416f - 6.283f);
  EXPECT_EQ(WrapAngle(3.1415f), 3.1415f);
  EXPECT_EQ(WrapAngle(-3.1415f), -3.1415f);
  EXPECT_FLOAT_EQ(WrapAngle(-3.1416f), -3.1416f + 6.283f);
  EXPECT_FLOAT_EQ(WrapAngle(10), 3.717f);  // one turn only
}

// The result range is half-open, [-1600, 1600). 1600 maps to -1600 and -1601 maps to 1599, and a
// gap of 3199 counts as -1.
TEST(WorldMath, WrapDeltaXKeepsDifferencesInHalfAWorld) {
  EXPECT_EQ(WrapDeltaX(1599), 1599);
  EXPECT_EQ(WrapDeltaX(1600), -1600);
  EXPECT_EQ(WrapDeltaX(-1600), -1600);
  EXPECT_EQ(WrapDeltaX(-1601), 1599);
  EXPECT_EQ(WrapDeltaX(0.5f), 0.5f);
  EXPECT_EQ(WrapDeltaX(3199), -1);
}

// Only a single 3200 is added or removed, so 6500 comes back as 3300.
TEST(WorldMath, WrapXRemovesOneWorldWidth) {
  EXPECT_EQ(WrapX(3200), 0);
  EXPECT_EQ(WrapX(-0.5f), 3199.5f);
  EXPECT_EQ(WrapX(6500), 3300);  // out of range; callers never pass it
  EXPECT_EQ(WrapX(1234.5f), 1234.5f);
  EXPECT_EQ(WrapX(0), 0);
}

TEST(WorldMath, WrapXNeverReturnsTheWorldWidthItself) {
  // -0.0001 + 3200 rounds to 3200 in 32 bits; that place is column 0.
  EXPECT_EQ(WrapX(-0.0001f), 0);
  EXPECT_LT(WrapX(-0.001f), 3200);
}

// Unlike WrapX, this removes as many widths as needed to land in [0, 3200): 6500 gives 100 and
// -6500 gives 3100.
TEST(WorldMath, WrapIntoWorldTakesAsManyWidthsAsItNeeds) {
  EXPECT_EQ(WrapIntoWorld(6500), 100);
  EXPECT_EQ(WrapIntoWorld(-6500), 3100);
  EXPECT_EQ(WrapIntoWorld(3200), 0);
  EXPECT_EQ(WrapIntoWorld(-0.5f), 3199.5f);
  EXPECT_EQ(WrapIntoWorld(0), 0);
}

// ClampAbs(limit, v) keeps v within [-limit, limit]. MakeRGB puts its first argument in B and its
// last in R.
TEST(WorldMath, ClampAbsAndRecords) {
  EXPECT_EQ(ClampAbs(2, 5), 2);
  EXPECT_EQ(ClampAbs(2, -5), -2);
  EXPECT_EQ(ClampAbs(2, 1), 1);
  const TPoint2f p = MakePoint(1.5f, -2);
  EXPECT_EQ(p.X, 1.5f);
  EXPECT_EQ(p.Y, -2);
  const TColor3 c = MakeRGB(160, 57, 27);
  EXPECT_EQ(c.B, 160);
  EXPECT_EQ(c.G, 57);
  EXPECT_EQ(c.R, 27);
}

TEST(WorldMath, RoughDistanceWrapsAndScales) {
  // Going from x 3190 to 10 wraps to a gap of 20. Add the y gap of 10 and scale by 0.8: 30 x 0.8 =
  // 24.
  EXPECT_FLOAT_EQ(RoughDistance(3190, 100, 10, 90), (20 + 10) * 0.8f);
}

// The tables take negative subscripts. WrapEdge3200 wraps into [-10, 3190), so 3190 becomes -10
// and -11 becomes 3189.
TEST(WorldWrapTables, EdgeEntries) {
  EXPECT_EQ(Wrap3200[-1], 3199);
  EXPECT_EQ(Wrap3200[-6450], 3150);
  EXPECT_EQ(Wrap3200[6450], 50);
  EXPECT_EQ(WrapEdge3200[3190], -10);
  EXPECT_EQ(WrapEdge3200[3189], 3189);
  EXPECT_EQ(WrapEdge3200[-11], 3189);
  EXPECT_EQ(WrapEdge3200[-10], -10);
  EXPECT_EQ(Wrap1600[-3250], 1550);
  EXPECT_EQ(Wrap800[1650], 50);
  EXPECT_EQ(Wrap800[-1], 799);
}

TEST(WorldWrapTables, EveryEntryFollowsItsFormula) {
  // Gives a remainder in [0, m) even when i is negative. ASSERT stops at the first bad entry
  // instead of reporting thousands of them.
  auto mod = [](long i, long m) { return ((i % m) + m) % m; };
  for (long i = -6450; i <= 6450; ++i) {
    ASSERT_EQ(Wrap3200[i], mod(i, 3200)) << i;
    ASSERT_EQ(WrapEdge3200[i], mod(i + 10, 3200) - 10) << i;
  }
  for (long i = -3250; i <= 3250; ++i) ASSERT_EQ(Wrap1600[i], mod(i, 1600)) << i;
  for (long i = -1650; i <= 1650; ++i) ASSERT_EQ(Wrap800[i], mod(i, 800)) << i;
}

}  // namespace
