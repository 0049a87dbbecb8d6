/*
 * Gives each controller button a name for the settings file and a label for the screens, and turns
 * a name back into its button. Both come from one table indexed by the button's number, so a
 * lookup is a single array read. None, and any number past the table, gets "None" as its name and
 * an empty label.
 */
#include "platform/pad_buttons.h"

#include <array>

namespace kelvarn {

namespace {

struct PadButtonText {
  const char* Name;
  const char* Label;
};

// Rows follow PadButton's order, since the enum value is the index; a table with more rows than
// kPadButtonCount fails to compile.
constexpr std::array<PadButtonText, kPadButtonCount> kTexts{{
    {"A", "A"},
    {"B", "B"},
    {"X", "X"},
    {"Y", "Y"},
    {"Back", "BACK"},
    {"Guide", "GUIDE"},
    {"Start", "START"},
    {"LeftStick", "L-STICK PRESS"},
    {"RightStick", "R-STICK PRESS"},
    {"LeftShoulder", "LB"},
    {"RightShoulder", "RB"},
    {"DPadUp", "D-PAD UP"},
    {"DPadDown", "D-PAD DOWN"},
    {"DPadLeft", "D-PAD LEFT"},
    {"DPadRight", "D-PAD RIGHT"},
    {"Misc", "MISC"},
    {"Paddle1", "PADDLE 1"},
    {"Paddle2", "PADDLE 2"},
    {"Paddle3", "PADDLE 3"},
    {"Paddle4", "PADDLE 4"},
    {"Touchpad", "TOUCHPAD"},
    {"LeftTrigger", "LT"},
    {"RightTrigger", "RT"},
    {"LeftStickLeft", "L-STICK LEFT"},
    {"LeftStickRight", "L-STICK RIGHT"},
    {"LeftStickUp", "L-STICK UP"},
    {"LeftStickDown", "L-STICK DOWN"},
}};

}  // namespace

const char* PadButtonName(PadButton b) { return IsPadButton(b) ? kTexts[static_cast<size_t>(b)].Name : "None"; }

const char* PadButtonLabel(PadButton b) { return IsPadButton(b) ? kTexts[static_cast<size_t>(b)].Label : ""; }

// A linear, case-sensitive search over the names: "rightTrigger" finds nothing. "None" is not in
// the table, so it also yields nullopt.
std::optional<PadButton> PadButtonFromName(std::string_view name) {
  for (int32_t i = 0; i < kPadButtonCount; ++i)
    if (name == kTexts[static_cast<size_t>(i)].Name) return static_cast<PadButton>(i);
  return std::nullopt;
}

}  // namespace kelvarn
