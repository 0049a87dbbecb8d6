/*
 * Maps a level and a draw p to the sea unit that drifts in; the level picks the first band whose
 * LastLevel covers it, and p picks the first share in that band whose LastLevel bound LastP
 * reaches.
 */
#include "world/drift_units.h"

namespace kelvarn {

namespace {

// Shares are cumulative: each covers p from the previous share's LastP + 1 up to its own.
struct Share {
  int32_t LastP;  // this type for p up to and including LastP
  uint8_t Type;
};

struct Band {
  int32_t LastLevel;
  Share Shares[10];
};

// Entries after a band's last share are zero-initialised, so their Type 0 marks them unused.
constexpr Band kBands[] = {
    {8, {{99, 118}}},
    {16, {{40, 118}, {60, 119}, {80, 125}, {99, 121}}},
    {24, {{30, 118}, {50, 119}, {64, 125}, {80, 124}, {94, 121}, {99, 134}}},
    {32, {{20, 118}, {40, 119}, {50, 125}, {60, 124}, {70, 126}, {80, 120}, {90, 121}, {99, 134}}},
    {40, {{20, 119}, {30, 125}, {40, 124}, {50, 126}, {60, 120}, {70, 122}, {77, 121}, {84, 134}, {90, 135}, {99, 146}}},
    {48, {{10, 124}, {20, 126}, {30, 120}, {40, 122}, {60, 127}, {70, 121}, {84, 134}, {94, 135}, {99, 146}}},
    {56, {{10, 125}, {20, 124}, {30, 126}, {40, 120}, {54, 127}, {70, 123}, {77, 134}, {84, 135}, {94, 146}, {99, 145}}},
    {64, {{10, 124}, {24, 120}, {34, 122}, {50, 127}, {60, 123}, {67, 134}, {74, 135}, {84, 146}, {90, 145}, {99, 136}}},
};

}  // namespace

uint8_t DriftUnitType(int32_t level, int32_t p) {
  // Example: level 20 falls in band 24; p = 55 passes 30 and 50 and stops at 64, giving 125.
  if (level < 3) return 0;
  for (const Band& band : kBands) {
    if (level > band.LastLevel) continue;
    for (const Share& s : band.Shares)
      if (s.Type != 0 && p <= s.LastP) return s.Type;
    // A p above 99 passes every share and returns 0; levels above 64 leave the loop and return 0
    // too.
    return 0;
  }
  return 0;
}

}  // namespace kelvarn
