// The frame drawn in horizontal bands by several threads is the frame drawn
// by one: every presented picture of the busiest scenes is the same byte for
// byte with 1 and 3 drawing threads, at 16 and at 32 bits (the golden frames
// are drawn with one thread a processor).
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/app.h"
#include "app/input_script.h"
#include "app/run_loop.h"
#include "base/surface.h"
#include "persist_test_support.h"
#include "platform/headless/headless_platform.h"
#include "render/band_workers.h"
#include "render/draw_list.h"
#include "render/sprite_renderer.h"

using namespace kelvarn;

namespace {

// Hashes every picture it is given to show.
class FrameHashingPlatform : public HeadlessPlatform {
 public:
  void Present(const Surface& back) override {
    HeadlessPlatform::Present(back);
    Hashes.push_back(PictureHash(back));
  }
  std::vector<uint64_t> Hashes;
};

// The hashes of the first `frames` pictures of a scene at graphic detail 4.
std::vector<uint64_t> PlayScene(const std::string& scene, int32_t bits, int32_t threads, int64_t frames) {
  kelvarn::testing::TempConfigDir config;
  std::filesystem::create_directories(config.Dir());
  std::ofstream(config.StorePath()) << "Graphic=4\nTrueColorOn=" << (bits == 32 ? "On" : "Off") << "\n";
  FrameHashingPlatform platform;
  auto app = std::make_unique<App>(platform);
  Options options;
  options.Headless = true;
  options.SeedGiven = true;
  options.Seed = 7;
  options.Scene = scene;
  options.Frames = frames;
  options.Threads = threads;
  InputScript script;
  EXPECT_EQ(RunGame(*app, options, script, nullptr), 0);
  EXPECT_EQ(DrawingBands(app->game.renderer), threads);
  EXPECT_EQ(app->game.renderer.BackBuffer.BitsPerPixel(), bits);
  return platform.Hashes;
}

}  // namespace

TEST(DrawingBands, ScenesDrawnInBandsAreTheScenesDrawnByOneThread) {
  // The busiest scene lists more sprites than the list holds, so a full list
  // is drawn in the middle of a pass; the wreck burns over the craft.
  for (const char* scene : {"busiest", "wreck"}) {
    for (int32_t bits : {16, 32}) {
      const std::vector<uint64_t> one = PlayScene(scene, bits, 1, 6);
      ASSERT_EQ(one.size(), 6u);
      // Three bands: more than this machine's two processors, of unequal heights.
      EXPECT_EQ(PlayScene(scene, bits, 3, 6), one) << scene << " at " << bits << " bits";
    }
  }
}

TEST(DrawingBands, BandsCoverTheFrameOnceInOrder) {
  for (int32_t bands = 1; bands <= 8; ++bands) {
    int32_t next = 0;
    for (int32_t band = 0; band < bands; ++band) {
      const RowBand b = BandOf(band, bands);
      EXPECT_EQ(b.Top, next) << band << " of " << bands;
      EXPECT_LT(b.Top, b.Bottom) << band << " of " << bands;
      next = b.Bottom;
    }
    EXPECT_EQ(next, 600) << bands;
  }
}

// Bands cut by the listed work cover the frame once, in order, and share a
// lopsided load: all the work low down puts every cut among those rows.
TEST(DrawingBands, BalancedBandsShareTheWorkAndCoverTheFrame) {
  DrawList list;
  AddRowWork(list, 400, 80, 100);
  AddRowWork(list, -30, 20, 1);  // rows above the frame count nothing
  AddRowWork(list, 600, 40, 1);  // nor rows below it
  for (int32_t bands = 1; bands <= 4; ++bands) {
    int32_t next = 0;
    for (int32_t band = 0; band < bands; ++band) {
      const RowBand b = BalancedBand(list, band, bands);
      EXPECT_EQ(b.Top, next) << band << " of " << bands;
      EXPECT_LE(b.Top, b.Bottom) << band << " of " << bands;
      if (band > 0) {
        EXPECT_TRUE(b.Top >= 400 && b.Top <= 480) << band << " of " << bands << " starts at " << b.Top;
      }
      next = b.Bottom;
    }
    EXPECT_EQ(next, 600) << bands;
  }
  // Two bands: the cut falls at the middle of the work, to a bucket of rows.
  EXPECT_EQ(BalancedBand(list, 1, 2).Top, 440);
  // Nothing counted: the even cut.
  const DrawList empty;
  EXPECT_EQ(BalancedBand(empty, 1, 2).Top, BandOf(1, 2).Top);
}

