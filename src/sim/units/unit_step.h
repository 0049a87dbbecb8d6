#pragma once
// What the steps of the unit pass hand each other while one unit is updated.
#include <cstdint>

#include "base/types.h"

namespace kelvarn {

struct UnitStep {
  int32_t Slot = 0;           // the unit's slot in Units
  bool RemoveUnit = false;    // the unit leaves the world at the end of its step
  int32_t WaterColumn = 0;    // world column of the last hull point tested against the water
  TPoint2f Exhaust{};         // the exhaust point of this frame's trail, after the puffs
  bool HasExhaust = false;    // the trail ran this frame, so Exhaust is valid
};

}  // namespace kelvarn
