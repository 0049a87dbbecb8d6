/*
 * Merges the open SDL game controllers into one set of button states. Buttons, triggers and
 * left-stick directions each become a held flag per controller, and a button counts as held while
 * any open controller holds it. NextButtonChange compares that merged state with what it last
 * reported and yields PadDown and PadUp events one at a time. Use sets the steering buttons, dead
 * zone and aim speed that AxisMoved, Steering and MovePointer read. Translate takes each SDL event
 * and returns whether it was a controller event.
 */
#include "platform/sdl/sdl_controllers.h"

#include <algorithm>
#include <cmath>

namespace kelvarn {

namespace {

// A trigger counts as pressed past kTriggerPress and as let go below
// kTriggerRelease, so one resting near a single point does not chatter.
constexpr float kTriggerPress = 0.5f, kTriggerRelease = 0.3f;
// The left stick is pressed toward a side past this deflection (or past the
// dead zone, when the player made that wider), and let go below three
// quarters of it.
constexpr float kStickPress = 0.4f, kStickRelease = 0.75f;

// Hysteresis: a held button stays held at or above release, while a released one needs press. For
// a trigger, 0.4 keeps a held trigger down but does not press a released one.
bool PastPoint(bool held, float value, float press, float release) {
  return held ? value >= release : value >= press;
}

}  // namespace

void SdlControllers::CloseAll() {
  for (Pad& p : pads_) {
    if (p.Controller) SDL_GameControllerClose(p.Controller);
    p = Pad{};
  }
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
  // A controller whose instance id is already open takes no second slot.
  if (Find(SDL_JoystickGetDeviceInstanceID(deviceIndex))) return;  // told twice
  // With every slot taken, the new controller is not opened.
  for (Pad& p : pads_)
    if (!p.Controller) {
      p = Pad{};
      // If opening fails the slot stays free (Controller is null), and its Id is never read,
      // because Find checks Controller first.
      p.Controller = SDL_GameControllerOpen(deviceIndex);
      if (p.Controller) p.Id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(p.Controller));
      return;
    }
}

void SdlControllers::Use(const Controls& c) {
  steerLeft_ = c.Buttons[ActionIndex(Action::SteerLeft)];
  steerRight_ = c.Buttons[ActionIndex(Action::SteerRight)];
  // Settings outside the allowed ranges are clamped first: a dead zone of 80 becomes 0.5, and an
  // aim speed of 10 becomes 0.25.
  deadZone_ = static_cast<float>(std::clamp(c.DeadZone, kMinDeadZone, kMaxDeadZone)) / 100.0f;
  aimSpeed_ = static_cast<float>(std::clamp(c.AimSpeed, kMinAimSpeed, kMaxAimSpeed)) / 100.0f;
}

void SdlControllers::AxisMoved(Pad& p, SDL_GameControllerAxis axis, int16_t raw) {
  auto held = [&p](PadButton b) -> bool& { return p.Held[static_cast<size_t>(PadIndex(b))]; };
  const float v = StickAxis(raw);
  // E.g. with an 18% dead zone the press point is 0.4 and release is 0.3; with a 50% dead zone
  // they are 0.5 and 0.375.
  const float press = std::max(kStickPress, deadZone_), release = press * kStickRelease;
  switch (axis) {
    case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
      held(PadButton::LeftTrigger) = PastPoint(held(PadButton::LeftTrigger), v, kTriggerPress, kTriggerRelease);
      break;
    case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
      held(PadButton::RightTrigger) = PastPoint(held(PadButton::RightTrigger), v, kTriggerPress, kTriggerRelease);
      break;
    case SDL_CONTROLLER_AXIS_LEFTX:
      // Each side of the axis is its own button: the negative deflection presses Left, the
      // positive one Right.
      held(PadButton::LeftStickLeft) = PastPoint(held(PadButton::LeftStickLeft), -v, press, release);
      held(PadButton::LeftStickRight) = PastPoint(held(PadButton::LeftStickRight), v, press, release);
      break;
    case SDL_CONTROLLER_AXIS_LEFTY:
      held(PadButton::LeftStickUp) = PastPoint(held(PadButton::LeftStickUp), -v, press, release);
      held(PadButton::LeftStickDown) = PastPoint(held(PadButton::LeftStickDown), v, press, release);
      break;
    default: break;
  }
}

