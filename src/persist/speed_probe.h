#pragma once
// The first choice of the graphic detail, from the processor's speed: cycles
// counted over a short wait, divided by the real time that wait took.
#include <cstdint>
#include <functional>
#include <optional>

namespace kelvarn {

class Platform;

// Whether this processor offers a cycle counter the game can read.
bool HasCpuCounter();
// The processor's cycle (time-stamp) counter; 0 where there is none.
uint64_t ReadCpuCounter();

// Detail level for a processor speed: one level per 250 MHz above 100 MHz,
// Round((MHz - 100) * 0.004), limited to 0..4.
int32_t GraphicLevelFromMHz(double mhz);

// How long the first start spends measuring.
inline constexpr double kSpeedProbeSeconds = 0.1;
// Most clock readings of one measurement, so a clock that stands still cannot
// hang the start; the speed is always taken over the time really elapsed.
inline constexpr int64_t kSpeedProbeMaxReads = 2000001;
// Dependent additions per clock reading of the portable estimate: enough that
// the reading itself (up to a microsecond on some machines) costs little.
inline constexpr int32_t kSpeedProbeOpsPerRead = 16384;
// Most readings of the portable estimate (about a second of additions at
// 1.6 GHz when the clock stands still).
inline constexpr int64_t kSpeedProbeMaxPortableReads = 100000;

// Processor speed in MHz measured over about `seconds` of the platform clock.
// With a `cycleCounter` the cycles it counted are used; without one, a
// portable estimate: the count of dependent additions (one per cycle on
// common processors). 0 when the clock has no frequency or did not move.
double MeasureCpuMHz(const Platform& platform, double seconds, const std::function<uint64_t()>& cycleCounter);

// The level chosen on the first start: measured with this processor's cycle
// counter, or estimated where it has none. Nothing when the clock gives no
// elapsed time to measure against (a stopped or fake clock).
std::optional<int32_t> MeasureGraphicLevel(const Platform& platform);

// The detail level of a run whose machine could not be measured.
constexpr int32_t kUnmeasuredGraphicLevel = 2;

}  // namespace kelvarn
