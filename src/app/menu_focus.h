#pragma once
// The menus without the pointer: the arrow keys (and the controller's d-pad
// and left stick, control_input.h) move a focus over the screen's buttons,
// Enter (A) chooses the focused one as a click would, and Left and Right turn
// a focused slider. The pointer leads again as soon as it moves. Until an
// arrow is pressed nothing has the focus, and Enter does what it always did.
#include <cstdint>

#include "app/app.h"

namespace kelvarn {

// The button with the focus, -1 for none.
int32_t FocusedButton(const App& app);

// A key of the menus; true when the focus used it.
bool MenuFocusKey(App& app, int32_t key);

// The rims round a focused slider (its knob's top row) or check box.
void DrawSliderRim(App& app, int32_t knobTop);
void DrawCheckBoxRim(App& app, int32_t x, int32_t y);

}  // namespace kelvarn
