// The sea under the heaviest load the pools allow: 5000 waves, 5000 fires,
// 5000 algae patches and 10 ice floes, at the highest graphic detail. Each
// iteration starts from the same sea, so every frame does the same work.
//   ./build/test/kelvarn_bench --benchmark_filter='Sea'
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "game.h"
#include "platform/headless/headless_platform.h"
#include "render/locked_phase.h"
#include "render/sea_surface_pass.h"
#include "render/sprite_renderer.h"
#include "sim/game_passes.h"
#include "world/surface_effects.h"
#include "world/world_math.h"
#include "sim/create_surface_effects.h"

using namespace kelvarn;

namespace {

// Flame and algae strips with an opacity that varies over their height and width.
void PaintStrips(Assets& a) {
  for (int32_t n = 1; n <= FireColumnSet::kMaxHeight; ++n)
    for (int32_t k = 1; k <= n; ++k)
      for (int32_t x = 0; x < FireColumnSet::kWidth; ++x)
        for (int32_t v = 0; v < FireColumnSet::kVariants; ++v)
          a.FireColumns.At(n, k, x, v) = CanvasPixel{static_cast<uint8_t>(2 * x), static_cast<uint8_t>(12 * k),
                                                     static_cast<uint8_t>(200 - 40 * v),
                                                     static_cast<uint8_t>(255 - 255 * k / (n + 1))};
  for (int32_t n = 1; n <= AlgaeTopSet::kMaxHeight; ++n)
    for (int32_t k = 1; k <= n; ++k)
      for (int32_t x = 0; x < AlgaeTopSet::kWidth; ++x)
        a.AlgaeTops.At(n, k, x) = CanvasPixel{30, static_cast<uint8_t>(120 + x), 50, static_cast<uint8_t>(60 + 30 * k)};
}

struct BusySea {
  HeadlessPlatform Platform;
  std::unique_ptr<Game> G = std::make_unique<Game>(Platform);
  // The sea every iteration starts from.
  Sea StartSea;
  decltype(World::Waves) StartWaves;
  decltype(World::Fires) StartFires;
  decltype(World::AlgaePatches) StartAlgae;
  decltype(World::IceFloes) StartIce;

  explicit BusySea(int32_t bits) {
    Game& g = *G;
    g.settings.GraphicLevel = 4;
    g.settings.SoundOn = false;
    g.frame.FrameFactor = 0.5f;
    g.world.Units[0].X = 400;
    g.player.TimedEffects[1].Active = 1;  // the field over the middle of the screen
    g.sea.WaterLevel.fill(12);
    SetScrollFromCamera(g.renderer, 0);
    g.rng.Seed(17);
    // Fires and algae over the whole world, a quarter of them on screen; the
    // floes on a stretch of their own, half of them on screen.
    for (int i = 0; i < 5000; ++i) {
      const auto x = static_cast<float>((i * 1231) % 2600 + 600);
      CreateFire(g, static_cast<uint8_t>(i % 3), WrapX(x - 600), 0.3f * static_cast<float>(i % 7 - 3), 3, 50);
      CreateAlgae(g, 2, 0.2f * static_cast<float>(i % 5 - 2), WrapX(x + 17 - 600), 40);
      CreateWawe(g, static_cast<uint8_t>(i % 2), static_cast<uint8_t>(i % 3 == 0), static_cast<float>((i * 97) % 3200),
                 (i % 2 ? 1.0f : -1.0f) * (1 + static_cast<float>(i % 5)), 1.5f + static_cast<float>(i % 4));
    }
    for (int i = 0; i < 10; ++i) CreateIce(g, 560 + 90 * (i % 5) + (i / 5) * 1600, 0, 40);
    for (int i = 0; i < 30; ++i) SeaSimulation(g);  // floes spread, glow and algae settle
    for (int i = 0; !g.world.Waves.Full(); ++i)
      CreateWawe(g, 1, 0, static_cast<float>((i * 41) % 3200), 3, 3);  // the wave list full again
    StartSea = g.sea;
    StartWaves = g.world.Waves;
    StartFires = g.world.Fires;
    StartAlgae = g.world.AlgaePatches;
    StartIce = g.world.IceFloes;

    PaintStrips(g.assets);
    Renderer& r = g.renderer;
    for (int32_t y = 0; y < 601; ++y)
      for (int32_t x = 0; x < 801; ++x) r.Far(y, x) = TColor3{static_cast<uint8_t>(x), static_cast<uint8_t>(y), 90};
    r.BandColour = TColor3{170, 70, 50};
    g.assets.FrameSurface.Create(800, 600, bits);
    BeginLockedPhase(r, g.assets);
  }

  void Restart() {
    Game& g = *G;
    g.sea = StartSea;
    g.world.Waves = StartWaves;
    g.world.Fires = StartFires;
    g.world.AlgaePatches = StartAlgae;
    g.world.IceFloes = StartIce;
  }
};

BusySea& SeaOf(int32_t bits) {
  static BusySea sea32(32), sea16(16);
  return bits == 16 ? sea16 : sea32;
}

void CountRecords(benchmark::State& state, const Game& g) {
  state.counters["waves"] = g.world.Waves.Count();
  state.counters["fires"] = g.world.Fires.Count();
  state.counters["algae"] = g.world.AlgaePatches.Count();
  state.counters["floes"] = g.world.IceFloes.Count();
}

// One frame of the sea simulation.
void BM_SeaSimulation(benchmark::State& state) {
  BusySea& sea = SeaOf(32);
  for (auto _ : state) {
    state.PauseTiming();
    sea.Restart();
    state.ResumeTiming();
    SeaSimulation(*sea.G);
  }
  CountRecords(state, *sea.G);
}
BENCHMARK(BM_SeaSimulation)->Unit(benchmark::kMicrosecond);

// One frame's sea-surface pass: algae, three flame bodies and the water over 800 columns.
void BM_SeaSurfacePass(benchmark::State& state) {
  BusySea& sea = SeaOf(static_cast<int32_t>(state.range(0)));
  Game& g = *sea.G;
  sea.Restart();
  SeaSimulation(g);
  for (auto _ : state) {
    state.PauseTiming();
    ClearDrawnMask(g.renderer);
    state.ResumeTiming();
    DrawSeaSurface(g.renderer, g.assets, g.sea, g.rng);
  }
  benchmark::DoNotOptimize(g.renderer.FramePixels.data());
}
BENCHMARK(BM_SeaSurfacePass)->Arg(32)->Arg(16)->Unit(benchmark::kMicrosecond);

// Both, with the floes drawn between them as in a game frame.
void BM_SeaFrame(benchmark::State& state) {
  BusySea& sea = SeaOf(static_cast<int32_t>(state.range(0)));
  Game& g = *sea.G;
  for (auto _ : state) {
    state.PauseTiming();
    sea.Restart();
    ClearDrawnMask(g.renderer);
    state.ResumeTiming();
    SeaSimulation(g);
    IceAndAttachedBlasts(g);
    DrawSeaSurface(g.renderer, g.assets, g.sea, g.rng);
  }
  CountRecords(state, g);
  benchmark::DoNotOptimize(g.renderer.FramePixels.data());
}
BENCHMARK(BM_SeaFrame)->Arg(32)->Arg(16)->Unit(benchmark::kMicrosecond);

}  // namespace
