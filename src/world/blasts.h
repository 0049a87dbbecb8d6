#pragma once
// The blast pool's rules: what a unit carries, and the removal of blasts.
// Blasts are made by CreateBlast and CreateBlastUnit (sim/create_blast.h).
#include <cstdint>

#include "world/world_state.h"

namespace kelvarn {

// Whether blast `b` is a unit's target marker (attached, of the marker's sprite).
bool IsTargetMarker(const TBlast& b);

// Whether a target marker is attached to unit slot `unit` (kept per slot, so
// no search among the blasts).
bool HasTargetMarker(const World& w, int32_t unit);

// Removes the blast at the pool's current position (a target marker frees
// its unit's mark) and steps the position back.
void DeleteBlast(World& w);

// Removes every blast (a new game).
void DeleteAllBlasts(World& w);

}  // namespace kelvarn
