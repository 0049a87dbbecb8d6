#include "sim/units/floating_bodies.h"

namespace kelvarn {

void MoveFloatingBody(Game&, TUnit&, UnitStep&) {}
void DrawOrCutParachutes(Game&, TUnit&, UnitStep&) {}

}  // namespace kelvarn
