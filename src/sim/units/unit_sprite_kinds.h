#pragma once
// Names for the unit sprite kinds (indices of UnitSprites) that the unit steps
// draw or attach to units: the parachute, the rotor helicopters, and the
// flashes, hits and markers that ride on a unit.
#include <cstdint>

#include "world/blast_record.h"

namespace kelvarn {

enum UnitSpriteKind : uint8_t {
  kSpriteParachute = 6,
  kSpriteElectro = 7,       // the electric hit that stops an engine
  kSpriteTargetMarker = kTargetMarkerSprite,  // a friend's target; at most one per unit
  kSpriteShieldSmall = 10,  // shield flashes, small to big
  kSpriteShieldMedium = 11,
  kSpriteShieldBig = 12,
  kSpriteHitRedSmall = 13,  // hits and muzzle flashes
  kSpriteHitRedBig = 14,
  kSpriteHitBlueSmall = 15,
  kSpriteHitBlueBig = 16,
  kSpriteHitLight = 17,
  kSpriteRotorHelicopter = 18,  // 18 and 19: turn frames times rotor frames
  kSpriteRotorHelicopterAlt = 19,
};

// The rotor's pictures in each turn frame of such a helicopter.
inline constexpr int32_t kRotorFrames = 3;

// Helicopters drawn with a turning rotor; they also aim their guns freely.
constexpr bool HasRotorFrames(int32_t sprite) {
  return sprite == kSpriteRotorHelicopter || sprite == kSpriteRotorHelicopterAlt;
}

}  // namespace kelvarn
