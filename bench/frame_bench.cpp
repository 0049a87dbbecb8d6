// Whole game frames at both pixel depths (the first argument, 16 or 32 bits)
// drawn by 1 thread or one per processor (the second), with the time of each
// pass of the frame as a counter in microseconds:
//   BM_FrameWorst    the "busiest" scene: 800 units, 10000 blasts, fire
//                    carpets, algae and ice floes, at graphic detail 4
//   BM_FrameTypical  the middle of a game: the cruiser at level 21 on the
//                    second difficulty, 40 seconds into the level, its guns
//                    firing at a pointer that sweeps the sky
//   BM_FrameCopy     one plain copy of a whole 800x600 frame, the yardstick
// The frame benchmarks also count `copies`, their frame's time over the time
// of one copy of an 800x600 frame of 4 bytes a pixel measured in the same run.
// The game runs as the program runs it (its own start-up, settings store and
// data files), on a fake clock of 20 ms a frame; every iteration starts from
// the same state and only the frame itself is timed. Drawn by one thread, the
// time is the CPU time of the frame's thread, so that the other programs of a
// shared machine do not count; drawn by several, it is the wall time of the
// frame, which is what the drawing threads shorten (and what the machine's
// other programs lengthen: see `uptime`). The passes share it in proportion
// to their times on the wall clock. `wall_ms` and `thread_cpu_ms` give both.
//   ./build/test/kelvarn_bench --benchmark_filter='BM_Frame'
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <time.h>

#include "app/frame_loop.h"
#include "app/input_handlers.h"
#include "app/scenes.h"
#include "app/game_screen.h"
#include "app/staged_loading.h"
#include "platform/headless/headless_platform.h"
#include "render/sprite_renderer.h"
#include "sim/create_level.h"
#include "sim/game_frame.h"

using namespace kelvarn;

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

double ThreadCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

// A settings store of its own for each depth, so that no real settings are
// read or written: detail 4 and the colour depth, the rest defaults.
void UseSettingsStore(int32_t bits) {
  // Removed when the program ends.
  static struct Stores {
    std::string Dirs[2];
    ~Stores() {
      for (const std::string& d : Dirs)
        if (!d.empty()) std::filesystem::remove_all(d);
    }
  } stores;
  std::string& dir = stores.Dirs[bits == 16 ? 0 : 1];
  if (dir.empty()) {
    char path[] = "/tmp/kelvarn-frame-bench-XXXXXX";
    if (mkdtemp(path) == nullptr) std::abort();
    dir = path;
  }
  std::ofstream(dir + "/settings.txt") << "Graphic=4\nTrueColorOn=" << (bits == 32 ? "On" : "Off") << "\n";
  setenv("KELVARN_CONFIG_DIR", dir.c_str(), 1);
}

// What a frame changes, kept to start every iteration from.
struct FrameStart {
  World world;
  Sea sea;
  Play play;
  Player player;
  Shell shell;
  FrameState frame;
  Rng rng;
};

class FrameScene {
 public:
  // `make` brings the started game to the scene to measure.
  FrameScene(int32_t bits, int32_t threads, void (*make)(FrameScene&)) {
    UseSettingsStore(bits);
    StartUp(*A, 1);
    StartBandWorkers(G->renderer, threads);
    if (G->renderer.BackBuffer.BitsPerPixel() != bits) {
      std::fprintf(stderr, "frame bench: asked for %d bits, the game draws %d\n", bits, G->renderer.BackBuffer.BitsPerPixel());
      std::abort();
    }
    make(*this);
    start_->world = G->world;
    start_->sea = G->sea;
    start_->play = G->play;
    start_->player = G->player;
    start_->shell = A->shell;
    start_->frame = G->frame;
    start_->rng = G->rng;
  }

  void Restart() {
    Game& g = *G;
    g.world = start_->world;
    g.sea = start_->sea;
    g.play = start_->play;
    g.player = start_->player;
    A->shell = start_->shell;
    g.frame = start_->frame;
    g.rng = start_->rng;
  }

  // One frame as the program runs it, with its clock step.
  void RunOne() {
    RunFrame(*A);
    Platform.WaitForNextFrame();
  }

  HeadlessPlatform Platform{true};
  std::unique_ptr<App> A = std::make_unique<App>(Platform);
  Game* G = &A->game;

 private:
  std::unique_ptr<FrameStart> start_ = std::make_unique<FrameStart>();
};

void MakeWorst(FrameScene& s) {
  StartScene(*s.A, "busiest");
  s.RunOne();  // past the first frame's clock step
  MakeBusiestScene(*s.G);  // full again
}

void MakeTypical(FrameScene& s) {
  Game& g = *s.G;
  App& app = *s.A;
  for (; app.shell.LoadStage > 0; --app.shell.LoadStage) RunLoadingStep(app);
  g.settings.GameMode = 2;
  g.settings.Difficulty = 1;
  StartNewGame(app, 21);
  OnMouseMove(app, 400, 200);
  OnMouseDown(app, false, 400, 200);
  for (int32_t frame = 0; frame < 1000 + 125; ++frame) {  // the banner, then 40 seconds
    OnMouseMove(app, 100 + (frame * 7) % 600, 80 + (frame * 3) % 300);
    s.RunOne();
  }
}

