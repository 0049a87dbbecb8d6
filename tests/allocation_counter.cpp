/*
 * Replaces the global new and delete with malloc and free, and adds one to an atomic count for
 * each new while a flag is on. The three test functions reset the count and raise the flag, lower
 * the flag and read the count, and report whether counting is built in. Under the address
 * sanitizer no replacement is built, so the count stays zero.
 */
#include "allocation_counter.h"

#include <atomic>
#include <cstdlib>
#include <new>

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
// The replacements pair malloc with free themselves; the compiler cannot see
// that a pointer from this operator new always came from malloc.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
  if (gCounting.load(std::memory_order_relaxed)) gAllocations.fetch_add(1, std::memory_order_relaxed);
  // A zero-byte request asks malloc for one byte, because malloc(0) may return null and new must
  // not.
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
[[gnu::noinline]] void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
#endif

namespace kelvarn::testing {

bool CountsAllocations() { return KELVARN_COUNTS_ALLOCATIONS != 0; }

void StartCountingAllocations() {
  // The count is reset before the flag goes up, so an allocation on another thread cannot land
  // between the two and be counted.
  gAllocations = 0;
  gCounting = true;
}

int64_t StopCountingAllocations() {
  gCounting = false;
  return gAllocations.exchange(0);
}

}  // namespace kelvarn::testing
