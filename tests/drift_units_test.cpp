/*
 * Tests DriftUnitType, which maps a level and a draw from 0 to 99 to a unit type. Level 2 gives
 * type 0, and from level 3 on every draw gives a type of 118 or more. The table pins the band
 * edges, where draws 40 and 41 at level 9 and draws 67 and 68 at level 64 fall on different types.
 */
#include <gtest/gtest.h>

#include "world/drift_units.h"

using namespace kelvarn;

TEST(DriftUnits, TypesByLevelBandAndDraw) {
  struct Case {
    int32_t level, p;
    uint8_t type;
  };
  for (const Case c : {Case{2, 50, 0}, Case{3, 0, 118}, Case{8, 99, 118}, Case{9, 40, 118}, Case{9, 41, 119},
                       Case{16, 99, 121}, Case{17, 95, 134}, Case{32, 91, 134}, Case{33, 0, 119},
                       Case{40, 99, 146}, Case{48, 41, 127}, Case{56, 99, 145}, Case{57, 0, 124},
                       Case{64, 99, 136}, Case{64, 67, 134}, Case{64, 68, 135}}) {
    EXPECT_EQ(DriftUnitType(c.level, c.p), c.type) << c.level << " " << c.p;
  }
  // Every draw of every level from 3 on gives a sea unit.
  for (int32_t level = 3; level <= 64; ++level)
    for (int32_t p = 0; p < 100; ++p) EXPECT_GE(DriftUnitType(level, p), 118) << level << " " << p;
}
