// A game controller, attached as SDL's virtual joystick: what the platform
// reports for each stick, trigger and button, and what the player's controls
// make of it, as the mouse and keys would.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

#include "app/app.h"
#include "app/control_input.h"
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
  // Each call moves the clock 20000 ticks at 1,000,000 ticks a second, which is 20 ms. ticks_ is
  // mutable because ClockTicks is const.
  uint64_t ClockTicks() const override { return ticks_ += kFrequency / 50; }
  uint64_t ClockFrequency() const override { return kFrequency; }
  static constexpr uint64_t kFrequency = 1000000;
  mutable uint64_t ticks_ = 0;
};

// SetUp opens the window, plugs the virtual pad and runs one frame so the platform sees the
// controller before the count is checked.
struct ControllerFixture : ::testing::Test {
  SteadyClockPlatform platform{DummyDrivers()};
  VirtualPad pad;

  void SetUp() override {
    platform.OpenWindow(WindowPlace{}, Scaling::Smooth);
    ASSERT_TRUE(pad.Plugged()) << SDL_GetError();
    Frame();
    ASSERT_EQ(platform.ControllerCount(), 1);
  }

  // This returns the events drained from the platform before the frame wait. An empty result means
  // nothing new happened that frame.
  std::vector<InputEvent> Frame() {
    auto events = Drain(platform);
    platform.WaitForNextFrame();
    return events;
  }
};

bool Has(const std::vector<InputEvent>& events, T kind, PadButton button) {
  for (const InputEvent& e : events)
    if (e.Kind == kind && e.Pad == button) return true;
  return false;
}

// The game's events the player's controls (the defaults) make of the
// platform's, in a game or in a menu.
std::vector<ScriptEvent> Played(App& app, const std::vector<InputEvent>& events) {
  std::vector<ScriptEvent> out;
  for (const InputEvent& e : events) {
    std::array<ScriptEvent, kMaxControlEvents> made;
    const int32_t n = ControlEvents(app, e, made);
    out.insert(out.end(), made.begin(), made.begin() + n);
  }
  return out;
}

// Each event becomes "key N;", "hold N;", "release N;", "down left;" and so on, so a whole frame
// can be compared as one string.
std::string Text(const std::vector<ScriptEvent>& events) {
  std::string text;
  for (const ScriptEvent& e : events) {
    using S = ScriptEvent::Type;
    switch (e.Kind) {
      case S::Key: text += "key " + std::to_string(e.Key) + ";"; break;
      case S::Hold: text += "hold " + std::to_string(e.Key) + ";"; break;
      case S::Release: text += "release " + std::to_string(e.Key) + ";"; break;
      case S::Down: text += e.Right ? "down right;" : "down left;"; break;
      case S::Up: text += e.Right ? "up right;" : "up left;"; break;
      default: text += "other;"; break;
    }
  }
  return text;
}

// A trigger is only ever pulled fully (1) or released (0).
void PressTrigger(VirtualPad& p, SDL_GameControllerAxis axis, bool down) { p.Trigger(axis, down ? 1 : 0); }

// A button, a trigger or the left stick pressed and let go.
struct Press {
  const char* name;
  PadButton reported;
  void (*press)(VirtualPad&, bool);
};

// The order matters: Case.press in the test below indexes this array, from 0 for the right trigger
// to 5 for the left stick pushed left.
const Press kPresses[] = {
    {"right trigger", PadButton::RightTrigger,
     [](VirtualPad& p, bool d) { PressTrigger(p, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, d); }},
    {"left trigger", PadButton::LeftTrigger,
     [](VirtualPad& p, bool d) { PressTrigger(p, SDL_CONTROLLER_AXIS_TRIGGERLEFT, d); }},
    {"A", PadButton::A, [](VirtualPad& p, bool d) { p.Button(SDL_CONTROLLER_BUTTON_A, d); }},
    {"Start", PadButton::Start, [](VirtualPad& p, bool d) { p.Button(SDL_CONTROLLER_BUTTON_START, d); }},
    {"Back", PadButton::Back, [](VirtualPad& p, bool d) { p.Button(SDL_CONTROLLER_BUTTON_BACK, d); }},
    {"left stick left", PadButton::LeftStickLeft,
     [](VirtualPad& p, bool d) { p.Axis(SDL_CONTROLLER_AXIS_LEFTX, d ? -32768 : 0); }},
};

}  // namespace

TEST_F(ControllerFixture, EveryButtonTriggerAndStickDirectionIsReportedAsItGoesDownAndUp) {
  for (const Press& p : kPresses) {
    p.press(pad, true);
    const auto down = Frame();
    EXPECT_TRUE(Has(down, T::PadDown, p.reported)) << p.name;
    EXPECT_FALSE(Has(down, T::PadUp, p.reported)) << p.name;
    // A held control must report nothing in the frames after its press. Only the change to down
    // and the change to up are reported.
    EXPECT_TRUE(Frame().empty()) << p.name << ": held, nothing new";
    p.press(pad, false);
    EXPECT_TRUE(Has(Frame(), T::PadUp, p.reported)) << p.name;
  }
}

