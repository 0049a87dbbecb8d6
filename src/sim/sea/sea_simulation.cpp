#include "sim/game_passes.h"
#include "sim/sea/sea_frame.h"

namespace kelvarn {

// The sea of this frame, before the unit pass: everything on the water moves,
// then the surface is rebuilt from the calm level, the waves and the spray.
void SeaSimulation(Game& g) {
  const SeaFrame f(g);
  Sea& sea = g.sea;
  World& w = g.world;
  RefillCalmLevel(sea, f);
  BurnFires(w, sea, f);
  GrowAlgae(w, sea, f);
  FloatIceFloes(w, sea, g.rng, f);
  LayCalmSwell(sea, f);
  MoveRisingWaves(w, sea, f);
  SlideRisingWaves(w, sea, f);
  MoveWaves(g, f);
  TurnAndEndWaves(w, sea, f);
  SmoothSurface(sea);
  CountGlowAndAlgae(sea, g.rng, f);
  TraceSurfaceLine(sea);
  // The pushes are spent; the sea blasts of the coming unit pass make new ones.
  sea.SeaPush.fill(0);
}

}  // namespace kelvarn
