#pragma once
// The small arithmetic of the world: wrapping, headings, rotation, clamping.
// The world is 3200 wide and its ends are joined. Headings are radians, 0
// pointing up (negative y), growing clockwise. Results are 32-bit reals;
// intermediates are carried in double.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "base/numeric.h"
#include "base/types.h"

namespace kelvarn {

constexpr int32_t kWorldWidth = 3200;
constexpr double kPi = 3.14159265358979323846;

// Heading of a vector, in -pi..pi; PolarVector(L, VectorAngle(v)) points along v.
// A vector with Y = 0 (also the zero vector) is +pi/2 for X > 0, else -pi/2.
inline float VectorAngle(TPoint2f v) {
  if (v.Y == 0) return v.X > 0 ? 1.5707964f : -1.5707964f;
  float d = F32(std::atan(static_cast<double>(v.X) / v.Y));
  if (v.X > 0 && v.Y > 0) d = F32(d - kPi);
  if (!(v.X > 0) && v.Y > 0) d = F32(d + kPi);
  return -d;
}

// Removes one turn from an angle just outside -3.1415..3.1415; meant for
// angles that moved less than a turn since they were last wrapped.
inline float WrapAngle(float a) {
  if (a > 3.1415) return F32(a - 6.283);
  if (a < -3.1415) return F32(a + 6.283);
  return a;
}

// (x, y) turned clockwise on screen by angle a.
inline TPoint2f RotatePoint(float x, float y, float a) {
  const double c = std::cos(static_cast<double>(a)), s = std::sin(static_cast<double>(a));
  return TPoint2f{F32(x * c - y * s), F32(x * s + y * c)};
}

// The vector of this length along heading a.
inline TPoint2f PolarVector(float length, float a) {
  return TPoint2f{F32(length * std::sin(static_cast<double>(a))), F32(-length * std::cos(static_cast<double>(a)))};
}

// An x difference brought into -1600..1599 (one world width at most each way).
inline float WrapDeltaX(float d) {
  if (d > 1599) d -= 3200;
  if (d < -1600) d += 3200;
  return d;
}

// An x position brought into 0..3200 exclusive (one world width at most).
// A tiny negative x would round to 3200 itself, which is column 0 and would
// index one past the per-column arrays, so it becomes 0.
inline float WrapX(float x) {
  if (x >= 3200) return x - 3200;
  if (x < 0) {
    const float r = x + 3200;
    return r >= 3200 ? 0.0f : r;
  }
  return x;
}

// The world column 0..3199 of a position, however far outside the world it
// lies (a position rounding to 3200 is column 0). The sea's per-column arrays
// are indexed by it.
inline int32_t WorldColumn(float x) {
  const int64_t c = Round(x) % kWorldWidth;
  return static_cast<int32_t>(c < 0 ? c + kWorldWidth : c);
}

// Any finite x brought within one world width of 0. The remainder is exact, so
// the sub-pixel part is kept and the whole part fits the wrap tables: for an x
// that may come from outside the world, like the pointer's aiming mark. A
// non-finite x is the caller's fault; checked builds stop on it.
inline float WithinOneWorld(float x) {
#if defined(KELVARN_CHECKED)
  if (!std::isfinite(x)) {
    std::fprintf(stderr, "world x %g is not finite\n", static_cast<double>(x));
    std::abort();
  }
#endif
  // Inside one world already, as nearly every x is, fmod would give x itself.
  if (x > -static_cast<float>(kWorldWidth) && x < static_cast<float>(kWorldWidth)) return x;
  return std::fmod(x, static_cast<float>(kWorldWidth));
}

// An x brought into 0..3200 exclusive however far outside it lies (the camera
// and what is measured from it). One remainder, so a huge x costs no more
// than a near one.
inline float WrapIntoWorld(float x) {
  x = WithinOneWorld(x);
  if (x < 0) x += kWorldWidth;
  if (x >= kWorldWidth) x -= kWorldWidth;  // a tiny negative x rounds up to the width
  return x;
}

inline float ClampAbs(float limit, float value) {
  if (value > limit) return limit;
  if (-limit > value) return -limit;
  return value;
}

inline TPoint2f MakePoint(float x, float y) { return TPoint2f{x, y}; }

inline TColor3 MakeRGB(uint8_t a, uint8_t b, uint8_t c) { return TColor3{a, b, c}; }

// The cheap distance used for searches and first tests: (|dx| + |dy|) x 0.8.
inline float RoughDistance(float x1, float y1, float x2, float y2) {
  return F32((std::fabs(WrapDeltaX(x1 - x2)) + std::fabs(static_cast<double>(y1) - y2)) * 0.8);
}

// True distance between two world points, the x difference wrapped.
inline double WrappedDistance(float x1, float y1, float x2, float y2) {
  const double dx = WrapDeltaX(x1 - x2), dy = static_cast<double>(y1) - y2;
  return std::sqrt(dx * dx + dy * dy);
}

}  // namespace kelvarn
