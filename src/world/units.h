#pragma once
// Units enter the world through CreateUnit (sim/create_unit.h) and leave it
// through DeleteUnit; nothing else changes UnitCount, UnitOrder or FreeUnitSlot.
#include <cstdint>

#include "world/world_state.h"

namespace kelvarn {

// Creation codes besides a target slot 0..800 (0: the player's craft).
constexpr int32_t kCodeEnemyNoTarget = -3;   // an enemy entering the level
constexpr int32_t kCodeFriendNoTarget = -2;  // a friendly aircraft
constexpr int32_t kCodeCarriedBonus = -1;    // with a bonus kind: it arrives on a carrier
// For kind 76 (a wreck piece) the code is the picture frame of the piece.

// Removes the unit at position UnitPos of UnitOrder (1..UnitCount), steps
// UnitPos back by one and clears every unit's Target that named it.
void DeleteUnit(World& w);

// Removes every unit (a new game).
void DeleteAllUnits(World& w);

}  // namespace kelvarn
