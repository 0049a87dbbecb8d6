#pragma once
// Chances the game draws every frame, fixed per second of game time: 1 in n a
// frame at 50 frames a second, and proportionally less or more a frame at a
// faster or slower rate. At 50 frames a second the draw decides exactly as a
// draw of RandInt(n) == 0 (one number of the generator either way).
#include <cstdint>

#include "base/rng.h"
#include "sim/frame_state.h"

namespace kelvarn {

inline bool OneInAt50(Rng& rng, const FrameState& frame, int32_t n) {
  return rng.Random() < 50.0 / (static_cast<double>(n) * static_cast<double>(frame.Fps));
}

}  // namespace kelvarn
