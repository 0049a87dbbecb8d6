// The unit pass allocates nothing: a frame with 800 live units of every
// family is run with every allocation of the process counted.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "sim/game_passes.h"
#include "units_test_support.h"

// The address sanitizer brings an allocator of its own, which must not be
// replaced; the count is taken in the plain build.
#if defined(__SANITIZE_ADDRESS__)
#define KELVARN_COUNTS_ALLOCATIONS 0
#else
#define KELVARN_COUNTS_ALLOCATIONS 1
#endif

namespace {

std::atomic<bool> gCounting{false};
std::atomic<int64_t> gAllocations{0};

}  // namespace

#if KELVARN_COUNTS_ALLOCATIONS
// Every allocation of the test program passes here (the array forms come
// here too); only those made while counting are counted.
void* operator new(std::size_t size) {
  if (gCounting.load(std::memory_order_relaxed)) gAllocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
// Not inlined: the compiler would take the free() for a mismatch with new.
[[gnu::noinline]] void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { operator delete(p); }
#endif

namespace {

using namespace kelvarn;

class UnitPassAllocation : public kelvarn::testing::UnitsTest {};

TEST_F(UnitPassAllocation, AFullWorldOfEveryFamilyAllocatesNothing) {
  if (!KELVARN_COUNTS_ALLOCATIONS) GTEST_SKIP() << "allocations are counted in the build without the address sanitizer";
  g().settings.GameMode = 2;
  g().settings.SoundOn = true;
  for (int32_t i = 0; w().Units.Count() < kMaxUnits; ++i) {
    const auto kind = static_cast<uint8_t>(i % (kLastMissile + 1));
    const float x = static_cast<float>((i * 37) % 3200), y = static_cast<float>(40 + (i * 13) % 460);
    CreateUnit(g(), {x, y}, {static_cast<float>(i % 7) - 3, 0}, 1.2f, kind, i % 3 ? kCodeEnemyNoTarget : 0);
  }
  for (int32_t frame = 0; frame < 3; ++frame) UnitPass(g());  // whatever is first done once is done
  gAllocations = 0;
  gCounting = true;
  for (int32_t frame = 0; frame < 50; ++frame) UnitPass(g());
  gCounting = false;
  EXPECT_EQ(gAllocations.load(), 0);
  EXPECT_GT(w().Units.Count(), 0);
}

}  // namespace
