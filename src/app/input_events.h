#pragma once
// Every input reaches the game as an event of the input-script kind: the
// window's own events, a script's, the computer player's and a replay's. So a
// recording of any of them, played back, does exactly what they did.
#include <cstdint>

#include "app/input_script.h"
#include "app/app.h"
#include "platform/platform.h"

namespace kelvarn {

// Applies one event through the mouse and key handlers. A left button going up
// is a click, as it is in the window.
void ApplyInputEvent(App& app, const ScriptEvent& e);

// The steering key codes of the left (0) and right (1) side.
bool IsSteeringKey(int32_t key, int32_t side);

}  // namespace kelvarn
