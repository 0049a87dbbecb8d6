// A game controller, attached as SDL's virtual joystick, plays as the mouse
// and keys do: what the platform reports for each stick, trigger and button.
#include <gtest/gtest.h>

#include "platform/virtual_keys.h"
#include "sdl_test_support.h"

using namespace kelvarn;
using namespace kelvarn::testing;

namespace {

using T = InputEvent::Type;

// A frame is 20 ms on this clock however busy the machine is, so that the
// stick's pointer moves the same way in every run.
struct SteadyClockPlatform : SdlPlatform {
  using SdlPlatform::SdlPlatform;
  uint64_t ClockTicks() const override { return ticks_ += kFrequency / 50; }
  uint64_t ClockFrequency() const override { return kFrequency; }
  static constexpr uint64_t kFrequency = 1000000;
  mutable uint64_t ticks_ = 0;
};

struct ControllerFixture : ::testing::Test {
  SteadyClockPlatform platform{DummyDrivers()};
  VirtualPad pad;

  void SetUp() override {
    platform.OpenWindow(WindowPlace{}, Scaling::Smooth);
    ASSERT_TRUE(pad.Plugged()) << SDL_GetError();
    Frame();
    ASSERT_EQ(platform.ControllerCount(), 1);
  }

  std::vector<InputEvent> Frame() {
    auto events = Drain(platform);
    platform.WaitForNextFrame();
    return events;
  }
};

bool Has(const std::vector<InputEvent>& events, T kind, MouseButton button = MouseButton::Left) {
  for (const InputEvent& e : events)
    if (e.Kind == kind && (kind != T::MouseDown && kind != T::MouseUp ? true : e.Button == button)) return true;
  return false;
}

int32_t KeyOf(const std::vector<InputEvent>& events) {
  for (const InputEvent& e : events)
    if (e.Kind == T::KeyDown) return e.Key;
  return 0;
}

}  // namespace

TEST_F(ControllerFixture, StartPausesAndBackOpensTheExitBox) {
  struct Case {
    SDL_GameControllerButton button;
    int32_t key;
  };
  for (const Case c : {Case{SDL_CONTROLLER_BUTTON_START, kVkPause}, Case{SDL_CONTROLLER_BUTTON_BACK, kVkEscape}}) {
    pad.Button(c.button, true);
    EXPECT_EQ(KeyOf(Frame()), c.key);
    pad.Button(c.button, false);
    EXPECT_EQ(KeyOf(Frame()), 0) << "a button let go is no key";
  }
}

TEST_F(ControllerFixture, TriggersAndAAreTheMouseButtons) {
  struct Case {
    const char* name;
    void (*press)(VirtualPad&, bool);
    MouseButton button;
  };
  const Case cases[] = {
      {"right trigger fires",
       [](VirtualPad& p, bool d) { p.Trigger(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, d ? 1 : 0); }, MouseButton::Left},
      {"A clicks", [](VirtualPad& p, bool d) { p.Button(SDL_CONTROLLER_BUTTON_A, d); }, MouseButton::Left},
      {"left trigger drops a bomb",
       [](VirtualPad& p, bool d) { p.Trigger(SDL_CONTROLLER_AXIS_TRIGGERLEFT, d ? 1 : 0); }, MouseButton::Right},
  };
  for (const Case& c : cases) {
    c.press(pad, true);
    const auto down = Frame();
    EXPECT_TRUE(Has(down, T::MouseDown, c.button)) << c.name;
    EXPECT_FALSE(Has(down, T::MouseUp, c.button)) << c.name;
    EXPECT_TRUE(Frame().empty()) << c.name << ": held, nothing new";
    c.press(pad, false);
    EXPECT_TRUE(Has(Frame(), T::MouseUp, c.button)) << c.name;
  }
}

