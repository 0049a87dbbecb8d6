/*
 * Times the biggest single burst of combat effects one frame can cause. MakeCombatGame builds a
 * Game on a headless platform with sound off, graphic level 4, every speed and ammo factor at 1,
 * fixed sprite sizes and a flat sea. Each iteration first empties the world untimed and creates a
 * damaged bomber and a fire bomb. It then times ResolveDamage on the bomber followed by
 * TriggerWeapon on the bomb. The blasts and fires left afterwards are summed and reported as
 * averages per iteration.
 */
#include <benchmark/benchmark.h>

#include <memory>

#include "game.h"
#include "platform/headless/headless_platform.h"
#include "sim/units/destruction.h"
#include "sim/units/weapons.h"
#include "world/blasts.h"
#include "world/surface_effects.h"
#include "world/units.h"
#include "sim/create_unit.h"

using namespace kelvarn;

namespace {

std::unique_ptr<Game> MakeCombatGame(HeadlessPlatform& platform) {
  auto g = std::make_unique<Game>(platform);
  g->settings.SoundOn = false;
  g->settings.GraphicLevel = 4;  // the most blasts allowed at once
  g->settings.GameMode = 2;
  g->play.AmmoFactor = 1;
  g->play.SpeedFactor = 1;
  g->frame.FrameFactor = 1;
  for (auto& s : g->assets.UnitSprites) s.Size = 64;
  for (auto& b : g->assets.BlastSprites) b.FrameCount = 25;
  g->sea.WaterLevel.fill(10);
  g->sea.ColumnWater.Fill(10);
  // Every surface column from -20 to 819, 840 in all, is put at y 511, so the blasts near the
  // edges also find the flat water.
  for (long c = -20; c <= 819; ++c) g->sea.SurfaceLine[c].Y = 511;
  return g;
}

void Clear(Game& g) {
  DeleteAllUnits(g.world);
  DeleteAllBlasts(g.world);
  DeleteAllSurfaceEffects(g.world);
  // Resetting SeaPush along with the three lists means each iteration starts from the same sea.
  g.sea.SeaPush.fill(0);
}

// The largest thing the combat code sets off in one frame: a heavy bomber
// shot to pieces over the water, and a fire bomb laying its carpet of
// burning fuel, both on screen.
void BM_WreckExplosionAndFireCarpet(benchmark::State& state) {
  HeadlessPlatform platform;
  auto g = MakeCombatGame(platform);
  int64_t blasts = 0, fires = 0;
  for (auto _ : state) {
    state.PauseTiming();
    Clear(*g);
    CreateUnit(*g, {400, 300}, {3, 1}, 1.4f, 52, kCodeEnemyNoTarget);
    // The unit just created is the one at the last place of the order, Order(Count()).
    const int32_t bomber = g->world.Units.Order(g->world.Units.Count());
    g->world.Units[bomber].Health = -500;
    g->world.Units[bomber].HitByPlayer = 1;
    CreateUnit(*g, {450, 515}, {0, 2}, 0, 134, 0);
    const int32_t fireBomb = g->world.Units.Order(g->world.Units.Count());
    g->world.Units[fireBomb].Wet = 1;
    state.ResumeTiming();

    UnitStep wreck{bomber, false, 400, {}, false};
    ResolveDamage(*g, g->world.Units[bomber], wreck);
    UnitStep bomb{fireBomb, false, 450, {}, false};
    TriggerWeapon(*g, g->world.Units[fireBomb], bomb);

    // Counted after both calls and before the next Clear, so each sum holds exactly what one
    // iteration created.
    blasts += g->world.Blasts.Count();
    fires += g->world.Fires.Count();
  }
  // kAvgIterations divides the sums by the iteration count: 1000 iterations leaving 120 blasts
  // each report 120.
  state.counters["blasts"] = benchmark::Counter(static_cast<double>(blasts), benchmark::Counter::kAvgIterations);
  state.counters["fires"] = benchmark::Counter(static_cast<double>(fires), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_WreckExplosionAndFireCarpet);

}  // namespace
