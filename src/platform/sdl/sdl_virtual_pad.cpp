/*
 * Drives one controller-kind virtual joystick through SDL. Plug attaches and opens it; Axis,
 * Trigger and Button write to it only while it is open; Unplug closes and detaches it. Plug and
 * Unplug do nothing when it is already in that state.
 */
#include "platform/sdl/sdl_virtual_pad.h"

#include <algorithm>

namespace kelvarn {

VirtualPad::VirtualPad() { Plug(); }

void VirtualPad::Plug() {
  if (joystick_) return;
  SDL_VirtualJoystickDesc d{};
  d.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
  d.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
  d.naxes = SDL_CONTROLLER_AXIS_MAX;
  d.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
  d.name = "Kelvarn virtual pad";
  // A negative index means the attach failed: the pad stays unplugged and every setter does
  // nothing.
  const int index = SDL_JoystickAttachVirtualEx(&d);
  joystick_ = index >= 0 ? SDL_JoystickOpen(index) : nullptr;
  if (!joystick_) return;
  Trigger(SDL_CONTROLLER_AXIS_TRIGGERLEFT, 0);  // at rest, as a real pad's are
  Trigger(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 0);
}

void VirtualPad::Unplug() {
  if (!joystick_) return;
  const SDL_JoystickID id = SDL_JoystickInstanceID(joystick_);
  SDL_JoystickClose(joystick_);
  // Detaching takes a device index, and device indices shift as joysticks come and go, so the
  // index whose instance ID matches is searched for.
  for (int i = 0; i < SDL_NumJoysticks(); ++i)
    if (SDL_JoystickGetDeviceInstanceID(i) == id) SDL_JoystickDetachVirtual(i);
  joystick_ = nullptr;
}

void VirtualPad::Axis(SDL_GameControllerAxis axis, int16_t value) {
  if (joystick_) SDL_JoystickSetVirtualAxis(joystick_, axis, value);
}

// The virtual joystick's axis spans the whole range, of which SDL's mapping
// makes the trigger's 0..1.
void VirtualPad::Trigger(SDL_GameControllerAxis axis, float fraction) {
  // Fraction 0 gives -32768, fraction 1 gives 32767, and 0.5 gives -0.5, which the cast truncates
  // to 0; fractions outside 0..1 are clamped first.
  Axis(axis, static_cast<int16_t>(std::clamp(fraction, 0.0f, 1.0f) * 65535.0f - 32768.0f));
}

void VirtualPad::Button(SDL_GameControllerButton button, bool down) {
  if (joystick_) SDL_JoystickSetVirtualButton(joystick_, button, down ? 1 : 0);
}

}  // namespace kelvarn