TEST_F(ControllerFixture, ATappedBetweenTwoFramesStillClicks) {
  pad.Button(SDL_CONTROLLER_BUTTON_A, true);
  SDL_PumpEvents();
  pad.Button(SDL_CONTROLLER_BUTTON_A, false);
  const auto events = Frame();
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].Kind, T::MouseDown);
  EXPECT_EQ(events[1].Kind, T::MouseUp);
}

TEST_F(ControllerFixture, TriggerPressedHalfWayAndEasedOffDoesNotChatter) {
  // Past the press point it holds; eased back a little it still holds.
  pad.Trigger(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 0.4f);
  EXPECT_TRUE(Frame().empty()) << "not yet pressed";
  pad.Trigger(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 0.6f);
  EXPECT_TRUE(Has(Frame(), T::MouseDown));
  pad.Trigger(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 0.4f);
  EXPECT_TRUE(Frame().empty());
  pad.Trigger(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 0.15f);
  EXPECT_TRUE(Has(Frame(), T::MouseUp));
}

TEST_F(ControllerFixture, LeftStickAndDpadSteer) {
  struct Case {
    const char* name;
    int16_t stickX;
    SDL_GameControllerButton dpad;
    bool left, right;
  };
  constexpr auto kNone = SDL_CONTROLLER_BUTTON_INVALID;
  for (const Case c : {Case{"rest", 0, kNone, false, false}, Case{"stick full left", -32768, kNone, true, false},
                       Case{"stick full right", 32767, kNone, false, true},
                       Case{"stick slightly over", 6000, kNone, false, false},
                       Case{"d-pad left", 0, SDL_CONTROLLER_BUTTON_DPAD_LEFT, true, false},
                       Case{"d-pad right", 0, SDL_CONTROLLER_BUTTON_DPAD_RIGHT, false, true}}) {
    pad.Axis(SDL_CONTROLLER_AXIS_LEFTX, c.stickX);
    if (c.dpad != kNone) pad.Button(c.dpad, true);
    Frame();
    EXPECT_EQ(platform.SteerLeft(), c.left) << c.name;
    EXPECT_EQ(platform.SteerRight(), c.right) << c.name;
    if (c.dpad != kNone) pad.Button(c.dpad, false);
  }
}

TEST_F(ControllerFixture, RightStickMovesThePointerFasterTheLongerItIsHeld) {
  pad.Axis(SDL_CONTROLLER_AXIS_RIGHTX, 32767);
  pad.Axis(SDL_CONTROLLER_AXIS_RIGHTY, 0);
  std::vector<int32_t> xs;
  for (int i = 0; i < 40; ++i)
    for (const InputEvent& e : Frame())
      if (e.Kind == T::MouseMove) xs.push_back(e.X);
  ASSERT_GE(xs.size(), 10u);
  EXPECT_GT(xs[0], kPictureWidth / 2);
  EXPECT_GT(xs[4] - xs[2], 0);
  EXPECT_EQ(xs.back(), kPictureWidth - 1) << "the pointer stops at the picture's edge";
  // Built up, a frame's step is longer than at the start.
  const int32_t early = xs[2] - xs[1], later = xs[9] - xs[8];
  EXPECT_GT(later, early);
}

TEST_F(ControllerFixture, PulledOutWithATriggerHeldLetsGoAndAnotherCanPlay) {
  pad.Trigger(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 1);
  pad.Axis(SDL_CONTROLLER_AXIS_LEFTX, -32768);
  EXPECT_TRUE(Has(Frame(), T::MouseDown));
  EXPECT_TRUE(platform.SteerLeft());
  pad.Unplug();
  EXPECT_TRUE(Has(Frame(), T::MouseUp)) << "a gun held by a pulled controller stops";
  EXPECT_FALSE(platform.SteerLeft());
  EXPECT_EQ(platform.ControllerCount(), 0);

  VirtualPad other;
  ASSERT_TRUE(other.Plugged());
  Frame();
  EXPECT_EQ(platform.ControllerCount(), 1);
  other.Button(SDL_CONTROLLER_BUTTON_START, true);
  EXPECT_EQ(KeyOf(Frame()), kVkPause);
}
