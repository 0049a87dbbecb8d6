#pragma once
// A game controller's buttons as the platform reports them. The first ones are
// numbered as SDL's game controller buttons are; the triggers and the left
// stick's four directions count as buttons too, pressed past a point of their
// travel, so that every one of them can be given to an action.
#include <cstdint>
#include <optional>
#include <string_view>

namespace kelvarn {

enum class PadButton : uint8_t {
  A, B, X, Y, Back, Guide, Start, LeftStick, RightStick, LeftShoulder, RightShoulder,
  DPadUp, DPadDown, DPadLeft, DPadRight, Misc, Paddle1, Paddle2, Paddle3, Paddle4, Touchpad,
  LeftTrigger, RightTrigger, LeftStickLeft, LeftStickRight, LeftStickUp, LeftStickDown,
  None = 255,
};
inline constexpr int32_t kPadButtonCount = 27;

constexpr int32_t PadIndex(PadButton b) { return static_cast<int32_t>(b); }
constexpr bool IsPadButton(PadButton b) { return PadIndex(b) < kPadButtonCount; }

// The button's name in the settings file and in input scripts ("RightTrigger").
const char* PadButtonName(PadButton b);
std::optional<PadButton> PadButtonFromName(std::string_view name);
// What the screens call it ("RT", "D-PAD LEFT").
const char* PadButtonLabel(PadButton b);

}  // namespace kelvarn
