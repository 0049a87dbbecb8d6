#pragma once
// The steps of the unit pass that every unit shares, in the order the pass
// runs them (unit_pass.cpp). Each works on the unit the pass is at;
// the family steps (aircraft.h) and those of floating bodies, weapons,
// contact and destruction have headers of their own.
#include <cstdint>

#include "game.h"
#include "sim/units/unit_step.h"

namespace kelvarn {

// Live aircraft are counted by side (SideCount).
void CountSide(Game& g, TUnit& u, UnitStep& step);
// Now and then an aircraft's engine is heard.
void PlayEngineSound(Game& g, TUnit& u, UnitStep& step);
// The parachute opening, the splash and spray intervals, the behaviour clocks.
void AdvanceTimers(Game& g, TUnit& u, UnitStep& step);
// Flak shells re-aim every frame; units without a target look for one.
void ChooseTarget(Game& g, TUnit& u, UnitStep& step);
// Floating bodies move by their own model; everything else touches
// the water with its two end points, slows in the air and falls without thrust.
void TouchWater(Game& g, TUnit& u, UnitStep& step);
// The heading turns by the rule of the unit's kind (turn_and_thrust.h).
void TurnUnit(Game& g, TUnit& u, UnitStep& step);
// Engines push by the rule of the unit's kind; shots count their travel.
void ThrustUnit(Game& g, TUnit& u, UnitStep& step);
// Smoking aircraft and wreck pieces, and missiles under power, leave a trail.
void LayExhaustTrail(Game& g, TUnit& u, UnitStep& step);
// MoveUnit (movement.h) and FlyAircraft (aircraft.h) come between these and the next.
// The player's electric field destroys what is wet near the craft.
void ApplyElectricField(Game& g, TUnit& u, UnitStep& step);
// The unit leaves when it is far out of the fight.
void LeaveWorld(Game& g, TUnit& u, UnitStep& step);
// A leaving unit is removed (an enemy that escaped goes back to the
// level's queue); any other is drawn, a friend with its marker.
void RemoveOrDraw(Game& g, TUnit& u, UnitStep& step);
// The frame of its sprite a unit is drawn with; -1 for a sprite that units
// do not show (the craft, the flashes and markers).
int32_t UnitDrawFrame(const TUnit& u);

}  // namespace kelvarn
