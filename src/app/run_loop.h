#pragma once
// The program's main loop: events, scripted input, the computer player,
// recording, frames, pacing.
#include "app/input_recording.h"
#include "app/input_script.h"
#include "app/options.h"
#include "app/app.h"

namespace kelvarn {

// Runs the game until the window closes, Yes is chosen on the exit box, the
// frame count of the options is reached or the computer's game has ended.
// `replay` is the header of the recording played back (--replay), else null.
// Returns the exit status.
int RunGame(App& app, const Options& options, InputScript& script, const RecordingHeader* replay = nullptr);

// Hands one event of the platform to the game's mouse, key and window handlers.
void HandleInputEvent(App& app, const InputEvent& e);

// Applies the script's events that are due at the start of `frame`.
void ApplyScriptEvents(App& app, InputScript& script, int64_t frame);

}  // namespace kelvarn
