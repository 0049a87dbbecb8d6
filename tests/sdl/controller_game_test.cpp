// A game played with a controller alone in a window on SDL's dummy video
// driver: the right stick aims, the left stick scrolls the sea or sails the
// ship, the triggers fire and drop a bomb, Start pauses, Back opens the exit
// box, A clicks.
#include <gtest/gtest.h>

#include <memory>

#include "app/frame_loop.h"
#include "app/input_handlers.h"
#include "app/run_loop.h"
#include "persist_test_support.h"
#include "platform/virtual_keys.h"
#include "sdl_test_support.h"

using namespace kelvarn;
using namespace kelvarn::testing;

namespace {

struct ControllerGame : ::testing::Test {
  kelvarn::testing::TempConfigDir config;  // every test starts from the default controls
  SdlPlatform platform{DummyDrivers()};
  std::unique_ptr<App> app = std::make_unique<App>(platform);
  Game* g = &app->game;
  VirtualPad pad;

  void SetUp() override {
    ASSERT_TRUE(pad.Plugged()) << SDL_GetError();
    StartUp(*app, 1);
    while (app->shell.LoadStage > 0) Frame();
  }
  // Into a game of the type, past the level's banner.
  void Play(int32_t gameMode) {
    g->settings.GameMode = gameMode;
    OnKeyDown(*app, kVkEnter);
    OnKeyDown(*app, kVkEnter);
    ASSERT_EQ(app->shell.GameScreen, kScreenGame);
    g->play.LevelBannerTime = 0;
    g->frame.Paused = false;
  }
  void TearDown() override {
    ShutDown(*app);
    CloseDisplay(*app);
  }

  // The platform's events reach the game's handlers, as in the program's loop.
  void Events() {
    InputEvent e;
    while (platform.PollEvent(e)) HandleInputEvent(*app, e);
  }
  void Frame() {
    Events();
    RunFrame(*app);
    platform.WaitForNextFrame();
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) Frame();
  }
  // Pressed and let go, a frame between.
  void Tap(SDL_GameControllerButton b, int times = 1) {
    for (int i = 0; i < times; ++i) {
      pad.Button(b, true);
      Frame();
      pad.Button(b, false);
      Frame();
    }
  }
  // From the main menu to the controls screen with the d-pad and A.
  void ToControlsScreen() {
    Tap(SDL_CONTROLLER_BUTTON_DPAD_DOWN, 3);  // New game, Scores, Settings
    Tap(SDL_CONTROLLER_BUTTON_A);
    ASSERT_EQ(app->shell.GameScreen, kScreenSettings);
    Tap(SDL_CONTROLLER_BUTTON_DPAD_DOWN, 6);  // the switches and sliders, then Controls
    Tap(SDL_CONTROLLER_BUTTON_A);
    ASSERT_EQ(app->shell.GameScreen, kScreenControls);
  }
};

// How far the view moved right, across the world's joined ends.
float Scrolled(float from, float to) {
  float d = to - from;
  while (d < -1600) d += 3200;
  while (d >= 1600) d -= 3200;
  return d;
}

}  // namespace

