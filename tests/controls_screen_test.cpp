// The controls screen played with the keyboard alone, as the window's key
// events reach the game: fire is bound to another key, a game is played
// firing with it, and a new start with the same settings finds it in place.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

#include "app/control_input.h"
#include "app/control_names.h"
#include "app/controls_screen.h"
#include "app/run_loop.h"
#include "assets/controls_layout.h"
#include "persist_test_support.h"
#include "platform/virtual_keys.h"
#include "started_game.h"

using namespace kelvarn;
using kelvarn::testing::StoredValue;
using kelvarn::testing::TempConfigDir;

namespace {

struct KeyOf {
  int32_t Scancode, Vk;
};
constexpr KeyOf kDown{kScanDown, kVkDown}, kEnter{kScanReturn, kVkEnter}, kEsc{kScanEscape, kVkEscape};
constexpr KeyOf kF{9, 'F'}, kH{kScanH, kVkH}, kSpace{kScanSpace, kVkSpace}, kP{kScanP, kVkP};

size_t SlotOf(Action a) { return ActionIndex(a); }

// A player at the keyboard and the mouse of a started game.
struct KeyboardPlayer {
  std::unique_ptr<kelvarn::testing::StartedGame> f = std::make_unique<kelvarn::testing::StartedGame>();
  App& app() { return *f->app; }
  Game& g() { return f->app->game; }

  void Send(InputEvent e) { HandleInputEvent(app(), e); }
  void Key(KeyOf k, bool down) {
    InputEvent e;
    e.Kind = down ? InputEvent::Type::KeyDown : InputEvent::Type::KeyUp;
    e.Scancode = k.Scancode;
    e.Key = k.Vk;
    Send(e);
  }
  void Frame() {
    f->platform.WaitForNextFrame();
    RunFrame(app());
  }
  void Frames(int32_t n) {
    for (int32_t i = 0; i < n; ++i) Frame();
  }
  // Pressed and let go, a frame between.
  void Tap(KeyOf k, int32_t times = 1) {
    for (int32_t i = 0; i < times; ++i) {
      Key(k, true);
      Frame();
      Key(k, false);
      Frame();
    }
  }
  void Mouse(InputEvent::Type kind, MouseButton button, int32_t x, int32_t y) {
    InputEvent e;
    e.Kind = kind;
    e.Button = button;
    e.X = x;
    e.Y = y;
    Send(e);
  }
  const std::string& Message() { return app().shell.ControlsScreen.Message; }
  const Controls& Bound() { return g().settings.PlayerControls; }

  // From the main menu to the controls screen by the arrows and Enter.
  void ToControlsScreen() {
    ASSERT_EQ(app().shell.GameScreen, kScreenMainMenu);
    Tap(kDown, 3);  // New game, Scores, Settings
    Tap(kEnter);
    ASSERT_EQ(app().shell.GameScreen, kScreenSettings);
    Tap(kDown, 6);  // music, its volume, sound, its volume, detail, Controls
    Tap(kEnter);
    ASSERT_EQ(app().shell.GameScreen, kScreenControls);
  }
  // From the main menu into a battery game by Enter twice, past the level's banner.
  void IntoBatteryGame() {
    g().settings.GameMode = 0;
    Tap(kEnter);
    Tap(kEnter);
    ASSERT_EQ(app().shell.GameScreen, kScreenGame);
    g().play.LevelBannerTime = 0;
    g().frame.Paused = false;
  }
  // The row of an action chosen, waiting for a key.
  void ChooseRow(Action a) {
    app().shell.Focus = -1;
    Tap(kDown, static_cast<int32_t>(a) + 1);
    Tap(kEnter);
    ASSERT_EQ(app().shell.ControlsScreen.Waiting, static_cast<int32_t>(a));
  }
};

}  // namespace

