#include "sim/units/destruction.h"

namespace kelvarn {

void ResolveDamage(Game&, TUnit&, UnitStep&) {}

}  // namespace kelvarn
