#pragma once
// Keys by their place on the keyboard, not by what the layout prints on them:
// the USB usage numbers, which SDL's scancodes are. The player's key bindings
// are kept by these numbers, so a binding survives a change of layout.
#include <cstdint>
#include <string>

namespace kelvarn {

inline constexpr int32_t kScancodeCount = 512;  // numbers 1..511 name keys, 0 none

inline constexpr int32_t kScanA = 4, kScanB = 5, kScanH = 11, kScanL = 15, kScanM = 16, kScanP = 19, kScanS = 22;
inline constexpr int32_t kScanReturn = 40;
inline constexpr int32_t kScanEscape = 41;
inline constexpr int32_t kScanSpace = 44;
inline constexpr int32_t kScanF11 = 68;
inline constexpr int32_t kScanPause = 72;
inline constexpr int32_t kScanRight = 79, kScanLeft = 80, kScanDown = 81, kScanUp = 82;
inline constexpr int32_t kScanKeypad4 = 92, kScanKeypad6 = 94;

constexpr bool IsScancode(int32_t sc) { return sc > 0 && sc < kScancodeCount; }

// The name of a key on the common US layout, for a platform that has no
// layout of its own to ask (the headless one); "KEY n" for a number without one.
std::string UsKeyName(int32_t scancode);

}  // namespace kelvarn
