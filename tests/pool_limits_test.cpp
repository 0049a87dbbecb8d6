// Every pool stays within its limit between frames; the check names the pool
// that does not.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/frame_loop.h"
#include "app/scenes.h"
#include "platform/headless/headless_platform.h"
#include "sim/pool_limits.h"
#include "world/surface_records.h"

using namespace kelvarn;

namespace {

class PoolLimits : public ::testing::Test {
 protected:
  // GraphicLevel is raised to 4 before the scene starts, so its blasts can fill to the level-4
  // limit.
  void SetUp() override {
    StartUp(*app, 5);
    g->settings.GraphicLevel = 4;
    StartScene(*app, "busiest");
  }

  HeadlessPlatform platform{true};
  std::unique_ptr<App> app = std::make_unique<App>(platform);
  Game* g = &app->game;
};

TEST_F(PoolLimits, TheBusiestSceneFillsThePoolsToTheirLimitsAndNoFurther) {
  std::string broken;
  // The scene fills units, blasts and ice floes exactly to their limits.
  EXPECT_EQ(g->world.Units.Count(), kMaxUnits);
  EXPECT_EQ(g->world.Blasts.Count(), kBlastSlots);
  EXPECT_EQ(g->world.IceFloes.Count(), kMaxIceFloes);
  EXPECT_TRUE(PoolsWithinLimits(*g, broken)) << broken;
  for (int i = 0; i < 20; ++i) {
    RunFrame(*app);
    // Each frame must leave every pool within its limit; broken names the pool that is not.
    platform.WaitForNextFrame();
    ASSERT_TRUE(PoolsWithinLimits(*g, broken)) << "frame " << i << ": " << broken;
  }
}

TEST_F(PoolLimits, NamesABlastListOverTheDetailsLimitAndAFloeTooMany) {
  std::string broken;
  // Lowering the level after the scene filled 10000 blasts makes the check fail and report the
  // count against the new limit.
  g->settings.GraphicLevel = 3;  // 5000 blasts at most
  EXPECT_FALSE(PoolsWithinLimits(*g, broken));
  EXPECT_EQ(broken, "blasts 10000 over the limit 5000");

  g->settings.GraphicLevel = 4;
  // One floe past the full pool of 10.
  g->world.IceFloes.Add();
  EXPECT_FALSE(PoolsWithinLimits(*g, broken));
  EXPECT_EQ(broken, "ice floes 11 over the limit 10");
}

}  // namespace
