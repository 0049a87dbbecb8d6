#pragma once
// Game controllers through SDL's game controller API, plugged in and out at
// any time. Their buttons are reported as they are (pad_buttons.h): the
// triggers and the left stick's directions count as buttons pressed past a
// point of their travel. The application gives them their actions; the
// steering buttons of the controls are held here for the steering states.
// The right stick moves the pointer (stick_pointer.h).
#include <SDL.h>

#include <array>

#include "platform/controls.h"
#include "platform/platform.h"
#include "platform/stick_pointer.h"

namespace kelvarn {

class SdlControllers {
 public:
  SdlControllers() = default;
  SdlControllers(const SdlControllers&) = delete;
  SdlControllers& operator=(const SdlControllers&) = delete;
  ~SdlControllers() { CloseAll(); }
  // Lets go of every controller (before SDL quits, which frees them).
  void CloseAll();

  // Takes the controller events among SDL's: plugging opens or closes a
  // controller; buttons, triggers and the left stick are noted as held or
  // not. True when the event was a controller's.
  bool Translate(const SDL_Event& e);
  // The next change of the buttons held over all controllers (also when a
  // controller is pulled out with a button held). Asked before each further
  // event, so a press and release between two frames still come in order.
  // False when there is none.
  bool NextButtonChange(InputEvent& out);

  // The steering buttons and the sticks' dead zone and speed.
  void Use(const Controls& controls);
  bool Held(PadButton button) const;  // by any controller
  bool SteerLeft() const;
  bool SteerRight() const;
  // Moves the pointer (x, y) by the right stick for `seconds`; true when it moved.
  bool MovePointer(float seconds, float& x, float& y);

  int32_t Count() const;

 private:
  struct Pad {
    SDL_GameController* Controller = nullptr;
    SDL_JoystickID Id = -1;
    std::array<bool, kPadButtonCount> Held{};
  };

  void Open(int32_t deviceIndex);
  Pad* Find(SDL_JoystickID id);
  // The left stick's directions and the triggers of a controller from an axis' new place.
  void AxisMoved(Pad& p, SDL_GameControllerAxis axis, int16_t raw);
  // The strongest deflection of an axis over every controller, -1..1.
  float Axis(SDL_GameControllerAxis axis) const;
  bool Steering(Action side) const;

  static constexpr size_t kMaxControllers = 4;
  std::array<Pad, kMaxControllers> pads_{};
  std::array<bool, kPadButtonCount> reported_{};  // held as last reported
  ActionButtons steerLeft_ = kDefaultButtons[ActionIndex(Action::SteerLeft)];
  ActionButtons steerRight_ = kDefaultButtons[ActionIndex(Action::SteerRight)];
  float deadZone_ = kStickDeadZone;
  float aimSpeed_ = 1;
  StickPointer stick_;
};

}  // namespace kelvarn
