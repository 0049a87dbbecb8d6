// Who a unit is after. Flak shells look again every frame, since their fuse
// answers to whatever comes nearest; aircraft and ordnance keep a target
// until it is gone.
#include "sim/units/unit_sprite_kinds.h"
#include "sim/units/unit_steps.h"
#include "world/blasts.h"
#include "world/hit_tests.h"
#include "sim/create_blast.h"

namespace kelvarn {

namespace {

// Aircraft and ordnance choose aircraft of the other side; shots and bonuses
// are sent at their target when they are made.
constexpr bool ChoosesItsTarget(int32_t kind) { return IsAircraft(kind) || IsOrdnance(kind); }

}  // namespace

void ChooseTarget(Game& g, TUnit& u, UnitStep& step) {
  if (IsFlakShell(u.Kind)) {
    u.Target = FindNearestTarget(g.world, GameTypeOf(g.settings.GameMode), step.Slot, kTargetAnyBody);
    u.HasHit = 0;
  }
  if (!ChoosesItsTarget(u.Kind) || u.Target >= 0) return;
  u.Target = FindNearestTarget(g.world, GameTypeOf(g.settings.GameMode), step.Slot, kTargetAircraft);
  // The player sees what the friends go for.
  if (u.Target >= 0 && u.Friendly)
    CreateBlastUnit(g, TPoint2f{}, kSpriteTargetMarker, u.Target, 0, TPoint2f{}, 0.5f, true);
}

}  // namespace kelvarn