// Shares learned from the bands' times settle where every band ends at once:
// a band that draws at half the speed gets half the work, one that starts
// late gets less. Each list's times are those of bands drawing at the given
// speeds (work a second) from the given starts, with the shares learned so far.
TEST(DrawingBands, LearnedSharesEndTheBandsTogether) {
  struct Case {
    const char* What;
    std::vector<double> Speed, Start, Expected;
  };
  const Case cases[] = {
      {"equal", {1000, 1000}, {0, 0}, {0.5, 0.5}},
      {"second twice as fast", {1000, 2000}, {0, 0}, {1 / 3.0, 2 / 3.0}},
      {"second starts late", {1000, 1000}, {0, 0.2}, {0.6, 0.4}},
      {"three, the last slow and late", {1000, 1000, 500}, {0, 0, 0.1}, {0.42, 0.42, 0.16}},
  };
  constexpr double kWork = 1000;
  for (const Case& c : cases) {
    const auto bands = static_cast<int32_t>(c.Speed.size());
    BandShares shares;
    for (int32_t list = 0; list < 60; ++list) {
      BandTiming timing[kMaxDrawingBands];
      for (int32_t b = 0; b < bands; ++b) {
        const double share = shares.Bands == bands ? shares.Of[b] : 1.0 / bands;
        const auto work = static_cast<int64_t>(share * kWork);
        timing[b] = BandTiming{work, c.Start[b], c.Start[b] + static_cast<double>(work) / c.Speed[b]};
      }
      LearnBandShares(shares, timing, bands);
    }
    ASSERT_EQ(shares.Bands, bands) << c.What;
    double sum = 0;
    for (int32_t b = 0; b < bands; ++b) {
      EXPECT_NEAR(shares.Of[b], c.Expected[b], 0.02) << c.What << ", band " << b;
      sum += shares.Of[b];
    }
    EXPECT_NEAR(sum, 1, 1e-5) << c.What;
  }
}

// A band held up once (the system took its processor) moves the cut only a
// little, a band without work keeps its share, and none falls to nothing.
TEST(DrawingBands, LearnedSharesWithstandOneSlowListAndEmptyBands) {
  BandShares shares;
  const BandTiming stalled[2] = {{500, 0, 0.5}, {500, 0, 10.0}};
  LearnBandShares(shares, stalled, 2);
  EXPECT_GT(shares.Of[1], 0.35f);
  for (int32_t list = 0; list < 100; ++list) LearnBandShares(shares, stalled, 2);
  EXPECT_GT(shares.Of[1], 0.1f);

  BandShares idle;
  const BandTiming oneEmpty[3] = {{500, 0, 1.0}, {0, 0, 0.0}, {500, 0, 0.5}};
  LearnBandShares(idle, oneEmpty, 3);
  EXPECT_NEAR(idle.Of[1], 1 / 3.0, 1e-5);
  EXPECT_LT(idle.Of[0], idle.Of[2]);

  // The cut follows the shares: a quarter of the work above the second band.
  DrawList list;
  AddRowWork(list, 100, 400, 10);
  BandShares quarter;
  quarter.Bands = 2;
  quarter.Of[0] = 0.25f, quarter.Of[1] = 0.75f;
  EXPECT_EQ(BalancedBand(list, 1, 2, quarter).Top, 200);
  EXPECT_EQ(BalancedBand(list, 0, 2, quarter).Bottom, 200);
  // Shares learned for another number of bands: even ones.
  EXPECT_EQ(BalancedBand(list, 1, 3, quarter).Top, BalancedBand(list, 1, 3).Top);
}

// Every call has every band drawn once, and returns only when all are drawn,
// whether the workers were asleep, still watching after the last call or
// roused ahead of it; workers roused and never called stop with the rest.
TEST(DrawingBands, WorkersRunEveryBandOnceACall) {
  for (int32_t bands : {1, 2, 4}) {
    BandWorkers workers(bands, bands);
    EXPECT_EQ(workers.Bands(), bands);
    std::atomic<int32_t> runs[4] = {};
    for (int32_t call = 1; call <= 300; ++call) {
      if (call % 7 == 0) workers.Rouse();
      if (call % 50 == 0) std::this_thread::sleep_for(BandWorkers::kWatchAfterCall * 2);
      workers.Run([](void* context, int32_t band) { static_cast<std::atomic<int32_t>*>(context)[band].fetch_add(1); },
                  runs);
      for (int32_t band = 0; band < 4; ++band)
        ASSERT_EQ(runs[band].load(), band < bands ? call : 0) << "band " << band << " of " << bands << ", call " << call;
    }
    workers.Rouse();
  }
}