// CPU seconds of one plain copy of a frame of `bytesPerPixel`, on average.
double CopySeconds(int32_t bytesPerPixel) {
  const size_t bytes = size_t{800} * 600 * static_cast<size_t>(bytesPerPixel);
  std::vector<uint8_t> from(bytes, 1), to(bytes, 0);
  constexpr int kCopies = 500;
  const double t0 = ThreadCpuSeconds();
  for (int i = 0; i < kCopies; ++i) {
    std::copy(from.begin(), from.end(), to.begin());
    benchmark::DoNotOptimize(to.data());
    benchmark::ClobberMemory();
  }
  return (ThreadCpuSeconds() - t0) / kCopies;
}

void RunFrames(benchmark::State& state, FrameScene& scene) {
  const auto passes = GameFramePasses();
  std::vector<double> passShare(passes.size(), 0);
  double frameSeconds = 0, wallSeconds = 0, cpuSeconds = 0;
  std::vector<double> wall(passes.size());
  Game& g = *scene.G;
  const bool byWall = DrawingBands(g.renderer) > 1;
  for (auto _ : state) {
    scene.Restart();
    const double cpu0 = ThreadCpuSeconds();
    const auto start = Clock::now();
    auto t0 = start;
    for (size_t i = 0; i < passes.size(); ++i) {
      passes[i].Run(g);
      const auto t1 = Clock::now();
      wall[i] = Seconds(t1 - t0);
      t0 = t1;
    }
    const double cpu = ThreadCpuSeconds() - cpu0, frameWall = Seconds(t0 - start);
    const double time = byWall ? frameWall : cpu;
    double wallSum = 0;
    for (const double w : wall) wallSum += w;
    for (size_t i = 0; i < passes.size(); ++i) passShare[i] += wallSum > 0 ? time * wall[i] / wallSum : 0;
    frameSeconds += time;
    wallSeconds += frameWall;
    cpuSeconds += cpu;
    state.SetIterationTime(time);
  }
  const auto perFrameMicroseconds = [&](double seconds) {
    return benchmark::Counter(seconds * 1e6, benchmark::Counter::kAvgIterations);
  };
  for (size_t i = 0; i < passes.size(); ++i) state.counters[passes[i].Name] = perFrameMicroseconds(passShare[i]);
  const auto perFrameMilliseconds = [&](double seconds) {
    return benchmark::Counter(seconds * 1e3, benchmark::Counter::kAvgIterations);
  };
  state.counters["wall_ms"] = perFrameMilliseconds(wallSeconds);
  state.counters["thread_cpu_ms"] = perFrameMilliseconds(cpuSeconds);
  state.counters["threads"] = DrawingBands(g.renderer);
  // The area the frame's sprites covered, in thousands of pixels, and whether it was underlaid.
  state.counters["sprite_area_k"] = static_cast<double>(g.renderer.SpriteArea.Pixels) / 1000;
  state.counters["underlaid"] = g.renderer.Underlaid ? 1 : 0;
  state.counters["copies"] = benchmark::Counter(frameSeconds / CopySeconds(4), benchmark::Counter::kAvgIterations);
  scene.Restart();
  state.counters["units"] = g.world.Units.Count();
  state.counters["blasts"] = g.world.Blasts.Count();
  state.counters["fires"] = g.world.Fires.Count();
  state.counters["algae"] = g.world.AlgaePatches.Count();
}

FrameScene& SceneOf(int32_t bits, int32_t threads, void (*make)(FrameScene&)) {
  // Made once per scene and depth, on first use: a filter that leaves a
  // benchmark out leaves its start-up out too.
  struct Made {
    void (*Make)(FrameScene&);
    int32_t Bits, Threads;
    std::unique_ptr<FrameScene> Scene;
  };
  static std::vector<Made> made;
  for (Made& m : made)
    if (m.Make == make && m.Bits == bits && m.Threads == threads) return *m.Scene;
  made.push_back(Made{make, bits, threads, std::make_unique<FrameScene>(bits, threads, make)});
  return *made.back().Scene;
}

// Both depths, by one thread and by one a processor.
void DepthsAndThreads(benchmark::internal::Benchmark* b) {
  const auto processors = static_cast<int64_t>(std::max(1u, std::thread::hardware_concurrency()));
  for (int64_t bits : {16, 32})
    for (int64_t threads : {int64_t{1}, std::min<int64_t>(processors, 8)}) {
      b->Args({bits, threads});
      if (processors == 1) break;
    }
}

int32_t Arg(const benchmark::State& state, int i) { return static_cast<int32_t>(state.range(i)); }

void BM_FrameWorst(benchmark::State& state) { RunFrames(state, SceneOf(Arg(state, 0), Arg(state, 1), MakeWorst)); }
BENCHMARK(BM_FrameWorst)->Apply(DepthsAndThreads)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_FrameTypical(benchmark::State& state) {
  RunFrames(state, SceneOf(Arg(state, 0), Arg(state, 1), MakeTypical));
}
BENCHMARK(BM_FrameTypical)->Apply(DepthsAndThreads)->UseManualTime()->Unit(benchmark::kMillisecond);

// One plain copy of a whole frame of the depth's bytes; at 32 bits the
// yardstick the frames' `copies` count in.
void BM_FrameCopy(benchmark::State& state) {
  const size_t bytes = size_t{800} * 600 * static_cast<size_t>(state.range(0) / 8);
  std::vector<uint8_t> from(bytes, 1), to(bytes, 0);
  for (auto _ : state) {
    const double t0 = ThreadCpuSeconds();
    std::copy(from.begin(), from.end(), to.begin());
    benchmark::DoNotOptimize(to.data());
    benchmark::ClobberMemory();
    state.SetIterationTime(ThreadCpuSeconds() - t0);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_FrameCopy)->Arg(16)->Arg(32)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
