#pragma once
// Who is near whom, and what touches what.
#include <cstdint>

#include "base/types.h"

namespace kelvarn {

struct Game;

// Classes of FindNearestTarget.
constexpr int32_t kTargetAircraft = 0;  // live aircraft of the other side
constexpr int32_t kTargetOrdnance = 1;  // live mines, torpedoes, bombs, missiles of the other side
constexpr int32_t kTargetAnyBody = 2;   // anything but gun and plasma shots, either side

// Slot of the nearest unit of the class by rough distance, or -1. Ties keep
// the earlier unit in UnitOrder, the player's craft first; nothing 3200 or
// more away is chosen.
int32_t FindNearestTarget(const Game& g, int32_t slot, int32_t targetClass);

// Whether world point p lies on the unit in that slot (slot 0: on the player's craft).
bool PointHitsUnit(const Game& g, TPoint2f p, int32_t slot);

// Whether the unit in `slot`, placed at p, touches its target (or, with the
// shield test, the target's shield bubble). Leaves the contact point in
// g.world.HitPoint and sets g.world.DirectHit (0: the proximity fuse went off).
bool UnitHitsTarget(Game& g, int32_t slot, TPoint2f p, bool shieldTest);

}  // namespace kelvarn
