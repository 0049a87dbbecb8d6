// The unit pass with a full world: 800 live units of mixed kinds, and 800 of
// one family at a time for the time each family takes per unit. With the
// argument 1 the units are drawn with the generated pictures at 32 bits (when
// the data file is found: KELVARN_DATA_DIR or beside the program); with 0
// only their steps run. Every iteration starts from the same world.
//   ./build/test/kelvarn_bench --benchmark_filter='UnitPass'
#include <benchmark/benchmark.h>

#include <cstdio>
#include <functional>
#include <memory>

#include "app/staged_loading.h"
#include "assets/picture_loader.h"
#include "platform/headless/headless_platform.h"
#include "render/sprite_renderer.h"
#include "sim/game_passes.h"
#include "world/blasts.h"
#include "world/difficulty_tables.h"
#include "world/units.h"
#include "sim/create_unit.h"

using namespace kelvarn;

namespace {

constexpr int32_t kCraftX = 500;

struct BenchWorld {
  HeadlessPlatform Platform;
  std::unique_ptr<App> A = std::make_unique<App>(Platform);
  Game* G = &A->game;
  bool Pictures = false;

  BenchWorld() {
    Game& g = *G;
    App& app = *A;
    g.settings.GraphicLevel = 2;
    g.settings.TrueColor = true;
    g.settings.SoundOn = false;
    g.renderer.BackBuffer.Create(800, 600, 32);
    try {
      UpdatePic(g.assets, g.platform.DataDir(), app.shell.GameScreen, 32, true);
      while (app.shell.LoadStage > 0) RunStagedLoadingFrame(app);
      Pictures = g.assets.UnitSprites[22].FrameCount > 0;
    } catch (const std::exception& e) {
      std::fprintf(stderr, "unit pass bench without pictures: %s\n", e.what());
    }
    if (!Pictures)
      for (TUnitDC& s : g.assets.UnitSprites) s.Size = 30;
    if (g.assets.FrameSurface.Empty()) g.assets.FrameSurface.Create(800, 600, 32);
    g.assets.FrameSurface.Lock();

    g.settings.GameMode = 2;
    g.settings.Difficulty = 3;
    EnterScreen(app, 3);
    g.frame.FrameFactor = 0.5f;
    g.play.SpeedFactor = 0.75f;
    g.play.ReloadFactor = 1;
    g.play.AmmoFactor = 1;
    g.sea.WaterLevel.fill(10);
    g.sea.SurfaceLine.Fill(TSurfacePoint{511, 0});
    TUnit& craft = g.world.Units[0];
    craft.X = kCraftX;
    craft.Y = 480;
    craft.Health = 1000;
    craft.Radius = 90;
  }
};

BenchWorld& World0() {
  static BenchWorld world;
  return world;
}

// Fills the world with 800 units whose kinds `kindOf` gives, spread over the
// screen and a little beyond it, half on either side; a few passes let them
// choose their targets before the world is kept as each iteration's start.
void Populate(Game& g, const std::function<uint8_t(int32_t)>& kindOf) {
  DeleteAllUnits(g.world);
  DeleteAllBlasts(g.world);
  for (int32_t i = 0; g.world.Units.Count() < kMaxUnits; ++i) {
    const TPoint2f at{static_cast<float>(100 + (i * 37) % 800), static_cast<float>(40 + (i * 13) % 420)};
    const float vx = static_cast<float>(i % 5) - 2;
    const int32_t code = IsAircraft(kindOf(i)) ? (i % 2 ? kCodeEnemyNoTarget : kCodeFriendNoTarget) : 0;
    CreateUnit(g, at, TPoint2f{vx, 0.5f}, vx < 0 ? -1.4f : 1.4f, kindOf(i), code);
  }
  for (int32_t i = 0; i < 3; ++i) UnitPass(g);
  DeleteAllBlasts(g.world);
}

void RunPass(benchmark::State& state, const std::function<uint8_t(int32_t)>& kindOf) {
  Game& g = *World0().G;
  Populate(g, kindOf);
  const auto start = g.world.Units;
  const int32_t live = start.Count();
  const bool drawn = state.range(0) != 0 && World0().Pictures;
  if (drawn)
    AttachTarget(g.renderer, g.assets.FrameSurface);
  else
    g.renderer.Target = nullptr;
  for (auto _ : state) {
    state.PauseTiming();
    g.world.Units = start;
    DeleteAllBlasts(g.world);
    state.ResumeTiming();
    UnitPass(g);
  }
  state.counters["units"] = static_cast<double>(live);
  state.counters["per_unit"] =
      benchmark::Counter(live, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  state.SetLabel(drawn ? "drawn" : "steps only");
}

// Kinds of one family, in turn.
std::function<uint8_t(int32_t)> Cycle(int32_t first, int32_t last) {
  return [first, last](int32_t i) { return static_cast<uint8_t>(first + i % (last - first + 1)); };
}

// What a busy frame holds: a tenth aircraft, the rest shots and weapons of every kind.
uint8_t Mixed(int32_t i) {
  static constexpr uint8_t kKinds[] = {0,   23,  51,  79,  80,  82,  87,  88,  91,  79,  80,  87,  118, 122,
                                       128, 131, 132, 137, 147, 150, 151, 156, 160, 105, 76,  79,  80,  87,
                                       131, 132, 133, 140, 144, 147, 148, 149, 150, 152, 154, 158, 3,   27};
  return kKinds[static_cast<size_t>(i) % (sizeof kKinds)];
}

void BM_UnitPass800Mixed(benchmark::State& state) { RunPass(state, Mixed); }
BENCHMARK(BM_UnitPass800Mixed)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_UnitPass800Helicopters(benchmark::State& state) { RunPass(state, Cycle(kFirstHelicopter, kLastHelicopter)); }
BENCHMARK(BM_UnitPass800Helicopters)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_UnitPass800Fighters(benchmark::State& state) { RunPass(state, Cycle(kFirstFighter, kLastFighter)); }
BENCHMARK(BM_UnitPass800Fighters)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_UnitPass800Bombers(benchmark::State& state) { RunPass(state, Cycle(kFirstBomber, kBonusCarrier)); }
BENCHMARK(BM_UnitPass800Bombers)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_UnitPass800Shots(benchmark::State& state) { RunPass(state, Cycle(kFirstShot, kLastShot)); }
BENCHMARK(BM_UnitPass800Shots)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_UnitPass800Bombs(benchmark::State& state) { RunPass(state, Cycle(kFirstBomb, kLastBomb)); }
BENCHMARK(BM_UnitPass800Bombs)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_UnitPass800Missiles(benchmark::State& state) { RunPass(state, Cycle(kFirstMissile, kLastMissile)); }
BENCHMARK(BM_UnitPass800Missiles)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_UnitPass800FloatingBodies(benchmark::State& state) { RunPass(state, Cycle(kFirstBonus, kLastTorpedo)); }
BENCHMARK(BM_UnitPass800FloatingBodies)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
