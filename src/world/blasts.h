#pragma once
// The blast pool's rules: what a unit carries, and the removal of blasts.
// Blasts are made by CreateBlast and CreateBlastUnit (sim/create_blast.h).
#include <cstdint>

#include "world/world_state.h"

namespace kelvarn {

// Whether a live blast attached to slot `unit` is its target marker.
bool HasTargetMarker(const World& w, int32_t unit);

// Removes the blast at position BlastPos of BlastOrder and steps BlastPos back.
void DeleteBlast(World& w);

// Removes every blast (a new game).
void DeleteAllBlasts(World& w);

}  // namespace kelvarn