TEST_F(ControllerGame, RightStickAimsLeftStickScrollsTriggersFire) {
  Play(0);  // the flak battery, whose view the steering scrolls
  // Aim: down and to the right of the centre, well inside the picture.
  pad.Axis(SDL_CONTROLLER_AXIS_RIGHTX, 20000);
  pad.Axis(SDL_CONTROLLER_AXIS_RIGHTY, 20000);
  Frames(10);
  pad.Axis(SDL_CONTROLLER_AXIS_RIGHTX, 0);
  pad.Axis(SDL_CONTROLLER_AXIS_RIGHTY, 0);
  Frames(10);  // the view settles with the pointer away from the scrolling edges
  const int32_t aimX = g->frame.MouseX, aimY = g->frame.MouseY;
  EXPECT_GT(aimX, kPictureWidth / 2);
  EXPECT_GT(aimY, kPictureHeight / 2);
  EXPECT_LT(aimX, 750);

  const float before = g->play.CameraX;
  pad.Axis(SDL_CONTROLLER_AXIS_LEFTX, -32768);
  Frames(15);
  EXPECT_LT(Scrolled(before, g->play.CameraX), -50) << "the left stick scrolls the sea left";
  pad.Axis(SDL_CONTROLLER_AXIS_LEFTX, 0);
  const float stopped = g->play.CameraX;
  pad.Button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, true);
  Frames(15);
  EXPECT_GT(Scrolled(stopped, g->play.CameraX), 50) << "the d-pad scrolls it right";
  pad.Button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, false);
  EXPECT_EQ(g->frame.MouseX, aimX) << "steering leaves the aim alone";
  EXPECT_EQ(g->frame.MouseY, aimY);

  pad.Trigger(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 1);
  Frames(3);
  EXPECT_TRUE(g->frame.LeftHeld) << "the guns fire while the right trigger is held";
  pad.Trigger(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 0);
  Frame();
  EXPECT_FALSE(g->frame.LeftHeld);

  pad.Trigger(SDL_CONTROLLER_AXIS_TRIGGERLEFT, 1);
  Events();
  EXPECT_TRUE(g->frame.RightPressed) << "the left trigger drops a bomb";
  RunFrame(*app);
  EXPECT_FALSE(g->frame.RightPressed) << "one bomb a pull";
  pad.Trigger(SDL_CONTROLLER_AXIS_TRIGGERLEFT, 0);
  Frame();
}

TEST_F(ControllerGame, StartPausesBackOpensTheExitBoxAClicks) {
  Play(0);
  pad.Button(SDL_CONTROLLER_BUTTON_START, true);
  Frame();
  EXPECT_TRUE(g->frame.Paused);
  pad.Button(SDL_CONTROLLER_BUTTON_START, false);
  Frame();
  pad.Button(SDL_CONTROLLER_BUTTON_START, true);
  Frame();
  EXPECT_FALSE(g->frame.Paused);
  pad.Button(SDL_CONTROLLER_BUTTON_START, false);

  pad.Button(SDL_CONTROLLER_BUTTON_BACK, true);
  Frame();
  EXPECT_TRUE(g->frame.ExitConfirm);
  pad.Button(SDL_CONTROLLER_BUTTON_BACK, false);

  pad.Button(SDL_CONTROLLER_BUTTON_A, true);
  Events();
  pad.Button(SDL_CONTROLLER_BUTTON_A, false);
  Events();
  EXPECT_TRUE(app->shell.Clicked) << "A pressed and let go is a click at the pointer";
  EXPECT_FALSE(g->frame.LeftHeld);
}

struct ControllerShip : ControllerGame, ::testing::WithParamInterface<int32_t> {};

TEST_P(ControllerShip, LeftStickAndDpadSailTheShip) {
  Play(GetParam());
  const TUnit& craft = g->world.Units[0];
  pad.Axis(SDL_CONTROLLER_AXIS_LEFTX, -32768);
  Frames(40);
  EXPECT_LT(craft.VX, 0) << "the stick sails it left";
  pad.Axis(SDL_CONTROLLER_AXIS_LEFTX, 0);
  pad.Button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, true);
  Frames(80);
  EXPECT_GT(craft.VX, 0) << "the d-pad sails it right";
  pad.Button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, false);
}

INSTANTIATE_TEST_SUITE_P(CruiserAndGunboat, ControllerShip, ::testing::Values(2, 3));

