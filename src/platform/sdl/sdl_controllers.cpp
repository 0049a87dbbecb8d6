#include "platform/sdl/sdl_controllers.h"

#include <cmath>

#include "platform/virtual_keys.h"

namespace kelvarn {

namespace {

// A trigger counts as pressed past kTriggerPress and as let go below
// kTriggerRelease, so one resting near a single point does not chatter.
constexpr float kTriggerPress = 0.5f, kTriggerRelease = 0.3f;
// The left stick steers past this deflection.
constexpr float kSteerDeflection = 0.4f;

struct KeyButton {
  SDL_GameControllerButton Button;
  int32_t Key;
};
constexpr KeyButton kKeyButtons[] = {
    {SDL_CONTROLLER_BUTTON_START, kVkPause},
    {SDL_CONTROLLER_BUTTON_BACK, kVkEscape},
};

bool TriggerHeld(bool held, int16_t raw) {
  const float value = StickAxis(raw);
  return held ? value >= kTriggerRelease : value >= kTriggerPress;
}

}  // namespace

SdlControllers::~SdlControllers() {
  for (Pad& p : pads_)
    if (p.Controller) SDL_GameControllerClose(p.Controller);
}

int32_t SdlControllers::Count() const {
  int32_t n = 0;
  for (const Pad& p : pads_) n += p.Controller != nullptr;
  return n;
}

SdlControllers::Pad* SdlControllers::Find(SDL_JoystickID id) {
  for (Pad& p : pads_)
    if (p.Controller && p.Id == id) return &p;
  return nullptr;
}

void SdlControllers::Open(int32_t deviceIndex) {
  if (Find(SDL_JoystickGetDeviceInstanceID(deviceIndex))) return;  // told twice
  for (Pad& p : pads_)
    if (!p.Controller) {
      p = Pad{};
      p.Controller = SDL_GameControllerOpen(deviceIndex);
      if (p.Controller) p.Id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(p.Controller));
      return;
    }
}

bool SdlControllers::Translate(const SDL_Event& e, InputEvent& out) {
  switch (e.type) {
    case SDL_CONTROLLERDEVICEADDED: Open(e.cdevice.which); return false;
    case SDL_CONTROLLERDEVICEREMOVED:
      if (Pad* p = Find(e.cdevice.which)) {
        SDL_GameControllerClose(p->Controller);
        *p = Pad{};  // what it held is let go
      }
      return false;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
      Pad* p = Find(e.cbutton.which);
      if (!p) return false;
      const bool down = e.type == SDL_CONTROLLERBUTTONDOWN;
      if (e.cbutton.button == SDL_CONTROLLER_BUTTON_A) p->A = down;
      if (!down) return false;
      for (const KeyButton& k : kKeyButtons)
        if (e.cbutton.button == k.Button) {
          out = InputEvent{};
          out.Kind = InputEvent::Type::KeyDown;
          out.Key = k.Key;
          return true;
        }
      return false;
    }
    case SDL_CONTROLLERAXISMOTION: {
      Pad* p = Find(e.caxis.which);
      if (!p) return false;
      if (e.caxis.axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT) p->FireTrigger = TriggerHeld(p->FireTrigger, e.caxis.value);
      if (e.caxis.axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT) p->BombTrigger = TriggerHeld(p->BombTrigger, e.caxis.value);
      return false;
    }
    default: return false;
  }
}

bool SdlControllers::NextButtonChange(int32_t x, int32_t y, InputEvent& out) {
  bool fire = false, bomb = false;
  for (const Pad& p : pads_) {
    fire = fire || p.A || p.FireTrigger;
    bomb = bomb || p.BombTrigger;
  }
  out = InputEvent{};
  out.X = x;
  out.Y = y;
  if (fire != fireHeld_) {
    fireHeld_ = fire;
    out.Kind = fire ? InputEvent::Type::MouseDown : InputEvent::Type::MouseUp;
    out.Button = MouseButton::Left;
    return true;
  }
  if (bomb != bombHeld_) {
    bombHeld_ = bomb;
    out.Kind = bomb ? InputEvent::Type::MouseDown : InputEvent::Type::MouseUp;
    out.Button = MouseButton::Right;
    return true;
  }
  return false;
}

float SdlControllers::Axis(SDL_GameControllerAxis axis) const {
  float strongest = 0;
  for (const Pad& p : pads_) {
    if (!p.Controller) continue;
    const float v = StickAxis(SDL_GameControllerGetAxis(p.Controller, axis));
    if (std::fabs(v) > std::fabs(strongest)) strongest = v;
  }
  return strongest;
}

bool SdlControllers::Button(SDL_GameControllerButton button) const {
  for (const Pad& p : pads_)
    if (p.Controller && SDL_GameControllerGetButton(p.Controller, button)) return true;
  return false;
}

bool SdlControllers::SteerLeft() const {
  return Button(SDL_CONTROLLER_BUTTON_DPAD_LEFT) || Axis(SDL_CONTROLLER_AXIS_LEFTX) <= -kSteerDeflection;
}

bool SdlControllers::SteerRight() const {
  return Button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT) || Axis(SDL_CONTROLLER_AXIS_LEFTX) >= kSteerDeflection;
}

bool SdlControllers::MovePointer(float seconds, float& x, float& y) {
  return StepStickPointer(stick_, Axis(SDL_CONTROLLER_AXIS_RIGHTX), Axis(SDL_CONTROLLER_AXIS_RIGHTY), seconds, x, y);
}

}  // namespace kelvarn
