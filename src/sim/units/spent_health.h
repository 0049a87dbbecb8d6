#pragma once
// The health a unit is left with when it ends other than by damage: the pass
// that removes units reads from it how the unit ended.

namespace kelvarn {

inline constexpr float kConsumed = -1000;  // spent on its target, or sunk as a wreck
inline constexpr float kTimedOut = -50;    // a weapon's life time ran out

}  // namespace kelvarn
