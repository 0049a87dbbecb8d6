#pragma once
// Which sea unit drifts in, by level band and a draw p of 0..99 (the ships'
// game types release them from level 3 on).
#include <cstdint>

namespace kelvarn {

// Unit type for level 3..64 and p in 0..99; 0 below level 3 (nothing drifts).
uint8_t DriftUnitType(int32_t level, int32_t p);

}  // namespace kelvarn
