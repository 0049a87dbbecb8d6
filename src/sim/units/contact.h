#pragma once
// How units hurt each other: a projectile's contact with its target, the
// player's strike zones, and bonuses collected by striking them.
#include "base/types.h"
#include "game.h"
#include "sim/units/unit_step.h"

namespace kelvarn {

// The contact test of one movement sub-step, the unit placed at probe.
void TestContact(Game& g, TUnit& u, UnitStep& step, TPoint2f probe);
// This frame's strike zones acting on the unit.
void ApplyStrikeZones(Game& g, TUnit& u, UnitStep& step);
// In the flak battery's game, a bonus struck this frame is collected.
void CollectStruckBonus(Game& g, TUnit& u, UnitStep& step);

}  // namespace kelvarn
