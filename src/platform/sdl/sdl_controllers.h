#pragma once
// Game controllers through SDL's game controller API, plugged in and out at
// any time. They play as the mouse and keys do:
//   left stick / d-pad   steer the ship or scroll the sea (the steering states)
//   right stick          moves the pointer (stick_pointer.h)
//   right trigger, A     the left mouse button (fire; A clicks in the menus)
//   left trigger         the right mouse button (drop a bomb)
//   Start                Pause (pauses as P does, and types no letter into a name)
//   Back                 Esc (the exit box, or back from a menu)
#include <SDL.h>

#include <array>

#include "platform/platform.h"
#include "platform/stick_pointer.h"

namespace kelvarn {

class SdlControllers {
 public:
  SdlControllers() = default;
  SdlControllers(const SdlControllers&) = delete;
  SdlControllers& operator=(const SdlControllers&) = delete;
  ~SdlControllers();

  // Takes the controller events among SDL's: plugging opens or closes a
  // controller, Start and Back become key presses, A and the triggers are
  // noted as held or not. True with `out` filled when the event makes an
  // input event of the game.
  bool Translate(const SDL_Event& e, InputEvent& out);
  // The next change of the mouse buttons the controllers hold (also when a
  // controller is pulled out with a trigger held), at the pointer (x, y).
  // Asked before each further event, so a press and release between two
  // frames still makes a click. False when there is none.
  bool NextButtonChange(int32_t x, int32_t y, InputEvent& out);

  bool SteerLeft() const;
  bool SteerRight() const;
  // Moves the pointer (x, y) by the right stick for `seconds`; true when it moved.
  bool MovePointer(float seconds, float& x, float& y);

  int32_t Count() const;

 private:
  struct Pad {
    SDL_GameController* Controller = nullptr;
    SDL_JoystickID Id = -1;
    bool A = false;            // held
    bool FireTrigger = false;  // the right trigger past its press point
    bool BombTrigger = false;  // the left trigger likewise
  };

  void Open(int32_t deviceIndex);
  Pad* Find(SDL_JoystickID id);
  // The strongest deflection of an axis over every controller, -1..1.
  float Axis(SDL_GameControllerAxis axis) const;
  bool Button(SDL_GameControllerButton button) const;

  static constexpr size_t kMaxControllers = 4;
  std::array<Pad, kMaxControllers> pads_{};
  bool fireHeld_ = false;  // reported as the left mouse button
  bool bombHeld_ = false;  // reported as the right mouse button
  StickPointer stick_;
};

}  // namespace kelvarn
