#pragma once
// The player's controls in the settings store (platform/controls.h).
//
// Stored values:
//   "Key.<Action>"  the action's keys by scancode, in decimal, comma-separated:
//                   one to three different numbers 1..511 ("Key.SteerLeft=80,11,92")
//   "Pad.<Action>"  its controller buttons by name (pad_buttons.h), comma-
//                   separated, one or two; "None" for none ("Pad.Fire=RightTrigger,A")
//   "MouseSwapped"  "On"/"Off": the right mouse button fires
//   "PadDeadZone"   the sticks' dead zone in percent, 5..50
//   "PadAimSpeed"   the right stick's aiming speed in percent, 25..300
// where <Action> is SteerLeft, SteerRight, Fire, Bomb, Pause, ExitBox, Sound,
// Music or FullScreen. An absent value is its default, so a store without
// them plays as the game always did. A damaged value (one that names no key
// or button, a key of another action's line, a number out of range) falls
// back to its default and is named on standard error, once a run; the next
// save of the controls replaces it. They are written all together, when the
// player changes a control.
#include <cstdint>
#include <cstdio>

#include "persist/settings_saves.h"
#include "persist/settings_state.h"
#include "persist/settings_store.h"
#include "platform/controls.h"

namespace kelvarn {

// The name of an action in the stored values ("SteerLeft").
const char* ActionSettingName(Action action);

// Reads the controls. The damaged values are named on `errors`, each only
// when its bit in `named` is not set yet (and then it is set).
Controls ReadControls(const SettingsKey& key, uint32_t& named, std::FILE* errors = stderr);
void WriteControls(SettingsTable& values, const Controls& controls);

// Hands the controls of `settings` to its store to be saved.
SaveOutcome WriteControlSettings(Settings& settings);

}  // namespace kelvarn
