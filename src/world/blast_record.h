#pragma once
// Blasts (explosions, smoke and exhaust puffs, sparks, spray, flashes,
// target markers) and the damage marks drawn on the player's craft.
#include <cstdint>

namespace kelvarn {

constexpr int32_t kBlastSlots = 10000;  // slots 1..10000
constexpr int32_t kTargetMarkerSprite = 8;

// A free blast flies in the world with a blast kind of BlastSprites; an
// attached one rides on unit Owner with a unit sprite kind of UnitSprites and
// keeps its offset from the unit's centre in X and Y as Dist and Bearing.
struct TBlast {
  float X = 0;   // free: world x; attached: Dist
  float Y = 0;   // free: world y; attached: Bearing, relative to the unit's Angle
  float VX = 0;  // free: velocity; attached: velocity of the offset
  float VY = 0;
  uint8_t Kind = 0;    // free: blast kind
  uint8_t Sprite = 0;  // attached: unit sprite kind
  uint8_t InUse = 0;
  int32_t Owner = -1;  // -1 for a free blast, else the carrying unit's slot
  int32_t FrameCount = 0;
  float Rate = 0;   // frames per time unit
  float Frame = 0;  // drawn at Round(Frame) once it is 0 or more
  float Fall = 0;   // free: downward pull (the kind's BlastRate); attached: 0

  float& Dist() { return X; }
  float Dist() const { return X; }
  float& Bearing() { return Y; }
  float Bearing() const { return Y; }
};

constexpr int32_t kMaxDamageMarks = 50;

// A mark of damage in the craft's own, unrotated frame, relative to its centre.
struct TDamageMark {
  float X = 0;
  float Y = 0;
  uint8_t Variant = 0;  // which of the 25 mark pictures
  float Angle = 0;      // the mark's own turn
};

}  // namespace kelvarn