TEST_F(ControllerFixture, StartPausesBackOpensTheExitBoxTriggersAndAFireAndBomb) {
  // What the default controls make of each press, in a game and in a menu.
  struct Case {
    const char* name;
    bool inGame;
    size_t press;  // of kPresses
    const char *down, *up;
  };
  const Case cases[] = {
      {"game: right trigger fires", true, 0, "hold 1;", "release 1;"},
      {"game: left trigger drops a bomb", true, 1, "hold 2;", "release 2;"},
      {"game: A fires", true, 2, "hold 1;", "release 1;"},
      {"game: Start pauses", true, 3, "key 19;", ""},
      {"game: Back opens the exit box", true, 4, "key 27;", ""},
      {"menu: right trigger is the left mouse button", false, 0, "down left;", "up left;"},
      {"menu: left trigger is the right mouse button", false, 1, "down right;", "up right;"},
      {"menu: A clicks", false, 2, "down left;", "up left;"},
      {"menu: Back goes back", false, 4, "key 27;", ""},
      {"menu: the left stick moves the focus", false, 5, "key 37;", ""},
  };
  for (const Case& c : cases) {
    // A new App per case keeps one case's held buttons or screen from carrying into the next.
    auto app = std::make_unique<App>(platform);
    EnterScreen(*app, c.inGame ? kScreenGame : kScreenSettings);
    const Press& p = kPresses[c.press];
    p.press(pad, true);
    EXPECT_EQ(Text(Played(*app, Frame())), c.down) << c.name;
    p.press(pad, false);
    EXPECT_EQ(Text(Played(*app, Frame())), c.up) << c.name;
  }
}

// SDL_PumpEvents lets SDL see the press before the release, so a single frame drains both, down
// then up. Played turns the pair into a full left click.
TEST_F(ControllerFixture, ATappedBetweenTwoFramesStillClicks) {
  pad.Button(SDL_CONTROLLER_BUTTON_A, true);
  SDL_PumpEvents();
  pad.Button(SDL_CONTROLLER_BUTTON_A, false);
  const auto events = Frame();
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].Kind, T::PadDown);
  EXPECT_EQ(events[1].Kind, T::PadUp);
  auto app = std::make_unique<App>(platform);
  EXPECT_EQ(Text(Played(*app, events)), "down left;up left;") << "a click in the menus";
}

// The trigger is read with two thresholds. 0.4 is below the press point and 0.6 is past it. After
// the press, 0.4 still holds, and only 0.15 releases it, so small wobbles near one threshold do
// not toggle it.
TEST_F(ControllerFixture, TriggerPressedHalfWayAndEasedOffDoesNotChatter) {
  // Past the press point it holds; eased back a little it still holds.
  pad.Trigger(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 0.4f);
  EXPECT_TRUE(Frame().empty()) << "not yet pressed";
  pad.Trigger(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 0.6f);
  EXPECT_TRUE(Has(Frame(), T::PadDown, PadButton::RightTrigger));
  pad.Trigger(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 0.4f);
  EXPECT_TRUE(Frame().empty());
  pad.Trigger(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 0.15f);
  EXPECT_TRUE(Has(Frame(), T::PadUp, PadButton::RightTrigger));
}

TEST_F(ControllerFixture, LeftStickAndDpadSteer) {
  struct Case {
    const char* name;
    int16_t stickX;
    SDL_GameControllerButton dpad;
    bool left, right;
  };
  constexpr auto kNone = SDL_CONTROLLER_BUTTON_INVALID;
  // 6000 out of 32767 is still inside the dead zone and counts as rest. Each case sets the stick
  // again, which clears the one before.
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

// Holding the stick fully right for 40 frames keeps moving the pointer from the centre. The step
// per frame grows, so the gap between samples 8 and 9 is larger than between 1 and 2. The pointer
// stops at kPictureWidth - 1.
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
  auto app = std::make_unique<App>(platform);
  EnterScreen(*app, kScreenGame);
  pad.Trigger(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 1);
  pad.Axis(SDL_CONTROLLER_AXIS_LEFTX, -32768);
  const std::string held = Text(Played(*app, Frame()));
  EXPECT_NE(held.find("hold 1;"), std::string::npos) << held;
  EXPECT_NE(held.find("key 37;"), std::string::npos) << held;
  EXPECT_TRUE(platform.SteerLeft());
  // With the pad pulled out, the held trigger becomes a release. The stick's steering clears
  // without any new key event, and the platform counts no controllers.
  pad.Unplug();
  EXPECT_EQ(Text(Played(*app, Frame())), "release 1;") << "a gun held by a pulled controller stops";
  EXPECT_FALSE(platform.SteerLeft());
  EXPECT_EQ(platform.ControllerCount(), 0);

  VirtualPad other;
  ASSERT_TRUE(other.Plugged());
  // One frame is enough for the platform to pick up the new pad. Its Start button then pauses like
  // the first pad's.
  Frame();
  EXPECT_EQ(platform.ControllerCount(), 1);
  other.Button(SDL_CONTROLLER_BUTTON_START, true);
  EXPECT_EQ(Text(Played(*app, Frame())), "key 19;");
}
