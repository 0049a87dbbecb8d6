#pragma once
// Bonuses, mines, torpedoes and the parachute bomb: bodies of four hull points
// that fall, hang under parachutes, float, drift and run aground on ice.
#include "game.h"
#include "sim/units/unit_step.h"

namespace kelvarn {

// The unit pass's water contact and body motion for the floating kinds.
void MoveFloatingBody(Game& g, TUnit& u, UnitStep& step);
// The parachutes of any unit: drawn, or cut loose and dropped.
void DrawOrCutParachutes(Game& g, TUnit& u, UnitStep& step);

}  // namespace kelvarn
