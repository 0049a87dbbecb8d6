#pragma once
// What a unit's hit points mean this frame: smoke, going down, bursting,
// sea blasts, and the score.
#include "game.h"
#include "sim/units/unit_step.h"

namespace kelvarn {

void ResolveDamage(Game& g, TUnit& u, UnitStep& step);

}  // namespace kelvarn
