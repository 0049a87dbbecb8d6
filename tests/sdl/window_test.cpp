// The window on SDL's dummy video driver: where the picture lies for each
// scaling, and the pointer kept on the picture from anywhere in the window.
#include <gtest/gtest.h>

#include "sdl_test_support.h"

using namespace kelvarn;
using namespace kelvarn::testing;

namespace {

// The dummy driver's one monitor is 1024x768; this window leaves bars on
// both sides of a scaled picture and a frame round a picture of whole pixels.
constexpr WindowPlace kKept{true, 0, 10, 20, 1000, 700, false};

// Where the platform puts the pointer for a mouse at window point (x, y).
InputEvent MotionAt(SdlPlatform& platform, int32_t x, int32_t y) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.x = x;
  e.motion.y = y;
  SDL_PushEvent(&e);
  // A poll ends where SDL's pending events ended when it began: the event
  // may come with the next one.
  for (int poll = 0; poll < 2; ++poll)
    for (const InputEvent& out : Drain(platform))
      if (out.Kind == InputEvent::Type::MouseMove) return out;
  ADD_FAILURE() << "no move for " << x << "," << y;
  return InputEvent{};
}

}  // namespace

TEST(SdlWindow, EachScalingPlacesThePictureAndKeepsThePointerOnIt) {
  struct Case {
    Scaling scaling;
    ScreenRect picture;
  };
  for (const Case c : {Case{Scaling::Smooth, {33, 0, 933, 700}}, Case{Scaling::Sharp, {33, 0, 933, 700}},
                       Case{Scaling::Integer, {100, 50, 800, 600}}}) {
    SdlPlatform platform(DummyDrivers());
    platform.OpenWindow(kKept, c.scaling);
    ASSERT_EQ(platform.CurrentScaling(), c.scaling);
    EXPECT_EQ(platform.PictureInWindow(), c.picture) << ScalingName(c.scaling);
    const ScreenRect& r = c.picture;
    struct Point {
      int32_t wx, wy, x, y;
    };
    for (const Point p : {Point{0, 0, 0, 0}, Point{999, 699, 799, 599}, Point{r.X, r.Y, 0, 0},
                          Point{r.X + r.Width - 1, r.Y + r.Height - 1, 799, 599}, Point{5, 350, 0, -1}}) {
      const InputEvent e = MotionAt(platform, p.wx, p.wy);
      ASSERT_EQ(e.Kind, InputEvent::Type::MouseMove);
      EXPECT_EQ(e.X, p.x) << ScalingName(c.scaling) << " at " << p.wx << "," << p.wy;
      if (p.y >= 0) {
        EXPECT_EQ(e.Y, p.y) << ScalingName(c.scaling) << " at " << p.wx << "," << p.wy;
      }
      EXPECT_TRUE(e.X >= 0 && e.X < kPictureWidth && e.Y >= 0 && e.Y < kPictureHeight);
    }
  }
}

TEST(SdlWindow, TheCommandLineChoosesOverTheKeptSettings) {
  SdlPlatform platform(DummyDrivers({true, 0, Scaling::Integer}));
  platform.OpenWindow(kKept, Scaling::Smooth);
  EXPECT_EQ(platform.CurrentScaling(), Scaling::Integer);
  const WindowPlace place = platform.CurrentWindowPlace();
  EXPECT_TRUE(place.Known);
  EXPECT_EQ(place.Display, 0);
  EXPECT_EQ(place.Width, kKept.Width);
  EXPECT_EQ(place.Height, kKept.Height);
}

TEST(SdlWindow, NoWindowNoPlaceToKeep) {
  SdlPlatform platform(DummyDrivers());
  EXPECT_FALSE(platform.CurrentWindowPlace().Known);
  EXPECT_FALSE(platform.CanDraw());
}

// Full screen, the window covers the monitor from the start (a desktop with no
// window manager would leave it at its windowed size); Alt+Enter takes it back
// to the place kept from the last run, which stays the place to keep.
TEST(SdlWindow, FullScreenCoversTheMonitorAndAltEnterGoesBackToTheKeptPlace) {
  SdlPlatform platform(DummyDrivers({false, -1, Scaling::Integer}));
  platform.OpenWindow(kKept, Scaling::Smooth);
  int w = 0, h = 0;
  SDL_Window* window = SDL_GetWindowFromID(1);  // the one window since SDL started
  ASSERT_NE(window, nullptr);
  SDL_GetWindowSize(window, &w, &h);
  EXPECT_EQ(w, 1024);
  EXPECT_EQ(h, 768);
  EXPECT_EQ(platform.PictureInWindow(), (ScreenRect{112, 84, 800, 600}));
  EXPECT_EQ(platform.CurrentWindowPlace().Width, kKept.Width);

  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = SDLK_RETURN;
  e.key.keysym.mod = KMOD_LALT;
  SDL_PushEvent(&e);
  for (int poll = 0; poll < 2; ++poll)
    for (const InputEvent& out : Drain(platform))
      EXPECT_NE(out.Kind, InputEvent::Type::KeyDown) << "Alt+Enter is no key of the game";
  EXPECT_FALSE(SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN);
  SDL_GetWindowSize(window, &w, &h);
  EXPECT_EQ(w, kKept.Width);
  EXPECT_EQ(h, kKept.Height);
  const WindowPlace place = platform.CurrentWindowPlace();
  EXPECT_EQ(place.X, kKept.X);
  EXPECT_EQ(place.Y, kKept.Y);
  EXPECT_EQ(platform.PictureInWindow(), (ScreenRect{100, 50, 800, 600}));
}
