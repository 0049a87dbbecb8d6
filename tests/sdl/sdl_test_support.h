#pragma once
// The SDL platform on SDL's dummy video driver (a window nobody sees), and
// game controllers attached as SDL's virtual joysticks (VirtualPad).
#include <SDL.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <memory>
#include <vector>

#include "platform/sdl/sdl_platform.h"
#include "platform/sdl/sdl_virtual_pad.h"

namespace kelvarn::testing {

// Called before SDL starts, so that every test runs without a display or a
// sound card whatever the environment says. A window of the dummy driver
// never has the focus, and SDL holds back a controller's input from a game
// in the background: these tests let it through.
inline SdlWindowOptions DummyDrivers(SdlWindowOptions options = {true, -1, {}}) {
  ::setenv("SDL_VIDEODRIVER", "dummy", 1);
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  ::setenv("SDL_JOYSTICK_ALLOW_BACKGROUND_EVENTS", "1", 1);
  return options;
}

// Every input event the platform has for one frame.
inline std::vector<InputEvent> Drain(Platform& platform) {
  std::vector<InputEvent> events;
  InputEvent e;
  while (platform.PollEvent(e)) events.push_back(e);
  return events;
}

}  // namespace kelvarn::testing