TEST(ControlsScreen, FireBoundToAKeyFiresInAGameAndIsInPlaceAfterARestart) {
  TempConfigDir config;
  {
    KeyboardPlayer p;
    p.ToControlsScreen();
    p.ChooseRow(Action::Fire);
    p.Tap(kF);
    EXPECT_EQ(p.app().shell.ControlsScreen.Waiting, -1);
    EXPECT_EQ(p.Bound().Keys[SlotOf(Action::Fire)], (ActionKeys{kF.Scancode, 0, 0}));
    EXPECT_EQ(p.Message(), "FIRE: F");
    p.app().game.settings.Store->WaitForSaves();  // the saver writes in the background
    EXPECT_EQ(StoredValue("Key.Fire"), "9") << "stored at once";

    // Back to the menu and into a battery game, by the keys alone.
    p.Tap(kEsc);
    EXPECT_EQ(p.app().shell.GameScreen, kScreenSettings);
    p.Tap(kEsc);
    EXPECT_EQ(p.app().shell.GameScreen, kScreenMainMenu);
    p.IntoBatteryGame();
    p.Mouse(InputEvent::Type::MouseMove, MouseButton::Left, 400, 200);
    p.Frames(3);

    int32_t firing = 0;
    p.Key(kF, true);
    for (int32_t i = 0; i < 6; ++i) {
      p.Frame();
      EXPECT_TRUE(p.g().frame.LeftHeld) << "the guns fire while F is held";
      firing += p.g().player.StrikeZoneCount > 0;
    }
    EXPECT_GT(firing, 0) << "the battery's guns fired";
    EXPECT_FALSE(p.app().shell.Clicked) << "a held key is no click";
    p.Key(kF, false);
    p.Frame();
    EXPECT_FALSE(p.g().frame.LeftHeld);
    p.Key(kSpace, true);
    p.Frame();
    EXPECT_FALSE(p.g().frame.LeftHeld) << "fire's old key fires no more";
    p.Key(kSpace, false);
  }
  // A new start with the same settings.
  KeyboardPlayer again;
  EXPECT_EQ(again.Bound().Keys[SlotOf(Action::Fire)], (ActionKeys{kF.Scancode, 0, 0}));
  EXPECT_EQ(CurrentControlNames(again.app()).Keys[SlotOf(Action::Fire)], "F") << "as the help screen names it";
  again.IntoBatteryGame();
  again.Key(kF, true);
  again.Frame();
  EXPECT_TRUE(again.g().frame.LeftHeld);
}

TEST(ControlsScreen, AKeyOfAnotherActionIsNamedAndTheTwoSwapEscCancels) {
  KeyboardPlayer p;
  p.ToControlsScreen();
  p.ChooseRow(Action::Pause);
  p.Tap(kH);  // steering's
  EXPECT_EQ(p.Message(), "PAUSE: H.  STEER / SCROLL LEFT HAD IT AND NOW HAS P");
  EXPECT_EQ(p.Bound().Keys[SlotOf(Action::Pause)], (ActionKeys{kScanH, 0, 0}));
  EXPECT_EQ(ActionOfKey(p.Bound(), kScanP), static_cast<int32_t>(Action::SteerLeft));
  EXPECT_TRUE(ControlsAreSound(p.Bound()));

  const Controls before = p.Bound();
  p.ChooseRow(Action::Music);
  p.Tap(kEsc);
  EXPECT_EQ(p.app().shell.ControlsScreen.Waiting, -1);
  EXPECT_EQ(p.Bound(), before) << "Esc while waiting binds nothing";
  EXPECT_EQ(p.app().shell.GameScreen, kScreenControls) << "and stays on the screen";
  EXPECT_NE(p.Message().find("CANCELLED"), std::string::npos) << p.Message();

  // "Defaults": the focus past the rows, the mouse's box and the sliders.
  p.app().shell.Focus = -1;
  p.Tap(kDown, kControlsDefaultsItem + 1);
  p.Tap(kEnter);
  EXPECT_EQ(p.Bound(), Controls{});
  p.app().game.settings.Store->WaitForSaves();
  EXPECT_EQ(StoredValue("Key.Pause"), "19,72");
}