bool SdlControllers::Translate(const SDL_Event& e) {
  switch (e.type) {
    case SDL_CONTROLLERDEVICEADDED: Open(e.cdevice.which); return true;
    case SDL_CONTROLLERDEVICEREMOVED:
      // Only an open pad with that id is reset, which drops its held flags from the merged state.
      if (Pad* p = Find(e.cdevice.which)) {
        SDL_GameControllerClose(p->Controller);
        *p = Pad{};  // what it held is let go
      }
      return true;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
      Pad* p = Find(e.cbutton.which);
      // A button number must lie within both SDL's range and PadButton's before it indexes Held.
      if (p && e.cbutton.button < SDL_CONTROLLER_BUTTON_MAX && e.cbutton.button < kPadButtonCount)
        p->Held[e.cbutton.button] = e.type == SDL_CONTROLLERBUTTONDOWN;
      return true;
    }
    case SDL_CONTROLLERAXISMOTION:
      if (Pad* p = Find(e.caxis.which)) AxisMoved(*p, static_cast<SDL_GameControllerAxis>(e.caxis.axis), e.caxis.value);
      return true;
    default: return false;
  }
}

bool SdlControllers::Held(PadButton button) const {
  if (!IsPadButton(button)) return false;
  for (const Pad& p : pads_)
    if (p.Controller && p.Held[static_cast<size_t>(PadIndex(button))]) return true;
  return false;
}

bool SdlControllers::NextButtonChange(InputEvent& out) {
  // Scans in PadButton order and returns at the first change, so the caller loops until false to
  // get every change. A press that is let go before the next scan yields no event.
  for (int32_t i = 0; i < kPadButtonCount; ++i) {
    const PadButton b = static_cast<PadButton>(i);
    const bool held = Held(b);
    if (held == reported_[static_cast<size_t>(i)]) continue;
    reported_[static_cast<size_t>(i)] = held;
    // The event is reset, so only Kind and Pad carry meaning.
    out = InputEvent{};
    out.Kind = held ? InputEvent::Type::PadDown : InputEvent::Type::PadUp;
    out.Pad = b;
    return true;
  }
  return false;
}

float SdlControllers::Axis(SDL_GameControllerAxis axis) const {
  float strongest = 0;
  for (const Pad& p : pads_) {
    if (!p.Controller) continue;
    const float v = StickAxis(SDL_GameControllerGetAxis(p.Controller, axis));
    // The controller deflected furthest wins, keeping its sign: -0.7 against 0.5 gives -0.7. With
    // no controller open the result is 0.
    if (std::fabs(v) > std::fabs(strongest)) strongest = v;
  }
  return strongest;
}

bool SdlControllers::Steering(Action side) const {
  const ActionButtons& buttons = side == Action::SteerLeft ? steerLeft_ : steerRight_;
  // True when any of the action's buttons is held; None entries never count, since Held rejects
  // them.
  return std::any_of(buttons.begin(), buttons.end(), [this](PadButton b) { return Held(b); });
}

bool SdlControllers::SteerLeft() const { return Steering(Action::SteerLeft); }
bool SdlControllers::SteerRight() const { return Steering(Action::SteerRight); }

bool SdlControllers::MovePointer(float seconds, float& x, float& y) {
  // The right stick is merged across controllers like the other axes, and is passed with stick_
  // and the clamped dead zone and aim speed set by Use.
  return StepStickPointer(stick_, Axis(SDL_CONTROLLER_AXIS_RIGHTX), Axis(SDL_CONTROLLER_AXIS_RIGHTY), seconds, x, y,
                          deadZone_, aimSpeed_);
}

}  // namespace kelvarn
