/*
 * Maps frame pacing to and from its settings names, and turns a pacing into the clock period and
 * due time the frame wait uses.
 */
#include "platform/frame_pacing.h"

#include <array>
#include <utility>

namespace kelvarn {

namespace {

// Both lookups use this table: an unknown pacing prints as "display", and an unknown name yields
// nothing.
constexpr std::array<std::pair<FramePacing, const char*>, 2> kPacingNames = {{
    {FramePacing::Display, "display"},
    {FramePacing::Fixed50, "50"},
}};

constexpr int32_t kUnknownRefreshHz = 60;

}  // namespace

const char* FramePacingName(FramePacing pacing) {
  for (const auto& [p, name] : kPacingNames)
    if (p == pacing) return name;
  return "display";
}

std::optional<FramePacing> ParseFramePacing(std::string_view name) {
  for (const auto& [p, n] : kPacingNames)
    if (name == n) return p;
  return std::nullopt;
}

uint64_t FramePeriod(FramePacing pacing, int32_t refreshHz, uint64_t frequency) {
  if (pacing == FramePacing::Fixed50) return frequency / 50;
  // E.g. at 1000000 ticks a second, 144 Hz gives 6944 ticks; a refresh of 0 or less counts as 60
  // Hz, 16666 ticks.
  return frequency / static_cast<uint64_t>(refreshHz > 0 ? refreshHz : kUnknownRefreshHz);
}

uint64_t NextFrameDue(uint64_t lastStart, uint64_t period, bool presentWaits) {
  // With a waiting present, a 16666-tick period puts the next frame 8333 ticks after the last
  // start.
  return lastStart + (presentWaits ? period / 2 : period);
}

}  // namespace kelvarn
