// The player's electric field runs through the water round the craft.
#include <cmath>

#include "sim/units/unit_steps.h"
#include "world/world_math.h"

namespace kelvarn {

namespace {

constexpr size_t kElectricField = 1;  // the timed effect
constexpr float kFieldReach = 300;

}  // namespace

void ApplyElectricField(Game& g, TUnit& u, UnitStep&) {
  if (!g.player.TimedEffects[kElectricField].Active || !u.Wet) return;
  if (std::fabs(WrapDeltaX(u.X - g.world.Units[0].X)) < kFieldReach) u.Health = 0;
}

}  // namespace kelvarn
