/*
 * Connects the sea surface, foam and free blast drawing passes to the game's renderer, assets,
 * world pools and sea. For free blasts, the pass gets a splash handler carrying the Game. Through
 * it, drops that reach open water can leave foam.
 */
#include "render/foam_pass.h"
#include "render/free_blast_pass.h"
#include "render/sea_surface_pass.h"
#include "sim/game_passes.h"
#include "world/surface_effects.h"
#include "world/unit_kinds.h"
#include "sim/create_surface_effects.h"

namespace kelvarn {

namespace {

// A drop that meets open water leaves foam one time in two.
void SplashFoam(void* context, float x) {
  // The context is the Game that FreeBlastPass put into the SplashHandler.
  Game& g = *static_cast<Game*>(context);
  if (!g.rng.OneIn(2)) return;
  const int32_t frame = g.rng.RandInt(20);
  const double r1 = g.rng.Random(), r2 = g.rng.Random(), r3 = g.rng.Random();
  CreateFoam(g, TPoint2f{x, 2}, kBlastFoam, frame,
             TPoint2f{static_cast<float>(0.8 * r2 - 0.4), static_cast<float>(0.5 * r3)},
             static_cast<float>(0.2 * r1 + 0.15));
}

}  // namespace

void SeaSurfacePass(Game& g) { DrawSeaSurface(g.renderer, g.assets, g.sea, g.rng); }

void FoamPass(Game& g) {
  RunFoamPass(g.renderer, g.assets, g.world.Foams, g.sea, g.frame.FrameFactor, g.frame.Paused);
}

void FreeBlastPass(Game& g) {
  RunFreeBlastPass(g.renderer, g.assets, g.world.Blasts, g.sea, g.frame.FrameFactor, SplashHandler{&g, SplashFoam});
}

}  // namespace kelvarn
