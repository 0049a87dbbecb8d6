#pragma once
// The controls screen, reached from the settings: a row per action with its
// keys and its controller buttons side by side, the left-handed mouse, the
// sticks' dead zone and the aiming speed, "Defaults" and "Back".
//
// A row chosen (clicked, or Enter or A on it) waits a few seconds for a key
// or a controller button, which becomes the action's; one that another action
// had goes to it in exchange for this action's own, and the screen says so.
// Esc, the controller's Back or a click while it waits gives up (so those two
// are not given by this screen; "Defaults" puts them back where they were).
// The arrows, the d-pad and the left stick move the focus over the rows and
// the rest, Left and Right turn a slider. Every change is stored at once, the
// sliders' when the screen is left.
#include <cstdint>

#include "app/app.h"

namespace kelvarn {

inline constexpr float kControlWaitSeconds = 6;

// The screen's items in the focus's order: a row per action, then these.
inline constexpr int32_t kControlsSwapItem = kActionCount;
inline constexpr int32_t kControlsDeadZoneItem = kActionCount + 1;
inline constexpr int32_t kControlsAimSpeedItem = kActionCount + 2;
inline constexpr int32_t kControlsDefaultsItem = kActionCount + 3;
inline constexpr int32_t kControlsBackItem = kActionCount + 4;
inline constexpr int32_t kControlsItems = kActionCount + 5;

void DrawControlsScreen(App& app);
// Up, Down, Left, Right, Enter and Esc on the screen; true when it used the key.
bool ControlsScreenKey(App& app, int32_t key);
// The key (scancode) or controller button the screen waited for.
void BindWaitingKey(App& app, int32_t scancode);
void BindWaitingButton(App& app, PadButton button);
// The focused item when it is a button ("Defaults", "Back"), -1 otherwise.
int32_t ControlsFocusedButton(const App& app);

void PutBackDefaultControls(App& app);
// Keeps the controls and goes back to the settings.
void LeaveControlsScreen(App& app);

}  // namespace kelvarn
