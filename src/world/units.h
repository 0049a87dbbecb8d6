#pragma once
// Units enter the world through CreateUnit and leave it through DeleteUnit;
// nothing else changes UnitCount, UnitOrder or FreeUnitSlot.
#include <cstdint>

#include "base/types.h"

namespace kelvarn {

struct Game;

// Creation codes besides a target slot 0..800 (0: the player's craft).
constexpr int32_t kCodeEnemyNoTarget = -3;     // an enemy entering the level
constexpr int32_t kCodeFriendNoTarget = -2;    // a friendly aircraft
constexpr int32_t kCodeCarriedBonus = -1;      // with a bonus kind: it arrives on a carrier
// For kind 76 (a wreck piece) the code is the picture frame of the piece.

// Creates one unit; with 800 units alive it does nothing. The new unit is at
// UnitOrder[UnitCount] right after the call. Plays the firing sound of projectiles.
void CreateUnit(Game& g, TPoint2f pos, TPoint2f vel, float angle, uint8_t kind, int32_t code);

// Removes the unit at position UnitPos of UnitOrder (1..UnitCount), steps
// UnitPos back by one and clears every unit's Target that named it.
void DeleteUnit(Game& g);

// Removes every unit (a new game).
void DeleteAllUnits(Game& g);

}  // namespace kelvarn
