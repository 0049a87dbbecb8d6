// The software renderer under load: single sprites of the sizes the game draws
// most, and a whole frame's worth of them, at 32 and 16 bits per pixel.
//   ./build/bench/kelvarn_bench --benchmark_filter='Render'
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "assets/sprite_prep.h"
#include "game.h"
#include "platform/headless/headless_platform.h"
#include "render/sprite_renderer.h"
#include "world/difficulty_tables.h"

using namespace kelvarn;

namespace {

// A sheet of round sprites with an anti-aliased rim about a pixel and a half
// wide, like the game's sprites: frames w x s, colour rows then mask rows.
Picture24 RoundSheet(int32_t frames, int32_t w, int32_t s) {
  Picture24 p;
  p.Width = frames * w;
  // The colour rows come first and the mask rows follow them, so the sheet is twice the frame
  // height: RoundSheet(32, 40, 40) is 1280 by 80 pixels.
  p.Height = 2 * s;
  p.Bgr.assign(static_cast<size_t>(p.Width) * p.Height * 3, 0);
  for (int32_t f = 0; f < frames; ++f)
    for (int32_t y = 0; y < s; ++y)
      for (int32_t x = 0; x < w; ++x) {
        // Pixel centres (the +0.5) are scaled so that the ellipse filling the frame lies at
        // distance 1 from the centre.
        const double dx = (x + 0.5 - w / 2.0) / (w / 2.0), dy = (y + 0.5 - s / 2.0) / (s / 2.0);
        const double d = std::sqrt(dx * dx + dy * dy);
        // The mask rises from 0 at the ellipse to 1 at distance 3/min(w, s) inside it. For a
        // 40-pixel frame that is 0.075 of the 20-pixel half side, about 1.5 pixels of rim.
        const double m = std::clamp((1.0 - d) * std::min(w, s) / 3.0, 0.0, 1.0);
        uint8_t* c = p.Row(y) + (f * w + x) * 3;
        c[0] = static_cast<uint8_t>(40 + 3 * f), c[1] = static_cast<uint8_t>(x * 2), c[2] = static_cast<uint8_t>(y * 3);
        // Each mask pixel sits s rows below its colour pixel and holds m as an equal grey in all
        // three channels.
        uint8_t* k = p.Row(s + y) + (f * w + x) * 3;
        k[0] = k[1] = k[2] = static_cast<uint8_t>(m * 255);
      }
  return p;
}

constexpr uint8_t kFighter = 22;  // 32 frames, 40 pixels
constexpr uint8_t kHull = 0;      // the large ship, Q = 8
constexpr uint8_t kBigBlast = 16;  // "BlastB1": 10 frames
constexpr uint8_t kSmoke = 4;     // "SmokeM": 50 frames, every sub-pixel phase

struct BenchGame {
  HeadlessPlatform Platform;
  std::unique_ptr<Game> G;

