#include <benchmark/benchmark.h>

#include "base/surface.h"

// Blitting a full 800x600 frame, the cost every frame pays at least once.
static void BM_FullFrameBlit(benchmark::State& state) {
  kelvarn::Surface src(800, 600, 32), dst(800, 600, 32);
  for (auto _ : state) {
    dst.Blit(0, 0, src, false);
    benchmark::DoNotOptimize(dst.Pixels());
  }
}
BENCHMARK(BM_FullFrameBlit);
