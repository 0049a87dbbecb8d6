/*
 * Forwards each surface effect removal to Remove on its pool in World, and a full reset to Clear
 * on all six pools.
 */
#include "world/surface_effects.h"

namespace kelvarn {

void DeleteFoam(World& w) { w.Foams.Remove(); }
void DeleteAlgae(World& w) { w.AlgaePatches.Remove(); }
void DeleteIce(World& w) { w.IceFloes.Remove(); }
void DeleteWawe(World& w) { w.Waves.Remove(); }
void DeleteWaweUp(World& w) { w.RisingWaves.Remove(); }
void DeleteFire(World& w) { w.Fires.Remove(); }

void DeleteAllSurfaceEffects(World& w) {
  w.Waves.Clear();
  w.RisingWaves.Clear();
  w.Fires.Clear();
  w.AlgaePatches.Clear();
  w.IceFloes.Clear();
  w.Foams.Clear();
}

}  // namespace kelvarn
