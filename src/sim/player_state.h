#pragma once
// The player's craft beyond its unit record: equipment, timed effects, guns.
#include <array>
#include <cstdint>

namespace kelvarn {

struct TTimedEffect {
  float Elapsed = 0;   // seconds since the effect started
  float Duration = 0;  // seconds the effect lasts
  float SubClock = 0;  // effect 9: time units since its last discharge
  int32_t Charges = 0;  // effects 8 and 10: strikes still to come
  uint8_t Active = 0;
};

struct Player {
  std::array<TTimedEffect, 12> TimedEffects{};
};

}  // namespace kelvarn
