#pragma once
// The aiming pointer moved by a controller's stick: a dead zone against a
// stick that does not rest at its centre, a curve that keeps small
// deflections slow for fine aim, and speed that builds up while the stick is
// held far over, so the pointer crosses the screen quickly when asked.
#include <cstdint>

namespace kelvarn {

inline constexpr float kStickDeadZone = 0.18f;     // of full deflection
inline constexpr float kStickFarOver = 0.85f;      // past this the speed builds up
inline constexpr float kStickStartSpeed = 420;     // picture pixels a second, full deflection
inline constexpr float kStickTopSpeed = 1400;      // the same, once built up
inline constexpr float kStickBuildSeconds = 0.45f; // from start to top speed

struct StickPointer {
  float Build = 0;  // 0 at the start speed .. 1 at the top speed
};

// A stick axis as SDL reports it (-32768..32767) in -1..1.
float StickAxis(int32_t raw);

// Moves (x, y) for `seconds` of the stick held at (sx, sy), each in -1..1,
// keeping it on the 800x600 picture. The player may widen or narrow the dead
// zone and scale the speeds. True when it moved.
bool StepStickPointer(StickPointer& s, float sx, float sy, float seconds, float& x, float& y,
                      float deadZone = kStickDeadZone, float speedScale = 1);

}  // namespace kelvarn
