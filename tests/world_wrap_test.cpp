#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "platform/headless_platform.h"
#include "sim/camera.h"
#include "world/world_math.h"

using namespace kelvarn;

TEST(WrapWorldX, BringsAnyFinitePositionIntoTheWorld) {
  struct Case {
    double x;
    float expected;
  };
  for (const Case c : {Case{0, 0}, Case{3199.5, 3199.5f}, Case{3200, 0}, Case{3599, 399}, Case{-1, 3199},
                       Case{-3200, 0}, Case{6400.25, 0.25f}, Case{-1e-9, 0}, Case{1e12 + 17, 17},
                       Case{-1e12 - 17, 3183}}) {
    const float w = WrapWorldX(c.x);
    EXPECT_GE(w, 0) << c.x;
    EXPECT_LT(w, 3200) << c.x;
    EXPECT_NEAR(w, c.expected, 1e-3) << c.x;
  }
  // The largest float is a whole number of world widths and then some: it still ends inside.
  const float most = WrapWorldX(std::numeric_limits<float>::max());
  EXPECT_GE(most, 0);
  EXPECT_LT(most, 3200);
}

#if defined(KELVARN_CHECKED)
TEST(WrapWorldXDeathTest, ANonFinitePositionIsAFault) {
  EXPECT_DEATH(WrapWorldX(std::nan("")), "not a finite number");
  EXPECT_DEATH(WrapWorldX(std::numeric_limits<double>::infinity()), "not a finite number");
}
#else
TEST(WrapWorldX, ANonFinitePositionEndsAtTheWorldsStartRatherThanLoop) {
  EXPECT_EQ(WrapWorldX(std::nan("")), 0);
  EXPECT_EQ(WrapWorldX(-std::numeric_limits<double>::infinity()), 0);
}
#endif

TEST(WrapWorldX, CameraFarOutsideTheWorldComesBackAtOnce) {
  HeadlessPlatform platform;
  auto g = std::make_unique<Game>(platform);
  g->play.CameraX = 3.0e9f;
  WrapCamera(*g);
  EXPECT_GE(g->play.CameraX, 0);
  EXPECT_LT(g->play.CameraX, 3200);
  EXPECT_EQ(g->renderer.CameraLeft, static_cast<int32_t>(g->play.CameraX));

  g->settings.GameMode = 3;
  g->play.CameraX = 0;
  FollowCraft(*g, -2.0e9f);
  WrapCamera(*g);
  EXPECT_GE(g->play.CameraX, 0);
  EXPECT_LT(g->play.CameraX, 3200);
}
