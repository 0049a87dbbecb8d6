#include "sim/units/contact.h"

namespace kelvarn {

void TestContact(Game&, TUnit&, UnitStep&, TPoint2f) {}
void ApplyStrikeZones(Game&, TUnit&, UnitStep&) {}
void CollectStruckBonus(Game&, TUnit&, UnitStep&) {}

}  // namespace kelvarn
