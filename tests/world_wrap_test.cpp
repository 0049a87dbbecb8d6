/*
 * Checks that camera wrapping brings a position billions of pixels outside the world back into 0
 * to 3200 in a single call, both when the position is set directly and after following a craft in
 * game mode 3.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/headless/headless_platform.h"
#include "sim/camera.h"
#include "world/world_math.h"

using namespace kelvarn;

TEST(WrapIntoWorld, CameraFarOutsideTheWorldComesBackAtOnce) {
  HeadlessPlatform platform;
  auto g = std::make_unique<Game>(platform);
  g->play.CameraX = 3.0e9f;
  WrapCamera(*g);
  EXPECT_GE(g->play.CameraX, 0);
  EXPECT_LT(g->play.CameraX, 3200);
  // CameraLeft is the whole-number part of the wrapped position.
  EXPECT_EQ(g->renderer.CameraLeft, static_cast<int32_t>(g->play.CameraX));

  g->settings.GameMode = 3;
  g->play.CameraX = 0;
  FollowCraft(*g, -2.0e9f);
  WrapCamera(*g);
  EXPECT_GE(g->play.CameraX, 0);
  EXPECT_LT(g->play.CameraX, 3200);
}
