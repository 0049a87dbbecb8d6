#pragma once
// The Windows virtual-key codes the game's key events carry (InputEvent::Key):
// the platforms translate their own keys into these.
#include <cstdint>

namespace kelvarn {

// The mouse buttons as keys: an input script's "hold 1" / "release 1" holds
// the guns' button down and lets it go without the click of "down"/"up" (the
// keys and controller buttons of the controls fire this way), "hold 2" drops
// a bomb.
constexpr int32_t kVkLButton = 1;
constexpr int32_t kVkRButton = 2;
constexpr int32_t kVkBack = 8;
constexpr int32_t kVkEnter = 13;
// The Pause key (a controller's Start sends it too) pauses as P does, but is
// no letter: it types nothing into a name being entered.
constexpr int32_t kVkPause = 19;
constexpr int32_t kVkEscape = 27;
constexpr int32_t kVkSpace = 32;
constexpr int32_t kVkEnd = 35;
constexpr int32_t kVkHome = 36;
constexpr int32_t kVkLeft = 37;
constexpr int32_t kVkUp = 38;
constexpr int32_t kVkRight = 39;
constexpr int32_t kVkDown = 40;
constexpr int32_t kVkDelete = 46;
constexpr int32_t kVk0 = 48, kVk9 = 57;  // the digits in order
constexpr int32_t kVkA = 65, kVkZ = 90;  // the letters in order, the codes of the capitals
constexpr int32_t kVkH = 72;
constexpr int32_t kVkL = 76;
constexpr int32_t kVkM = 77;
constexpr int32_t kVkP = 80;
constexpr int32_t kVkS = 83;
constexpr int32_t kVkNumpad0 = 96, kVkNumpad9 = 105;
constexpr int32_t kVkNumpad4 = 100;
constexpr int32_t kVkNumpad6 = 102;

}  // namespace kelvarn
