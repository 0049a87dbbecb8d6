#pragma once
// The player's keys, mouse buttons and controller buttons made into the
// game's input. The platform reports what was pressed where; here the
// controls (platform/controls.h) give each press its action, and the action
// becomes an event of the input-script kind in the game's own key codes:
//
//   steering        key 37 / 39 (the steering itself is the platform's state)
//   fire, bomb      hold / release 1 and 2 in a game (the mouse's buttons
//                   without a click); in the menus a controller's presses
//                   are the mouse's buttons, as they always were
//   pause           key 19        exit box   key 27
//   sound, music    key 83 / 77   full screen: the platform, no event
//
// so recordings keep the same codes whatever keys the player chose, and play
// back alike. The menus move their focus with the arrows, Enter and Esc (and
// the d-pad, the left stick, A and B), whatever the controls say; a name
// being entered takes the keys as the layout types them.
#include <array>
#include <cstdint>

#include "app/input_script.h"
#include "platform/pad_buttons.h"
#include "platform/platform.h"
#include "platform/scancodes.h"

namespace kelvarn {

struct App;

struct ControlInput {
  std::array<bool, kScancodeCount> KeysDown{};      // keys held whose press was taken as input
  std::array<bool, kPadButtonCount> ButtonsDown{};  // controller buttons held, likewise
  bool GunsHeld = false;  // "hold 1" was given and not yet released
  bool BombHeld = false;  // "hold 2" likewise
  // The controller button that holds a mouse button down in a menu.
  PadButton MenuLeftBy = PadButton::None, MenuRightBy = PadButton::None;
};

inline constexpr int32_t kMaxControlEvents = 6;

// The controls of the settings given to the platform (the steering keys and
// buttons, the sticks): after the settings are read and after every change.
void UseControls(App& app);

// The events of one of the platform's input events; returns how many were
// written into `out` (0 for one that is no input: focus, quit, surfaces).
int32_t ControlEvents(App& app, const InputEvent& e, std::array<ScriptEvent, kMaxControlEvents>& out);

}  // namespace kelvarn
