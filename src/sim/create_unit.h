#pragma once
// Units enter the world through CreateUnit, filled from the unit table, the
// sprite data and this frame's difficulty, with a few random draws and the
// firing sound of projectiles. They leave it through DeleteUnit (world/units.h).
#include <cstdint>

#include "base/types.h"
#include "game.h"
#include "world/units.h"

namespace kelvarn {

// Creates one unit; with 800 units alive it does nothing. The new unit is at
// Units.Order(Units.Count()) (UnitOrder[UnitCount]) right after the call.
// `code` is a target slot or one of the creation codes of world/units.h.
void CreateUnit(Game& g, TPoint2f pos, TPoint2f vel, float angle, uint8_t kind, int32_t code);

}  // namespace kelvarn
