// Counts every allocation the test program makes while counting is on, so a
// test can show that a stretch of frames allocates nothing. Under the address
// sanitizer, whose allocator must stay its own, nothing is counted and
// CountsAllocations() says so.
#pragma once

#include <cstdint>

namespace kelvarn::testing {

bool CountsAllocations();
void StartCountingAllocations();
// Stops counting and gives the allocations made since the start.
int64_t StopCountingAllocations();

}  // namespace kelvarn::testing
