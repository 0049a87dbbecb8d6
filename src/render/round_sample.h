#pragma once
// The game's Round (nearest, ties to even) for the renderer's per-pixel sample
// indices, in one instruction: the SSE2 conversion rounds by the current mode,
// which is the same default mode std::nearbyint uses. Out of int32 range gives
// INT32_MIN, which every caller rejects as an index.
#include <cmath>
#include <cstdint>
#include <limits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace kelvarn {

// The same rounding and the same answer out of range without SSE2 (WebAssembly).
inline int32_t RoundSampleAnywhere(double v) {
  const double r = std::nearbyint(v);
  if (!(r >= -2147483648.0 && r <= 2147483647.0)) return std::numeric_limits<int32_t>::min();  // a NaN too
  return static_cast<int32_t>(r);
}

#if defined(__SSE2__)
inline int32_t RoundSample(double v) { return _mm_cvtsd_si32(_mm_set_sd(v)); }
#else
inline int32_t RoundSample(double v) { return RoundSampleAnywhere(v); }
#endif

}  // namespace kelvarn
