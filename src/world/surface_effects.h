#pragma once
// The removal of surface effects: each Delete removes the record at its
// list's processing position and steps that position back. They are made by
// the creations of sim/create_surface_effects.h.
#include "world/world_state.h"

namespace kelvarn {

void DeleteFoam(World& w);
void DeleteAlgae(World& w);
void DeleteIce(World& w);
void DeleteWawe(World& w);
void DeleteWaweUp(World& w);
void DeleteFire(World& w);

// Empties all six lists (a new game).
void DeleteAllSurfaceEffects(World& w);

}  // namespace kelvarn
