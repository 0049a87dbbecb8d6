#pragma once
// The game's Round (nearest, ties to even) for the renderer's per-pixel sample
// indices, in one instruction: the SSE2 conversion rounds by the current mode,
// which is the same default mode std::nearbyint uses. Out of int32 range gives
// INT32_MIN, which every caller rejects as an index.
#include <emmintrin.h>

#include <cstdint>

namespace kelvarn {

inline int32_t RoundSample(double v) { return _mm_cvtsd_si32(_mm_set_sd(v)); }

}  // namespace kelvarn
