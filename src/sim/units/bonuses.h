#pragma once
// What a bonus gives when it is delivered to the craft it was dropped to,
// and what the flak battery gets for striking one. The two weapons that stop
// engines are delivered the same way.
#include <cstdint>

#include "game.h"

namespace kelvarn {

// A unit of kind `kind` has struck the body of the unit in slot `target`.
// Kinds that deliver nothing are ignored.
void DeliverBonus(Game& g, uint8_t kind, int32_t target);

// In the flak battery's game the player collects a bonus by striking it.
void CollectBonusByStriking(Game& g, uint8_t kind);

}  // namespace kelvarn
