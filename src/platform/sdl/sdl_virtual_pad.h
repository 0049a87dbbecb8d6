#pragma once
// A game controller made by SDL itself (a virtual joystick of the controller
// kind), for trying the game's controller input where none is plugged in:
// the tests, and KELVARN_TEST_PAD (sdl_pad_script.h). Its presses come to the
// game through SDL's controller events, as a real controller's do.
#include <SDL.h>

namespace kelvarn {

class VirtualPad {
 public:
  // Plugged in at once, with its triggers at rest; SDL's joysticks must be
  // running (SDL_INIT_GAMECONTROLLER).
  VirtualPad();
  ~VirtualPad() { Unplug(); }
  VirtualPad(const VirtualPad&) = delete;
  VirtualPad& operator=(const VirtualPad&) = delete;

  bool Plugged() const { return joystick_ != nullptr; }
  void Plug();
  void Unplug();
  void Axis(SDL_GameControllerAxis axis, int16_t value);
  // A trigger pulled `fraction` (0..1) of its way.
  void Trigger(SDL_GameControllerAxis axis, float fraction);
  void Button(SDL_GameControllerButton button, bool down);

 private:
  SDL_Joystick* joystick_ = nullptr;
};

}  // namespace kelvarn
