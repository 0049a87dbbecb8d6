#pragma once
// The unit pass moves each unit by its velocity, and a unit that
// strikes its target is tested for contact at points along the whole move, so
// that a fast shot cannot pass through what it flies at.
#include <cmath>
#include <cstdint>

#include "base/numeric.h"
#include "game.h"
#include "sim/units/contact.h"
#include "sim/units/unit_step.h"
#include "world/unit_kinds.h"
#include "world/world_math.h"

namespace kelvarn {

// Contact tests along a move of this frame: one for every 12.5 units of
// travel and at least one, counted without the difficulty's speed factor.
inline int32_t ContactSubSteps(const TUnit& u, float frameFactor) {
  const double travel =
      std::fabs(static_cast<double>(frameFactor) * u.VX) + std::fabs(static_cast<double>(frameFactor) * u.VY);
  return static_cast<int32_t>(Round(travel * 0.8 * 0.1)) + 1;
}

// Shots, weapons and bonuses test the one unit they fly at; aircraft only
// touch anything while they go for the player's craft.
constexpr bool TestsContact(const TUnit& u) { return (u.Kind > kBonusCarrier || u.Target == 0) && u.Target >= 0; }

using ContactTest = void (*)(Game&, TUnit&, UnitStep&, TPoint2f);

// The move with its contact tests; the test is a parameter so that it can be
// watched.
template <ContactTest Contact>
void MoveUnitTesting(Game& g, TUnit& u, UnitStep& step) {
  const float f = g.frame.FrameFactor;
  TPoint2f probe{u.X, u.Y};
  const int32_t n = ContactSubSteps(u, f);
  const double speedFactor = g.play.SpeedFactor;
  const float dx = F32(f * speedFactor * u.VX), dy = F32(f * speedFactor * u.VY);
  u.X = WrapX(u.X + dx);
  u.Y = u.Y + dy;
  if (!TestsContact(u)) return;
  const float stepX = dx / static_cast<float>(n), stepY = dy / static_cast<float>(n);
  for (int32_t i = 1; i <= n; ++i) {
    probe.X += stepX;
    probe.Y += stepY;
    Contact(g, u, step, probe);
  }
}

inline void MoveUnit(Game& g, TUnit& u, UnitStep& step) { MoveUnitTesting<TestContact>(g, u, step); }

}  // namespace kelvarn
