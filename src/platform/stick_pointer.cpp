/*
 * Converts raw stick axes to -1..1 and moves the picture pointer. The speed grows with the square
 * of the deflection past the dead zone. A build-up kept in StickPointer between calls raises it
 * further while the stick stays far over.
 */
#include "platform/stick_pointer.h"

#include <algorithm>
#include <cmath>

#include "platform/window_place.h"

namespace kelvarn {

float StickAxis(int32_t raw) { return std::clamp(static_cast<float>(raw) / 32767.0f, -1.0f, 1.0f); }

bool StepStickPointer(StickPointer& s, float sx, float sy, float seconds, float& x, float& y, float deadZone,
                      float speedScale) {
  float m = std::hypot(sx, sy);
  // A resting stick or a non-positive time clears the build-up, so the next push starts at the
  // start speed.
  if (m <= deadZone || seconds <= 0) {
    s.Build = 0;
    return false;
  }
  const float dx = sx / m, dy = sy / m;
  m = std::min(m, 1.0f);
  // Rescales the deflection past the dead zone to 0..1. With 0.18, m 0.59 gives 0.5, a quarter of
  // full speed.
  const float r = (m - deadZone) / (1 - deadZone);
  // Eased off rather than dropped, so a stick that wavers at the edge keeps its pace.
  const float step = seconds / kStickBuildSeconds;
  s.Build = r >= kStickFarOver ? std::min(1.0f, s.Build + step) : std::max(0.0f, s.Build - 2 * step);
  const float speed = speedScale * r * r * (kStickStartSpeed + (kStickTopSpeed - kStickStartSpeed) * s.Build);
  // The margin keeps the pointer strictly below the picture's width and height.
  const float nx = std::clamp(x + dx * speed * seconds, 0.0f, kPictureWidth - 0.001f);
  const float ny = std::clamp(y + dy * speed * seconds, 0.0f, kPictureHeight - 0.001f);
  const bool moved = nx != x || ny != y;
  x = nx;
  y = ny;
  return moved;
}

}  // namespace kelvarn