// The controls screen with the controller alone: the d-pad moves about the
// menus, A chooses, B goes back. The bomb is bound to X, and X drops bombs.
TEST_F(ControllerGame, ABombBoundToXOnTheControlsScreenDropsBombsWithX) {
  ToControlsScreen();
  Tap(SDL_CONTROLLER_BUTTON_DPAD_DOWN, 4);  // steering left and right, fire, the bomb
  Tap(SDL_CONTROLLER_BUTTON_A);
  ASSERT_EQ(app->shell.ControlsScreen.Waiting, static_cast<int32_t>(Action::Bomb));
  Tap(SDL_CONTROLLER_BUTTON_X);
  const ActionButtons bomb = g->settings.PlayerControls.Buttons[ActionIndex(Action::Bomb)];
  EXPECT_EQ(bomb[0], PadButton::X);
  EXPECT_EQ(ButtonCount(bomb), 1);
  EXPECT_EQ(app->shell.ControlsScreen.Message, "DROP A BOMB: X");
  g->settings.Store->WaitForSaves();
  EXPECT_EQ(kelvarn::testing::StoredValue("Pad.Bomb"), "X");

  Tap(SDL_CONTROLLER_BUTTON_B);
  ASSERT_EQ(app->shell.GameScreen, kScreenSettings);
  Tap(SDL_CONTROLLER_BUTTON_B);
  ASSERT_EQ(app->shell.GameScreen, kScreenMainMenu);
  g->settings.GameMode = 0;
  Tap(SDL_CONTROLLER_BUTTON_DPAD_DOWN);  // New game
  Tap(SDL_CONTROLLER_BUTTON_A);
  ASSERT_EQ(app->shell.GameScreen, kScreenGameSetup);
  Tap(SDL_CONTROLLER_BUTTON_DPAD_DOWN, 9);  // four difficulties, four game types, level 1
  Tap(SDL_CONTROLLER_BUTTON_A);
  ASSERT_EQ(app->shell.GameScreen, kScreenGame);
  g->play.LevelBannerTime = 0;
  g->frame.Paused = false;
  Frames(2);

  pad.Trigger(SDL_CONTROLLER_AXIS_TRIGGERLEFT, 1);
  Events();
  EXPECT_FALSE(g->frame.RightPressed) << "the left trigger drops bombs no more";
  pad.Trigger(SDL_CONTROLLER_AXIS_TRIGGERLEFT, 0);
  Frame();
  pad.Button(SDL_CONTROLLER_BUTTON_X, true);
  Events();
  EXPECT_TRUE(g->frame.RightPressed) << "X drops a bomb";
  pad.Button(SDL_CONTROLLER_BUTTON_X, false);
  Frame();
}

// A controller alone can give up the wait for a button: Back cancels it, as
// Esc does on the keyboard, and leaves every binding as it was; the next wait
// binds as before.
TEST_F(ControllerGame, BackCancelsTheWaitForAButton) {
  ToControlsScreen();
  Tap(SDL_CONTROLLER_BUTTON_DPAD_DOWN, 3);  // steering left and right, fire
  Tap(SDL_CONTROLLER_BUTTON_A);
  ASSERT_EQ(app->shell.ControlsScreen.Waiting, static_cast<int32_t>(Action::Fire));
  Tap(SDL_CONTROLLER_BUTTON_BACK);
  EXPECT_EQ(app->shell.ControlsScreen.Waiting, -1);
  EXPECT_EQ(app->shell.ControlsScreen.Message, "CANCELLED: FIRE IS AS IT WAS");
  EXPECT_EQ(g->settings.PlayerControls, DefaultControls());
  EXPECT_EQ(app->shell.GameScreen, kScreenControls) << "Back's press and release do nothing more";
  Frames(5);
  EXPECT_EQ(app->shell.GameScreen, kScreenControls);

  Tap(SDL_CONTROLLER_BUTTON_A);
  ASSERT_EQ(app->shell.ControlsScreen.Waiting, static_cast<int32_t>(Action::Fire));
  Tap(SDL_CONTROLLER_BUTTON_Y);
  EXPECT_EQ(g->settings.PlayerControls.Buttons[ActionIndex(Action::Fire)][0], PadButton::Y);
  g->settings.Store->WaitForSaves();
  EXPECT_EQ(kelvarn::testing::StoredValue("Pad.Fire"), "Y");
}
