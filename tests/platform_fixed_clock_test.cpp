// The fixed clock under a window: a run shows the headless run's frames and
// ends in its state, whatever the real time its frames took.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/options.h"
#include "app/run_loop.h"
#include "app/state_hash.h"
#include "persist_test_support.h"
#include "platform/fixed_clock.h"
#include "platform/headless/headless_platform.h"

using namespace kelvarn;
using kelvarn::testing::TempConfigDir;

namespace {

struct RunEnd {
  uint64_t Hash = 0;
  std::vector<uint8_t> Frame;  // the last back buffer
};

RunEnd RunOn(Platform& platform, std::vector<const char*> args) {
  TempConfigDir config;  // a first start each time
  args.insert(args.begin(), "kelvarn");
  Options o;
  std::string error;
  EXPECT_EQ(ParseOptions(static_cast<int>(args.size()), args.data(), o, error), ParseResult::Run) << error;
  auto app = std::make_unique<App>(platform);
  InputScript none;
  EXPECT_EQ(RunGame(*app, o, none), 0);
  const Surface& b = app->game.renderer.BackBuffer;
  return {StateHash(app->game), std::vector<uint8_t>(b.Pixels(), b.Pixels() + size_t(b.Pitch()) * b.Height())};
}

}  // namespace

TEST(FixedClock, AWindowOnItRunsAsHeadless) {
  const std::vector<std::vector<const char*>> runs = {
      {"--seed", "5", "--frames", "120", "--scene", "sea-blasts"},
      {"--seed", "9", "--frames", "400", "--autoplay", "--game-type", "3"},
  };
  for (const auto& args : runs) {
    SCOPED_TRACE(args[4]);
    HeadlessPlatform headless(true);
    const RunEnd expected = RunOn(headless, args);

    // A platform on the real clock, as a window's is, under the fixed one.
    auto window = std::make_unique<HeadlessPlatform>(false);
    HeadlessPlatform& inner = *window;
    FixedClockPlatform fixed(std::move(window));
    const RunEnd got = RunOn(fixed, args);
    EXPECT_EQ(got.Hash, expected.Hash);
    EXPECT_TRUE(got.Frame == expected.Frame) << "the last frames differ";
    EXPECT_TRUE(inner.windowOpened);
    EXPECT_GT(inner.framesPresented, 100) << "the frames reach the window";
  }
}
