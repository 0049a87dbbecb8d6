#pragma once
// What a blow looks and sounds like: the flash and sparks on a shield that
// stopped a projectile, and the hit effect of each kind on a body.
#include <cstdint>

#include "base/types.h"
#include "game.h"

namespace kelvarn {

// Where a blow landed: the point sparks fly from, and the same point
// relative to the struck unit's centre (where attached flashes sit).
struct HitSpot {
  TPoint2f Origin;
  TPoint2f Offset;
};

// The shield of the unit in slot `target` stops `shooter`; a = the direction
// from the target's centre toward the blow.
void ShowShieldBlow(Game& g, const TUnit& shooter, int32_t target, float a);

// The hit effect of `shooter`'s kind on the body of the unit in slot `target`.
// `direct` is false when a flak shell's proximity fuse went off.
void ShowBodyHit(Game& g, const TUnit& shooter, int32_t target, const HitSpot& spot, bool direct);

}  // namespace kelvarn
