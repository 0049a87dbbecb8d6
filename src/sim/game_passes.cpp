#include "sim/game_passes.h"

#include "base/numeric.h"
#include "render/sprite_renderer.h"
#include "world/unit_types.h"

namespace kelvarn {

void SteerPlayer(Game&) {}
void MoveShipOnWaves(Game&) {}
void FirePlayerGuns(Game&) {}
void DrawPlayerCraft(Game&) {}
void EquipmentPass(Game&) {}
void TimedEffectsPass(Game&) {}
void SeaSimulation(Game&) {}
void IceAndAttachedBlasts(Game&) {}
void SeaSurfacePasses(Game&) {}

// Until the units' behaviours are written, the pass counts the sides and
// shows every unit where it is.
void UnitPass(Game& g) {
  World& w = g.world;
  g.play.SideCount[0] = g.play.SideCount[1] = 0;
  for (int32_t pos = 1; pos <= w.Units.Count(); ++pos) {
    const TUnit& u = w.Units.At(pos);
    if (IsAircraft(u.Kind) && u.Health > 0) ++g.play.SideCount[u.Friendly ? 1 : 0];
    DrawUnit(g.renderer, g.assets, TPoint2f{u.X, u.Y}, static_cast<int32_t>(Trunc(u.Frame)), u.Angle,
             UnitTypes[u.Kind].Sprite, u.Facing, kUnitBottomRow);
  }
}

}  // namespace kelvarn