// Before an arrow is pressed the row under the pointer is lit: Enter changes
// that one, and does nothing with the pointer beside the rows.
TEST(ControlsScreen, EnterChangesTheRowThePointerLightsUp) {
  TempConfigDir config;
  KeyboardPlayer p;
  p.ToControlsScreen();
  p.app().shell.Focus = -1;
  p.Mouse(InputEvent::Type::MouseMove, MouseButton::Left, 300, ControlsRowY(static_cast<int32_t>(Action::Music)) + 13);
  p.Tap(kEnter);
  EXPECT_EQ(p.app().shell.ControlsScreen.Waiting, static_cast<int32_t>(Action::Music));
  p.Tap(kEsc);
  EXPECT_EQ(p.app().shell.ControlsScreen.Waiting, -1);

  p.Mouse(InputEvent::Type::MouseMove, MouseButton::Left, 300, 20);
  p.Tap(kEnter);
  EXPECT_EQ(p.app().shell.ControlsScreen.Waiting, -1);
  EXPECT_EQ(p.app().shell.GameScreen, kScreenControls);
  EXPECT_EQ(p.Bound(), Controls{});
}

TEST(ControlsScreen, TheKeysOfTheGameFollowTheBindingsAndKeepTheGamesOwnCodes) {
  // Pause on Q: Q pauses, P no longer does; what reaches the game (and a
  // recording) is the game's own pause code, whatever key made it.
  KeyboardPlayer p;
  BindKey(p.g().settings.PlayerControls, Action::Pause, 20);
  p.IntoBatteryGame();

  InputEvent q;
  q.Kind = InputEvent::Type::KeyDown;
  q.Scancode = 20;
  q.Key = 'Q';
  std::array<ScriptEvent, kMaxControlEvents> events;
  ASSERT_EQ(ControlEvents(p.app(), q, events), 2);
  EXPECT_EQ(events[0].Kind, ScriptEvent::Type::Key);
  EXPECT_EQ(events[0].Key, kVkPause);
  EXPECT_EQ(events[1].Key, 'Q') << "the letter still reaches the hidden commands";

  p.Tap({20, 'Q'});
  EXPECT_TRUE(p.g().frame.Paused);
  p.Tap(kP);
  EXPECT_TRUE(p.g().frame.Paused) << "P is no pause key now";
  p.Tap({20, 'Q'});
  EXPECT_FALSE(p.g().frame.Paused);
}

TEST(ControlsScreen, ALeftHandedMouseFiresWithTheRightButton) {
  KeyboardPlayer p;
  p.g().settings.PlayerControls.MouseSwapped = true;
  p.IntoBatteryGame();
  p.Mouse(InputEvent::Type::MouseDown, MouseButton::Right, 400, 200);
  EXPECT_TRUE(p.g().frame.LeftHeld);
  EXPECT_FALSE(p.g().frame.RightPressed);
  p.Mouse(InputEvent::Type::MouseUp, MouseButton::Right, 400, 200);
  EXPECT_FALSE(p.g().frame.LeftHeld);
  p.Mouse(InputEvent::Type::MouseDown, MouseButton::Left, 400, 200);
  EXPECT_TRUE(p.g().frame.RightPressed) << "the left button drops a bomb";
  EXPECT_FALSE(p.g().frame.LeftHeld);
}

TEST(ControlsScreen, TheSlidersAndTheMouseBoxAnswerTheKeys) {
  KeyboardPlayer p;
  p.ToControlsScreen();
  p.app().shell.Focus = -1;
  p.Tap(kDown, kControlsDeadZoneItem + 1);
  p.Tap({kScanRight, kVkRight}, 2);
  EXPECT_EQ(p.Bound().DeadZone, kDefaultDeadZone + 6);
  p.Tap(kDown);
  p.Tap({kScanLeft, kVkLeft}, 30);
  EXPECT_EQ(p.Bound().AimSpeed, kMinAimSpeed) << "stops at its end";
  p.app().shell.Focus = -1;
  p.Tap(kDown, kControlsSwapItem + 1);
  p.Tap(kEnter);
  EXPECT_TRUE(p.Bound().MouseSwapped);
  p.app().game.settings.Store->WaitForSaves();
  EXPECT_EQ(StoredValue("MouseSwapped"), "On");
  p.Tap(kEsc);  // leaving keeps the sliders
  EXPECT_EQ(p.app().shell.GameScreen, kScreenSettings);
  p.app().game.settings.Store->WaitForSaves();
  EXPECT_EQ(StoredValue("PadDeadZone"), std::to_string(kDefaultDeadZone + 6));
  EXPECT_EQ(StoredValue("PadAimSpeed"), std::to_string(kMinAimSpeed));
}
