#pragma once
// A shock through the water from a blast under a unit's target: it throws
// the target away and rocks the player's craft.
#include <cmath>

#include "base/numeric.h"
#include "game.h"

namespace kelvarn {

// The shock weakens with distance: the divisor is a hundredth of the x
// distance to the target, but at least 1 in size, keeping its side.
inline float ShockDivisor(float dx) {
  float s = F32(dx * 0.01);
  if (std::fabs(s) < 1) s = s > 0 ? 1.0f : -1.0f;
  return s;
}

// `push` is the target's change of speed at the shortest distance.
inline void SendShock(Game& g, TUnit& target, float dx, double push) {
  const float s = ShockDivisor(dx);
  TUnit& craft = g.world.Units[0];
  craft.Spin = F32(craft.Spin - 0.0174444 / s);
  target.VX = F32(target.VX + push / s);
}

}  // namespace kelvarn
