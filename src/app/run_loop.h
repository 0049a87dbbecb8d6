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

// The same run a frame at a time, for a loop that someone else drives (the
// browser's animation frames): RunGame is BeginRun, RunNextFrame and
// WaitForNextFrame while it is true, then EndRun.
struct Run {
  const Options* options = nullptr;
  InputScript* script = nullptr;
  InputRecorder recorder;
  bool outsideInput = true;  // the window's mouse and keys reach the game
  int64_t frame = 0;         // the frame being run, from 1
  int64_t frames = -1;       // the run ends after this many; -1 runs until closed
  int64_t framesRun = 0;
};
// Starts the game and what the options ask for. 0, or the exit status of a
// run that cannot start (`run` is then not to be run).
int BeginRun(App& app, const Options& options, InputScript& script, const RecordingHeader* replay, Run& run);
// Events, scripted and computer input, and one frame. False when the run is over.
bool RunNextFrame(App& app, Run& run);
// Shuts the game down and writes what the options ask for at the end (the
// recording, screenshot and report). Returns the exit status.
int EndRun(App& app, Run& run);

// Hands one event of the platform to the game's mouse, key and window handlers.
void HandleInputEvent(App& app, const InputEvent& e);

// Applies the script's events that are due at the start of `frame`.
void ApplyScriptEvents(App& app, InputScript& script, int64_t frame);

}  // namespace kelvarn
