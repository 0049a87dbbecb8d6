/*
 * Tests the camera: MoveFreeCamera scrolls by the held keys or by the pointer at the screen's
 * edge, FollowCraft moves the view after the player's ship, and WrapCamera brings CameraX back
 * into 0..3200 and derives the renderer's scroll positions from it. Each step in Cam::Run moves,
 * then wraps.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/headless/headless_platform.h"
#include "sim/camera.h"

using namespace kelvarn;

namespace {

struct Cam {
  HeadlessPlatform platform;
  std::unique_ptr<Game> g = std::make_unique<Game>(platform);
  explicit Cam(int32_t gameMode) {
    g->settings.GameMode = gameMode;
    // The pointer sits mid-screen, so only the keys scroll unless a test moves it.
    g->frame.FrameFactor = 0.5f;
    g->frame.MouseX = 400;
  }
  void Run(int frames, bool left, bool right) {
    for (int i = 0; i < frames; ++i) {
      MoveFreeCamera(*g, left, right);
      WrapCamera(*g);
    }
  }
};

}  // namespace

TEST(Camera, BatteryScrollsRoundTheWholeWorld) {
  Cam c(0);
  c.Run(400, false, true);
  EXPECT_GE(c.g->play.CameraX, 0);
  EXPECT_LT(c.g->play.CameraX, 3200);
  // 400 frames at 10 units a frame went round the world more than once.
  c.g->play.CameraX = 3195;
  c.Run(1, false, true);
  EXPECT_LT(c.g->play.CameraX, 100);
}

TEST(Camera, WarshipViewStaysNearWorldZero) {
  for (bool right : {false, true}) {
    Cam c(1);
    c.Run(500, !right, right);
    const float x = c.g->play.CameraX;
    // In game type 1 the view never goes more than 100 from world zero, on either side of the
    // wrap.
    EXPECT_TRUE(x <= 100 || x >= 3100) << x;
  }
  Cam edge(1);
  edge.g->frame.MouseX = 799;  // the pointer at the right edge scrolls too
  edge.Run(50, false, false);
  EXPECT_GT(edge.g->play.CameraX, 0);
  EXPECT_LE(edge.g->play.CameraX, 100);
}

TEST(Camera, ShipsAreKeptInTheirWindow) {
  struct Case {
    int32_t mode;
    float playerX, expected;
  };
  // Expected positions below zero come out wrapped, e.g. -50 as 3150 and -150 as 3050.
  for (const Case c : {Case{2, 400, 0}, Case{2, 500, 50}, Case{2, 300, 3150}, Case{3, 600, 50}, Case{3, 200, 3150},
                       Case{3, 100, 3050}}) {
    Cam cam(c.mode);
    FollowCraft(*cam.g, c.playerX);
    WrapCamera(*cam.g);
    EXPECT_FLOAT_EQ(cam.g->play.CameraX, c.expected) << c.mode << " " << c.playerX;
  }
}

TEST(Camera, ScrollPositionsAreDerivedAndWrapped) {
  Cam c(0);
  c.g->play.CameraX = -10;
  WrapCamera(*c.g);
  // The renderer's values come out as integers: 797 and 1595 match a quarter and a half of 3190.
  EXPECT_FLOAT_EQ(c.g->play.CameraX, 3190);
  EXPECT_EQ(c.g->renderer.CameraLeft, 3190);
  EXPECT_EQ(c.g->renderer.FarScroll, 797);
  EXPECT_EQ(c.g->renderer.IslandScroll, 1595);
}
