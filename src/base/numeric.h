#pragma once
// The game's rounding rules. Use these and nothing else: Round ties to even
// (std::round would round halves away from zero, which is wrong here).
#include <cmath>
#include <cstdint>

namespace kelvarn {

// Nearest integer, halves to the even neighbour.
inline int64_t Round(double x) { return static_cast<int64_t>(std::nearbyint(x)); }

// Toward zero.
inline int64_t Trunc(double x) { return static_cast<int64_t>(std::trunc(x)); }

// Mathematical remainder: never negative for a positive divisor.
inline int32_t ModPos(int32_t a, int32_t m) {
  int32_t r = a % m;
  return r < 0 ? r + m : r;
}

// Integer div/mod of the game truncate toward zero: plain C++ / and %.

// Rounds an intermediate result to the 32-bit real the game stores.
inline float F32(double x) { return static_cast<float>(x); }

}  // namespace kelvarn
