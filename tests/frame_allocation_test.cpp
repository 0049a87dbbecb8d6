// A game frame allocates nothing: every global operator new of this test
// program is counted while the frames run.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>

#include "app/frame_loop.h"
#include "app/run_report.h"
#include "app/scenes.h"
#include "platform/headless_platform.h"
#include "world/sea_blasts.h"

namespace {
std::atomic<bool> gCounting{false};
std::atomic<int64_t> gAllocations{0};
}  // namespace

// The replacements pair malloc with free themselves; the compiler cannot see
// that a pointer from this operator new always came from malloc.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
  if (gCounting.load(std::memory_order_relaxed)) gAllocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

using namespace kelvarn;

namespace counter_check {
// Keeps the compiler from leaving out the allocation of the counter's check.
[[gnu::noinline]] void Touch(std::unique_ptr<int> p) { asm volatile("" : : "r"(p.get()) : "memory"); }
}  // namespace counter_check

namespace {

class FrameAllocation : public ::testing::TestWithParam<const char*> {};

TEST_P(FrameAllocation, FramesOfABusySeaAllocateNothing) {
  HeadlessPlatform platform(true);
  auto g = std::make_unique<Game>(platform);
  FormCreate(*g, 9);
  StartScene(*g, GetParam());
  // Everything the sea holds at once: fires, algae, ice, waves, foam, drops.
  MakeFireCarpetScene(*g);
  MakeAlgaeOverFireScene(*g);
  MakeIceUnderFieldScene(*g);
  auto frame = [&] {
    DXTimer1Timer(*g);
    RecordFrame(*g);
    platform.WaitForNextFrame();
  };
  for (int i = 0; i < 10; ++i) frame();
  gAllocations = 0;
  gCounting = true;
  counter_check::Touch(std::make_unique<int>(1));  // the counter does see an allocation
  ASSERT_EQ(gAllocations.exchange(0), 1);
  for (int i = 0; i < 120; ++i) {
    if (i % 30 == 0) MakeSeaBlastRowScene(*g);  // what the unit pass does when things hit the water
    frame();
  }
  gCounting = false;
  EXPECT_EQ(gAllocations.load(), 0);
  EXPECT_GT(g->world.Fires.Count() + g->world.Blasts.Count(), 0);
}

INSTANTIATE_TEST_SUITE_P(Scenes, FrameAllocation, ::testing::Values("fire-carpet", "won", "wreck"));

}  // namespace
