#pragma once
// The constant table of unit types, and the code families the game tests against.
#include <array>
#include <cstdint>

#include "base/offset_array.h"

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

constexpr int32_t kUnitTypeCount = 161;

// Indexed by a unit's Kind, 0..160. 77 and 78 are unused and all zero.
extern const std::array<TUnitType, kUnitTypeCount> UnitTypes;

// Code families. The boundaries are exact.
constexpr bool KindIn(int32_t kind, int32_t lo, int32_t hi) { return kind >= lo && kind <= hi; }
constexpr bool IsHelicopter(int32_t kind) { return KindIn(kind, 0, 19); }
constexpr bool IsFighter(int32_t kind) { return KindIn(kind, 20, 49); }
constexpr bool IsBomber(int32_t kind) { return KindIn(kind, 50, 74); }
constexpr bool IsAircraft(int32_t kind) { return kind < 75; }
constexpr int32_t kBonusCarrier = 75;
constexpr int32_t kWreckPiece = 76;
constexpr bool IsShot(int32_t kind) { return KindIn(kind, 79, 95); }
constexpr bool IsFlakShell(int32_t kind) { return KindIn(kind, 81, 86); }
constexpr bool IsBonus(int32_t kind) { return KindIn(kind, 96, 117); }
constexpr bool IsMine(int32_t kind) { return KindIn(kind, 118, 127); }
constexpr bool IsTorpedo(int32_t kind) { return KindIn(kind, 128, 130); }
constexpr bool IsBomb(int32_t kind) { return KindIn(kind, 131, 146); }
constexpr bool IsMissile(int32_t kind) { return KindIn(kind, 147, 160); }

}  // namespace kelvarn
