// A game frame allocates nothing: every global operator new of this test
// program is counted while the frames run, drawn by one thread and by three
// (whose workers count too).
#include <gtest/gtest.h>

#include <memory>
#include <tuple>

#include "allocation_counter.h"
#include "app/frame_loop.h"
#include "app/run_report.h"
#include "app/scenes.h"
#include "platform/headless/headless_platform.h"
#include "render/sprite_renderer.h"
#include "sim/sea_blasts.h"

using namespace kelvarn;

namespace counter_check {
// Keeps the compiler from leaving out the allocation of the counter's check.
[[gnu::noinline]] void Touch(std::unique_ptr<int> p) { asm volatile("" : : "r"(p.get()) : "memory"); }
}  // namespace counter_check

namespace {

class FrameAllocation : public ::testing::TestWithParam<std::tuple<const char*, int32_t>> {};

TEST_P(FrameAllocation, FramesOfABusySeaAllocateNothing) {
  if (!kelvarn::testing::CountsAllocations()) GTEST_SKIP() << "the sanitizer keeps its own allocator";
  HeadlessPlatform platform(true);
  auto app = std::make_unique<App>(platform);
  Game* g = &app->game;
  StartUp(*app, 9);
  StartBandWorkers(g->renderer, std::get<1>(GetParam()));
  StartScene(*app, std::get<0>(GetParam()));
  // Everything the sea holds at once: fires, algae, ice, waves, foam, drops.
  MakeFireCarpetScene(*g);
  MakeAlgaeOverFireScene(*g);
  MakeIceUnderFieldScene(*g);
  auto frame = [&] {
    RunFrame(*app);
    RecordFrame(*app);
    platform.WaitForNextFrame();
  };
  for (int i = 0; i < 10; ++i) frame();
  kelvarn::testing::StartCountingAllocations();
  counter_check::Touch(std::make_unique<int>(1));  // the counter does see an allocation
  ASSERT_EQ(kelvarn::testing::StopCountingAllocations(), 1);
  kelvarn::testing::StartCountingAllocations();
  for (int i = 0; i < 120; ++i) {
    if (i % 30 == 0) MakeSeaBlastRowScene(*g);  // what the unit pass does when things hit the water
    frame();
  }
  EXPECT_EQ(kelvarn::testing::StopCountingAllocations(), 0);
  EXPECT_GT(g->world.Fires.Count() + g->world.Blasts.Count(), 0);
}

INSTANTIATE_TEST_SUITE_P(Scenes, FrameAllocation,
                         ::testing::Combine(::testing::Values("fire-carpet", "won", "wreck"), ::testing::Values(1, 3)));

}  // namespace
