#pragma once
// What makes each weapon kind its own: triggers, life times, and the player's
// interference with enemy missiles.
#include "game.h"
#include "sim/units/unit_step.h"

namespace kelvarn {

// Jamming and capture of missiles by the player's timed effects.
void InterfereWithMissile(Game& g, TUnit& u, UnitStep& step);
// The kind's trigger and animation counters.
void TriggerWeapon(Game& g, TUnit& u, UnitStep& step);
// Life time and self-destruct.
void AgeWeapon(Game& g, TUnit& u, UnitStep& step);

}  // namespace kelvarn
