/*
 * Estimates the processor's speed and turns it into a starting graphic detail level.
 * MeasureGraphicLevel uses the time-stamp counter where the build targets x86 and a portable
 * estimate elsewhere. MeasureCpuMHz spins on the platform clock for the requested time, either
 * reading the cycle counter before and after or counting the dependent additions done between
 * clock reads. GraphicLevelFromMHz then maps the megahertz to a level from 0 to 4.
 */
#include "persist/speed_probe.h"

#include <algorithm>
#include <cmath>

#include "base/numeric.h"
#include "platform/platform.h"

#if defined(__x86_64__) || defined(__i386__)
#include <x86intrin.h>
#define KELVARN_HAS_TSC 1
#else
#define KELVARN_HAS_TSC 0
#endif

namespace kelvarn {

namespace {

// A chain of additions each waiting for the one before; the empty asm keeps
// the compiler from folding or vectorising it.
uint32_t SpinDependentAdds(uint32_t x) {
  // Each call performs kSpeedProbeOpsPerRead (16384) additions, which MeasureCpuMHz counts as that
  // many cycles.
  for (int32_t i = 0; i < kSpeedProbeOpsPerRead; ++i) {
    x += static_cast<uint32_t>(i);
    asm volatile("" : "+r"(x));
  }
  return x;
}

}  // namespace

bool HasCpuCounter() { return KELVARN_HAS_TSC != 0; }

uint64_t ReadCpuCounter() {
#if KELVARN_HAS_TSC
  return __rdtsc();
#else
  return 0;
#endif
}

int32_t GraphicLevelFromMHz(double mhz) {
  // NaN and infinite speeds map to level 0.
  if (!std::isfinite(mhz)) return 0;
  // 50 MHz gives -0.2 and 10000 MHz gives 39.6, clamped to 5.0. The result is then rounded with
  // Round and limited to 0..4, so very fast machines get level 4.
  const double level = std::clamp((mhz - 100) * 0.004, -1.0, 5.0);
  return static_cast<int32_t>(std::clamp<int64_t>(Round(level), 0, 4));
}

double MeasureCpuMHz(const Platform& platform, double seconds, const std::function<uint64_t()>& cycleCounter) {
  const uint64_t frequency = platform.ClockFrequency();
  // Without a clock frequency there is no time base, so the probe reports 0.
  if (frequency == 0) return 0;
  // For example, 0.1 s on a 10 MHz clock gives 1000000 ticks to wait.
  const auto waitTicks = static_cast<uint64_t>(seconds * static_cast<double>(frequency));
  // An empty std::function selects the portable estimate.
  const bool portable = !cycleCounter;

  const uint64_t t0 = platform.ClockTicks();
  const uint64_t c0 = portable ? 0 : cycleCounter();
  uint64_t t = t0;
  int64_t reads = 0;
  uint32_t sink = 1;
  const int64_t maxReads = portable ? kSpeedProbeMaxPortableReads : kSpeedProbeMaxReads;
  // The read limit ends the loop even when the clock never advances; the unsigned difference t -
  // t0 measures the ticks elapsed.
  while (t - t0 < waitTicks && reads < maxReads) {
    if (portable) sink = SpinDependentAdds(sink);
    t = platform.ClockTicks();
    ++reads;
  }
  const uint64_t c1 = portable ? 0 : cycleCounter();
  // Using sink here keeps the addition chain from being removed as dead code.
  asm volatile("" : : "r"(sink));

  // Zero when the clock did not move or the cycle counter went backwards.
  if (t <= t0 || (!portable && c1 < c0)) return 0;
  const double elapsed = static_cast<double>(t - t0) / static_cast<double>(frequency);
  // Portable case: 6000 reads times 16384 additions is 98304000 cycles, which over 0.1 s gives
  // about 983 MHz.
  const double cycles = portable ? static_cast<double>(reads) * kSpeedProbeOpsPerRead : static_cast<double>(c1 - c0);
  return cycles / elapsed * 1e-6;
}

std::optional<int32_t> MeasureGraphicLevel(const Platform& platform) {
  std::function<uint64_t()> counter;
  if (HasCpuCounter()) counter = ReadCpuCounter;
  const double mhz = MeasureCpuMHz(platform, kSpeedProbeSeconds, counter);
  // The negated comparison also rejects a NaN result.
  if (!(mhz > 0)) return std::nullopt;
  return GraphicLevelFromMHz(mhz);
}

}  // namespace kelvarn