  // Each sheet is put in WorkPicture just before the Prepare call that reads it, so the order of
  // the pairs matters. The frame surface is then created at the requested depth and left locked
  // for every benchmark that uses this game.
  explicit BenchGame(int32_t bits) : G(std::make_unique<Game>(Platform)) {
    Game& g = *G;
    g.settings.GraphicLevel = 4;
    g.assets.Canvas.Clear();
    g.assets.WorkPicture = RoundSheet(32, 40, 40);
    PrepareUnitSprite(g.assets, kFighter, 0, SpriteSmoothingOf(g.settings.GraphicLevel));
    g.assets.WorkPicture = RoundSheet(1, 200, 60);
    PrepareUnitSprite(g.assets, kHull, 0, SpriteSmoothingOf(g.settings.GraphicLevel));
    g.assets.WorkPicture = RoundSheet(10, 64, 64);
    PrepareBlastSprite(g.assets, kBigBlast, SpriteSmoothingOf(g.settings.GraphicLevel));
    g.assets.WorkPicture = RoundSheet(50, 24, 24);
    PrepareBlastSprite(g.assets, kSmoke, SpriteSmoothingOf(g.settings.GraphicLevel));
    g.assets.FrameSurface.Create(800, 600, bits);
    Renderer& r = g.renderer;
    // The far layer is filled one row and one column beyond 800 by 600. The island covers rows 400
    // to 479 on every other column up to 1600.
    for (int32_t y = 0; y < 601; ++y)
      for (int32_t x = 0; x < 801; ++x) r.Far(y, x) = TColor3{static_cast<uint8_t>(x), static_cast<uint8_t>(y), 90};
    for (int32_t y = 400; y < 480; ++y)
      for (int32_t x = 0; x < 1601; x += 2) r.Island(y, x) = TColor3{30, 60, 20};
    SetScrollFromCamera(r, 1000);
    ClearDrawnMask(r);
    LockFrameSurface(g.renderer, g.assets.FrameSurface);
  }
};

Game& SpriteGame(int32_t bits) {
  // Both depths are built on the first call, as function statics, and kept for the rest of the
  // run. Every sprite benchmark draws into the same two games.
  static BenchGame g32(32), g16(16);
  return bits == 16 ? *g16.G : *g32.G;
}

void BM_RenderDrawUnitFighter(benchmark::State& state) {
  Game& g = SpriteGame(static_cast<int32_t>(state.range(0)));
  int32_t turn = 0;
  for (auto _ : state) {
    // Sixteen headings round the circle, a little off the axes.
    DrawUnit(g.renderer, g.assets, TPoint2f{1400.3f, 300.7f}, 5, 0.1f + 0.3927f * static_cast<float>(turn), kFighter, 1,
             kUnitBottomRow);
    // 0.3927 is about pi/8, so turns 0 to 15 step the heading round the whole circle before it
    // repeats.
    turn = (turn + 1) & 15;
  }
  benchmark::DoNotOptimize(g.renderer.FramePixels.data());
}
BENCHMARK(BM_RenderDrawUnitFighter)->Arg(32)->Arg(16);

void BM_RenderDrawUnitDCHull(benchmark::State& state) {
  Game& g = SpriteGame(static_cast<int32_t>(state.range(0)));
  float angle = -0.05f;
  for (auto _ : state) {
    DrawUnitDC(g.renderer, g.assets, TPoint2f{1400.5f, 450.5f}, 106, angle, 36, -100, 100, -30, 12, 100.5f, 30.5f,
               kHull);
    // The hull rocks between -0.05 and +0.05 on alternate iterations.
    angle = -angle;
  }
  benchmark::DoNotOptimize(g.renderer.FramePixels.data());
}
BENCHMARK(BM_RenderDrawUnitDCHull)->Arg(32)->Arg(16);

void BM_RenderDrawBlastBig(benchmark::State& state) {
  Game& g = SpriteGame(static_cast<int32_t>(state.range(0)));
  int32_t frame = 0;
  for (auto _ : state) {
    DrawBlast(g.renderer, g.assets, TPoint2f{1400.25f, 300.75f}, frame, kBigBlast);
    // The frame index cycles through 0 to 9, the ten frames of kBigBlast.
    frame = (frame + 1) % 10;
  }
  benchmark::DoNotOptimize(g.renderer.FramePixels.data());
}
BENCHMARK(BM_RenderDrawBlastBig)->Arg(32)->Arg(16);

// A busy frame: 30 fighters, the hull, 20 big blasts and 150 smoke puffs.
void BM_RenderFullFrame(benchmark::State& state) {
  Game& g = SpriteGame(static_cast<int32_t>(state.range(0)));
  for (auto _ : state) {
    // The mask is cleared again on every iteration so that each drawn frame starts as the
    // constructor left the first one.
    ClearDrawnMask(g.renderer);
    DrawUnitDC(g.renderer, g.assets, TPoint2f{1400.5f, 450.5f}, 106, 0.03f, 36, -100, 100, -30, 12, 100.5f, 30.5f,
               kHull);
    for (int32_t k = 0; k < 30; ++k)
      DrawUnit(g.renderer, g.assets, TPoint2f{1000.0f + 26.3f * k, 60.0f + 13.1f * k}, k % 32, 0.21f * k, kFighter,
               k % 2 ? 1 : -1, kUnitBottomRow);
    for (int32_t k = 0; k < 20; ++k)
      DrawBlast(g.renderer, g.assets, TPoint2f{1010.5f + 39.1f * k, 100.25f + 17.7f * k}, k % 10, kBigBlast);
    for (int32_t k = 0; k < 150; ++k)
      DrawBlast(g.renderer, g.assets, TPoint2f{1000.0f + 5.33f * k, 40.0f + 3.21f * k}, k % 50, kSmoke);
  }
  benchmark::DoNotOptimize(g.renderer.FramePixels.data());
}
BENCHMARK(BM_RenderFullFrame)->Arg(32)->Arg(16)->Unit(benchmark::kMicrosecond);

}  // namespace
