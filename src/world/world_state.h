#pragma once
// Everything that lives in the world: units, blasts, surface effects.
#include <array>
#include <cstdint>

#include "base/types.h"
#include "world/unit_record.h"

namespace kelvarn {

struct World {
  World() { Units[0].Friendly = 1; }

  // Slot 0 is the player's craft; 1..800 hold units.
  std::array<TUnit, kUnitSlots> Units{};
  // Positions 1..UnitCount: slots of the live units in processing order;
  // position 0 holds 0, the player's slot.
  std::array<int32_t, kUnitSlots> UnitOrder{};
  int32_t UnitCount = 0;
  int32_t FreeUnitSlot = 1;  // the slot the next creation takes
  int32_t UnitPos = 0;       // position of the unit being processed

  // Results of the latest UnitHitsTarget.
  TPoint2f HitPoint;
  uint8_t DirectHit = 0;
};

}  // namespace kelvarn
