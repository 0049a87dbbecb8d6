#pragma once
// The constant table of unit types; their code families are in unit_kinds.h.
#include <array>
#include <cstdint>

#include "base/offset_array.h"
#include "world/unit_kinds.h"

namespace kelvarn {

// One weapon slot of a unit type.
struct TUnitTypeWeapon {
  uint8_t Kind = 0;    // unit type code of the projectile; 0 with no ammunition: empty
  int32_t Ammo = 0;    // shots before the difficulty's ammunition factor
  int32_t Period = 0;  // time units between shots before the difficulty's reload factor
};

struct TUnitType {
  uint8_t Sprite = 0;  // sprite kind, index into UnitSprites
  float Thrust = 0;    // cruise thrust; shots fly at this speed
  float MaxTurn = 0;   // largest heading change per time unit
  float Shield = 0;
  float Health = 0;  // also the score of a kill or a delivered bonus
  float Damage = 0;  // also the shield strength that stops the unit
  OffsetArray<TUnitTypeWeapon, 1, 2> Weapons;
};

// Indexed by a unit's Kind, 0..160. 77 and 78 are unused and all zero.
extern const std::array<TUnitType, kUnitTypeCount> UnitTypes;

}  // namespace kelvarn
