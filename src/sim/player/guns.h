#pragma once
// The player's guns: each mount of the craft aims at the pointer within its
// arc and, while the left button is held, fires bursts there (the flak
// battery and the two warships) or shells (the gunboat).
#include "game.h"

namespace kelvarn {

// Aims mount `index` at the pointer from the craft's position and tilt; clears
// its CanFire and parks it at the nearer end of its arc when the pointer lies
// outside. The flak battery's guns have no place and do not aim.
void AimMount(Game& g, int32_t index);

// The gunboat's ammunition and reload before its gun fires: refills the gauge
// while reloading, and the gun cannot fire meanwhile.
void ReloadBoatGun(Game& g, TGunMount& mount);

}  // namespace kelvarn
