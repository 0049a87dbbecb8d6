#pragma once
// When frames are shown: on the display's vertical blank at its own rate (60,
// 75, 120, 144 Hz ...), the game's time step following the measured frame time,
// or every 20 ms (50 frames a second) whatever the display. The "FrameRate"
// setting chooses: "display" (the default) or "50".
#include <cstdint>
#include <optional>
#include <string_view>

namespace kelvarn {

enum class FramePacing : uint8_t {
  Display,  // the display's refresh
  Fixed50,  // 50 frames a second
};

const char* FramePacingName(FramePacing pacing);  // "display", "50"
std::optional<FramePacing> ParseFramePacing(std::string_view name);

// The clock ticks between frames at `frequency` ticks a second: the refresh
// period of a display of `refreshHz` (60 when the display does not say), or 20 ms.
uint64_t FramePeriod(FramePacing pacing, int32_t refreshHz, uint64_t frequency);

// The clock reading before which the next frame does not start, the last one
// having started at `lastStart`. Where the present waits for the vertical
// blank (`presentWaits`) the display sets the pace: only a present that did
// not wait (a hidden window) is held back, to half a period, so frames never
// run loose. Otherwise frames are due a whole period apart.
uint64_t NextFrameDue(uint64_t lastStart, uint64_t period, bool presentWaits);

}  // namespace kelvarn
