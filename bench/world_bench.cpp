#include <benchmark/benchmark.h>

#include <memory>

#include "game.h"
#include "platform/headless/headless_platform.h"
#include "sim/create_blast.h"
#include "sim/create_surface_effects.h"
#include "sim/create_unit.h"
#include "sim/sea_blasts.h"
#include "world/blasts.h"
#include "world/hit_tests.h"
#include "world/surface_effects.h"
#include "world/units.h"

using namespace kelvarn;

namespace {

std::unique_ptr<Game> MakeWorldGame(HeadlessPlatform& platform) {
  auto g = std::make_unique<Game>(platform);
  g->settings.SoundOn = false;
  g->settings.GraphicLevel = 4;
  g->play.AmmoFactor = 1;
  for (auto& s : g->assets.UnitSprites) s.Size = 20;
  for (auto& b : g->assets.BlastSprites) b.FrameCount = 25;
  g->sea.WaterLevel.fill(10);
  g->sea.ColumnWater.Fill(10);
  return g;
}

// A frame's worth of blast traffic: 4000 created, then all removed by a walk
// that deletes every one, as the blast pass does when they expire.
void BM_BlastChurn4000(benchmark::State& state) {
  HeadlessPlatform platform;
  auto g = MakeWorldGame(platform);
  for (auto _ : state) {
    for (int i = 0; i < 4000; ++i) CreateBlast(*g, {float(i % 800), 300}, 4, 0, {0, -1}, 0.5f);
    World& w = g->world;
    for (w.Blasts.Rewind(); w.Blasts.Next();) DeleteBlast(g->world);
  }
  state.SetItemsProcessed(state.iterations() * 4000);
}
BENCHMARK(BM_BlastChurn4000);

// The nearest-target search over a full world of 800 units.
void BM_FindNearestTarget800(benchmark::State& state) {
  HeadlessPlatform platform;
  auto g = MakeWorldGame(platform);
  g->settings.GameMode = 2;
  for (int i = 0; i < 800; ++i)
    CreateUnit(*g, {float((i * 37) % 3200), float(50 + i % 400)}, {0, 0}, 0, uint8_t(i % 2 ? 20 : 131),
               i % 3 ? kCodeEnemyNoTarget : kCodeFriendNoTarget);
  int32_t slot = 1;
  for (auto _ : state) {
    benchmark::DoNotOptimize(FindNearestTarget(g->world, GameTypeOf(g->settings.GameMode), slot, kTargetAircraft));
    slot = slot % 800 + 1;
  }
}
BENCHMARK(BM_FindNearestTarget800);

// The largest sea blast, on screen at the highest detail, and the removal of
// everything it made.
void BM_SeaBlastAircraftOnScreen(benchmark::State& state) {
  HeadlessPlatform platform;
  auto g = MakeWorldGame(platform);
  for (auto _ : state) {
    CreateSeaBlast(*g, 400, kSeaBlastAircraft, 0);
    state.PauseTiming();
    DeleteAllBlasts(g->world);
    DeleteAllSurfaceEffects(g->world);
    g->sea.WaterLevel.fill(10);
    g->sea.SeaPush.fill(0);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_SeaBlastAircraftOnScreen);

}  // namespace
