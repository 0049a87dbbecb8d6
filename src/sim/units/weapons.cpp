#include "sim/units/weapons.h"

namespace kelvarn {

void InterfereWithMissile(Game&, TUnit&, UnitStep&) {}
void TriggerWeapon(Game&, TUnit&, UnitStep&) {}
void AgeWeapon(Game&, TUnit&, UnitStep&) {}

}  // namespace kelvarn
