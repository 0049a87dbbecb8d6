#pragma once
// The player's controls: which keys and which controller buttons do each of
// the game's actions, how the mouse's buttons lie, and how the controller's
// sticks answer. Keys are kept by scancode (scancodes.h), so a binding
// outlives a change of keyboard layout.
//
// Every key does at most one action and every action has a key: giving an
// action a key that another action had swaps the two. A controller button
// does at most one action too, but an action may be without one.
#include <array>
#include <cstdint>

#include "platform/pad_buttons.h"
#include "platform/scancodes.h"

namespace kelvarn {

enum class Action : uint8_t { SteerLeft, SteerRight, Fire, Bomb, Pause, ExitBox, Sound, Music, FullScreen };
inline constexpr int32_t kActionCount = 9;

inline constexpr size_t kKeysPerAction = 3;     // the default steering has three keys a side
inline constexpr size_t kButtonsPerAction = 2;  // the d-pad and the stick; the trigger and A

// The keys of an action, by scancode, the first ones used and the rest 0.
using ActionKeys = std::array<int16_t, kKeysPerAction>;
// The controller buttons of an action, the first ones used and the rest None.
using ActionButtons = std::array<PadButton, kButtonsPerAction>;

// The stick's dead zone and the right stick's aiming speed, in percent.
inline constexpr int32_t kMinDeadZone = 5, kMaxDeadZone = 50, kDefaultDeadZone = 18;
inline constexpr int32_t kMinAimSpeed = 25, kMaxAimSpeed = 300, kDefaultAimSpeed = 100;

// The controls of a player who changed nothing: the keys and buttons the game
// always had, and Space and B for the guns and the bombs, F11 for full screen.
// In the order of Action.
inline constexpr std::array<ActionKeys, kActionCount> kDefaultKeys{{
    {kScanLeft, kScanH, kScanKeypad4},
    {kScanRight, kScanL, kScanKeypad6},
    {kScanSpace, 0, 0},
    {kScanB, 0, 0},
    {kScanP, kScanPause, 0},
    {kScanEscape, 0, 0},
    {kScanS, 0, 0},
    {kScanM, 0, 0},
    {kScanF11, 0, 0},
}};
inline constexpr std::array<ActionButtons, kActionCount> kDefaultButtons{{
    {PadButton::DPadLeft, PadButton::LeftStickLeft},
    {PadButton::DPadRight, PadButton::LeftStickRight},
    {PadButton::RightTrigger, PadButton::A},
    {PadButton::LeftTrigger, PadButton::None},
    {PadButton::Start, PadButton::None},
    {PadButton::Back, PadButton::None},
    {PadButton::None, PadButton::None},
    {PadButton::None, PadButton::None},
    {PadButton::None, PadButton::None},
}};

// A new Controls is the defaults.
struct Controls {
  std::array<ActionKeys, kActionCount> Keys = kDefaultKeys;
  std::array<ActionButtons, kActionCount> Buttons = kDefaultButtons;
  bool MouseSwapped = false;  // for a left hand: the right button fires, the left drops bombs
  int32_t DeadZone = kDefaultDeadZone;  // of a stick's full travel, in which it counts as at rest
  int32_t AimSpeed = kDefaultAimSpeed;  // of the right stick's standard pointer speed
  bool operator==(const Controls&) const = default;
};

constexpr size_t ActionIndex(Action a) { return static_cast<size_t>(a); }

inline Controls DefaultControls() { return Controls{}; }

// The action of a key or a button, -1 for none.
int32_t ActionOfKey(const Controls& c, int32_t scancode);
int32_t ActionOfButton(const Controls& c, PadButton button);

int32_t KeyCount(const ActionKeys& keys);
int32_t ButtonCount(const ActionButtons& buttons);

// What giving an action a key or a button did to another action.
struct Rebinding {
  int32_t Other = -1;                    // the action that had it, -1 for none
  int32_t OtherGotKey = 0;               // the key that action has instead
  PadButton OtherGotButton = PadButton::None;  // the button it has instead (None: it has none left there)
};

// The key becomes the action's only key; an action that had it gets the
// action's first key in its place. Keys that are no scancode change nothing.
Rebinding BindKey(Controls& c, Action action, int32_t scancode);
// Likewise for a controller button; an action that had it gets the action's
// first button, or loses the button when the action had none.
Rebinding BindButton(Controls& c, Action action, PadButton button);

// Every key is a scancode, no key and no button does two actions, and every
// action has a key.
bool ControlsAreSound(const Controls& c);

}  // namespace kelvarn
