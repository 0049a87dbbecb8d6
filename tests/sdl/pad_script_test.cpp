// KELVARN_TEST_PAD: a controller played from a text file reaches the game as
// a real controller's buttons, one line a frame, lines written while the game
// runs included; a line it cannot play is named and skipped.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdio>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "persist_test_support.h"
#include "sdl_test_support.h"

using namespace kelvarn;
using namespace kelvarn::testing;

namespace {

using T = InputEvent::Type;

// The variable for the life of a test only, so that no other test gets the pad.
struct TestPadVariable {
  explicit TestPadVariable(const std::string& path) { ::setenv("KELVARN_TEST_PAD", path.c_str(), 1); }
  ~TestPadVariable() { ::unsetenv("KELVARN_TEST_PAD"); }
};

// The controller's button changes of `frames` frames, as "down A", "up RightTrigger", ...
std::vector<std::string> Presses(SdlPlatform& platform, int frames) {
  std::vector<std::string> presses;
  for (int i = 0; i < frames; ++i) {
    for (const InputEvent& e : Drain(platform))
      if (e.Kind == T::PadDown || e.Kind == T::PadUp)
        presses.push_back(std::string(e.Kind == T::PadDown ? "down " : "up ") + PadButtonName(e.Pad));
    platform.WaitForNextFrame();
  }
  return presses;
}

}  // namespace

TEST(PadScript, LinesBecomeTheControllersPressesAndBadOnesAreNamed) {
  TempConfigDir dir;
  const std::string path = dir.Root() + "/pad.txt";
  std::ofstream(path) << "# the first lines\n"
                         "tap a\n"
                         "axis righttrigger 32767\n"
                         "press x\n"
                         "axis leftx -40000\n"
                         "wait 3\n"
                         "axis righttrigger 0\n"
                         "down dpleft\n";
  TestPadVariable pad(path);
  SdlPlatform platform(DummyDrivers());
  platform.OpenWindow(WindowPlace{}, Scaling::Smooth);
  ::testing::internal::CaptureStderr();
  const std::vector<std::string> first = Presses(platform, 16);
  const std::string complaints = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(first, (std::vector<std::string>{"down A", "up A", "down RightTrigger", "up RightTrigger",
                                             "down DPadLeft"}));
  EXPECT_NE(complaints.find("line 4: unknown: press x"), std::string::npos) << complaints;
  EXPECT_NE(complaints.find("line 5: not an axis and its value: axis leftx -40000"), std::string::npos)
      << complaints;

  // Written while the game runs: played as it comes, the line cut in two too.
  std::ofstream more(path, std::ios::app);
  more << "up dp" << std::flush;
  EXPECT_TRUE(Presses(platform, 3).empty()) << "half a line waits for its end";
  more << "left\naxis lefty 32767\nunplug\n" << std::flush;
  EXPECT_EQ(Presses(platform, 6), (std::vector<std::string>{"up DPadLeft", "down LeftStickDown", "up LeftStickDown"}));
  EXPECT_EQ(platform.ControllerCount(), 0);
}

TEST(PadScript, AFileThatCannotBeReadStopsTheStartWithItsName) {
  TempConfigDir dir;
  const std::string path = dir.Root() + "/no-such-pad.txt";
  TestPadVariable pad(path);
  try {
    SdlPlatform platform(DummyDrivers());
    FAIL() << "the platform started without its test pad";
  } catch (const std::runtime_error& e) {
    EXPECT_EQ(std::string(e.what()), "test pad " + path + ": No such file or directory");
  }
}
