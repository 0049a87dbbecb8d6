#pragma once
// Where the controls screen and the help screen put the player's controls:
// the pictures drawn by the data generator ("ControlsFon", "HelpFon",
// "ControlsRow") and the names the game writes over them at run time share
// these places.
#include <array>
#include <cstdint>

namespace kelvarn {

// What the screens call the actions, in the order of Action (platform/controls.h).
inline constexpr std::array<const char*, 9> kActionLabels{
    "STEER / SCROLL LEFT", "STEER / SCROLL RIGHT", "FIRE", "DROP A BOMB", "PAUSE",
    "EXIT BOX", "SOUND ON/OFF", "MUSIC ON/OFF", "FULL SCREEN"};

// The controls screen: a row per action, its label, then a well for its keys
// and one for its controller buttons.
inline constexpr int32_t kControlsRowLeft = 32, kControlsRowTop = 104, kControlsRowPitch = 29;
inline constexpr int32_t kControlsRowWidth = 736, kControlsRowHeight = 26;
inline constexpr int32_t kControlsLabelX = 46;
inline constexpr int32_t kControlsKeyWellX = 262, kControlsPadWellX = 514, kControlsWellWidth = 244;
inline constexpr int32_t kControlsWellInset = 3;  // the wells' top and bottom within the row
inline constexpr int32_t kControlsTextInset = 8;  // the names' left within their well
constexpr int32_t ControlsRowY(int32_t row) { return kControlsRowTop + kControlsRowPitch * row; }
// The line that says what the screen waits for or what a change did.
inline constexpr int32_t kControlsStatusX = 32, kControlsStatusY = 369, kControlsStatusWidth = 736;
inline constexpr int32_t kControlsStatusHeight = 22;
// The left-handed mouse's check box (25 x 25, as the settings' ones) and the
// two sliders (knob tops; the knob at value + 86, as the settings' sliders).
inline constexpr int32_t kControlsSwapBoxX = 41, kControlsSwapBoxY = 428;
inline constexpr int32_t kControlsDeadZoneY = 480, kControlsAimSpeedY = 542;
inline constexpr int32_t kControlsSliderValueX = 394;  // the slider's value, right of its track

// "FocusRims": the rims drawn round what the keys or the controller chose, one
// below the other: a controls row (its place), the row waiting for a key, then
// a slider's rim (from 6 left of its track and 6 above its knob) and a check
// box's (5 round it) side by side.
inline constexpr int32_t kRimRowY = 0, kRimWaitingRowY = kControlsRowHeight;
inline constexpr int32_t kRimSliderY = 2 * kControlsRowHeight, kRimSliderWidth = 312, kRimSliderHeight = 44;
inline constexpr int32_t kRimBoxX = 320, kRimBoxSize = 35;
inline constexpr int32_t kFocusRimsWidth = kControlsRowWidth, kFocusRimsHeight = kRimSliderY + kRimSliderHeight;

// The help screen: the same rows, closer, with the keys and the buttons in two columns.
inline constexpr int32_t kHelpRowTop = 128, kHelpRowPitch = 22;  // the first action's row (the pointer's is above)
inline constexpr int32_t kHelpKeyX = 290, kHelpPadX = 540, kHelpColumnWidth = 228;

}  // namespace kelvarn
