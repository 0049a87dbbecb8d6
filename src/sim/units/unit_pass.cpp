// The pass over every live unit, once per game frame (also while paused,
// when the frame factor is 0 and nothing moves). Each unit goes through the
// steps below in this order; a step that differs by family hands over to the
// family's own file. A unit removed at the end of its step is replaced in
// the list by the last one, which the walk then updates; units created
// during the pass are appended and updated in the same pass.
#include "sim/game_passes.h"
#include "sim/units/aircraft.h"
#include "sim/units/contact.h"
#include "sim/units/destruction.h"
#include "sim/units/floating_bodies.h"
#include "sim/units/movement.h"
#include "sim/units/unit_steps.h"
#include "sim/units/weapons.h"

namespace kelvarn {

namespace {

// The sea's pushes are gathered afresh by this frame's sea blasts; the sides
// are counted afresh.
void PrepareUnitPass(Game& g) {
  g.sea.SeaPush.fill(0);
  g.play.SideCount[0] = g.play.SideCount[1] = 0;
}

void UpdateUnit(Game& g, int32_t slot) {
  TUnit& u = g.world.Units[slot];
  UnitStep step{.Slot = slot};
  CountSide(g, u, step);
  PlayEngineSound(g, u, step);
  AdvanceTimers(g, u, step);
  ChooseTarget(g, u, step);
  if (IsMissile(u.Kind)) InterfereWithMissile(g, u, step);  // only missiles are jammed or captured
  TouchWater(g, u, step);
  TurnUnit(g, u, step);
  ThrustUnit(g, u, step);
  LayExhaustTrail(g, u, step);
  if (!IsAircraftOrCarrier(u.Kind)) TriggerWeapon(g, u, step);  // aircraft have no trigger nor life time
  MoveUnit(g, u, step);
  ApplyStrikeZones(g, u, step);
  // The battery has no craft to take bonuses; they are collected by striking them.
  if (GameTypeOf(g.settings.GameMode) == GameType::FlakBattery) CollectStruckBonus(g, u, step);
  FlyAircraft(g, u, step);
  ApplyElectricField(g, u, step);
  if (!IsAircraftOrCarrier(u.Kind)) AgeWeapon(g, u, step);
  ResolveDamage(g, u, step);
  u.HitByPlayer = 0;
  LeaveWorld(g, u, step);
  DrawOrCutParachutes(g, u, step);
  RemoveOrDraw(g, u, step);
}

}  // namespace

void UnitPass(Game& g) {
  PrepareUnitPass(g);
  auto& units = g.world.Units;
  for (units.Rewind(); units.Next();) UpdateUnit(g, units.CurrentSlot());
}

}  // namespace kelvarn
