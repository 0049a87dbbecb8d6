#pragma once
// The SDL platform on SDL's dummy video driver (a window nobody sees), and
// game controllers attached as SDL's virtual joysticks.
#include <SDL.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <memory>
#include <vector>

#include "platform/sdl/sdl_platform.h"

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

// A controller plugged in for the fixture's life (or until Unplug).
class VirtualPad {
 public:
  VirtualPad() {
    SDL_VirtualJoystickDesc d{};
    d.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    d.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    d.naxes = SDL_CONTROLLER_AXIS_MAX;
    d.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    d.name = "Kelvarn test pad";
    index_ = SDL_JoystickAttachVirtualEx(&d);
    joystick_ = index_ >= 0 ? SDL_JoystickOpen(index_) : nullptr;
    if (!joystick_) return;
    Trigger(SDL_CONTROLLER_AXIS_TRIGGERLEFT, 0);  // at rest, as a real pad's are
    Trigger(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 0);
  }
  ~VirtualPad() { Unplug(); }
  VirtualPad(const VirtualPad&) = delete;
  VirtualPad& operator=(const VirtualPad&) = delete;

  bool Plugged() const { return joystick_ != nullptr; }
  void Axis(SDL_GameControllerAxis axis, int16_t value) { SDL_JoystickSetVirtualAxis(joystick_, axis, value); }
  // A trigger pulled `fraction` of its way. The virtual joystick's axis spans
  // the whole range, of which SDL's mapping makes the trigger's 0..1.
  void Trigger(SDL_GameControllerAxis axis, float fraction) {
    Axis(axis, static_cast<int16_t>(fraction * 65535.0f - 32768.0f));
  }
  void Button(SDL_GameControllerButton button, bool down) {
    SDL_JoystickSetVirtualButton(joystick_, button, down ? 1 : 0);
  }
  void Unplug() {
    if (!joystick_) return;
    const SDL_JoystickID id = SDL_JoystickInstanceID(joystick_);
    SDL_JoystickClose(joystick_);
    for (int i = 0; i < SDL_NumJoysticks(); ++i)
      if (SDL_JoystickGetDeviceInstanceID(i) == id) SDL_JoystickDetachVirtual(i);
    joystick_ = nullptr;
  }

 private:
  int index_ = -1;
  SDL_Joystick* joystick_ = nullptr;
};

// Every input event the platform has for one frame.
inline std::vector<InputEvent> Drain(Platform& platform) {
  std::vector<InputEvent> events;
  InputEvent e;
  while (platform.PollEvent(e)) events.push_back(e);
  return events;
}

}  // namespace kelvarn::testing
