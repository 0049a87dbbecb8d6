#pragma once
// Who is near whom, and what touches what.
#include <cstdint>

#include "assets/assets_state.h"
#include "base/types.h"
#include "world/unit_kinds.h"
#include "world/world_state.h"

namespace kelvarn {

// Classes of FindNearestTarget.
constexpr int32_t kTargetAircraft = 0;  // live aircraft of the other side
constexpr int32_t kTargetOrdnance = 1;  // live mines, torpedoes, bombs, missiles of the other side
constexpr int32_t kTargetAnyBody = 2;   // anything but gun and plasma shots, either side

// Slot of the nearest unit of the class by rough distance, or -1. Ties keep
// the earlier unit in UnitOrder, the player's craft first (it is a candidate
// except in the flak battery and, for kTargetAnyBody, the gunboat); nothing
// 3200 or more away is chosen.
int32_t FindNearestTarget(const World& w, GameType type, int32_t slot, int32_t targetClass);

// Whether world point p lies on the unit in that slot. Slot 0 is the player's
// craft of game type `type`, whose shape is frame 0 of its prepared sprite.
bool PointHitsUnit(const World& w, const Assets& a, GameType type, TPoint2f p, int32_t slot);

// Whether the unit in `slot`, placed at p, touches its target (or, with the
// shield test, the target's shield bubble). Leaves the contact point in
// w.HitPoint and sets w.DirectHit (0: the proximity fuse went off).
bool UnitHitsTarget(World& w, const Assets& a, GameType type, int32_t slot, TPoint2f p, bool shieldTest);

}  // namespace kelvarn
