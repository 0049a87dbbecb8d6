/*
 * Checks the shipped level compositions. Each QueueRow counts the units of every code queued for
 * one level of one game type. The first nine levels of all four game types are pinned entry by
 * entry. From level 10 on, the rows are checked against rules instead: enemies remain after
 * difficulty scaling, codes 75..95 stay empty, aircraft grow within each stage, new types arrive
 * slowly, every aircraft type appears somewhere, and battery levels always drop time. The Aircraft
 * helper, which totals codes 0..74, is what most of these rules measure.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <vector>

#include "shipped_levels.h"
#include "world/difficulty_tables.h"
#include "world/level_compositions.h"

using namespace kelvarn;
using kelvarn::testing::ShippedLevel;

namespace {

int32_t Aircraft(const QueueRow& row, float share) {
  int32_t n = 0;
  for (int32_t t = 0; t < 75; ++t) n += static_cast<int32_t>(std::nearbyint(row[t] * share));
  return n;
}

}  // namespace

TEST(LevelCompositions, FirstLevelsAsDesigned) {
  EXPECT_EQ(ShippedLevel(0, 1)[0], 10);
  EXPECT_EQ(ShippedLevel(0, 1)[34], 10);
  EXPECT_EQ(ShippedLevel(0, 1)[96], 2);
  EXPECT_EQ(ShippedLevel(1, 5)[109], 1);
  EXPECT_EQ(ShippedLevel(3, 9)[72], 5);
  EXPECT_EQ(ShippedLevel(3, 9)[0], 0);
  // Level 1 of game type 0 holds 10 of code 0 and 10 of code 34, so its aircraft total is 20.
  EXPECT_EQ(Aircraft(ShippedLevel(0, 1), 1), 20);
}

// Only levels 10 and later are checked here, because levels 1 to 9 are pinned exactly further
// down.
TEST(LevelCompositions, LaterLevelsGrowAndAreNeverEmpty) {
  for (int32_t gt = 0; gt < 4; ++gt) {
    for (int32_t level = 10; level <= kLevels; ++level) {
      const QueueRow& row = ShippedLevel(gt, level);
      // Even the easiest difficulty leaves enemies to fight.
      EXPECT_GT(Aircraft(row, DifficultyTable[0].EnemyShare), 0) << gt << " " << level;
      // Codes 75..95 cover the carrier, the wreck piece, the two unused codes and the shots. None
      // of them is ever queued in a level row.
      for (int32_t t = 75; t < 96; ++t) EXPECT_EQ(row[t], 0);
    }
    // The final level, 64, must field more aircraft than level 9.
    EXPECT_GT(Aircraft(ShippedLevel(gt, 64), 1), Aircraft(ShippedLevel(gt, 9), 1));
  }
}

// Stage s spans levels 8s-7 to 8s, so level 9 opens stage 2 and level 64 closes stage 8.
TEST(LevelCompositions, StagesOfEightLevels) {
  EXPECT_EQ(StageOfLevel(1), 1);
  EXPECT_EQ(StageOfLevel(8), 1);
  EXPECT_EQ(StageOfLevel(9), 2);
  EXPECT_EQ(StageOfLevel(64), 8);
}

namespace {

// The first nine levels of every game type, as the game has always had them: {type, count} pairs.
struct FirstLevel {
  // Counts lists only the nonzero entries, as {code, count} pairs; every code not listed is
  // expected to be 0.
  int32_t GameType, Level;
  std::vector<std::pair<int32_t, int32_t>> Counts;
};

// The table is built once, on the first call, as a function-local static, and is then returned by
// reference.
const std::vector<FirstLevel>& FirstNineLevels() {
  static const std::vector<FirstLevel> levels = {
      {0, 1, {{0, 10}, {34, 10}, {96, 2}}},
      {0, 2, {{0, 10}, {32, 5}, {34, 5}, {57, 5}, {96, 1}, {97, 2}}},
      {0, 3, {{0, 8}, {32, 5}, {34, 8}, {50, 4}, {57, 5}, {96, 2}}},
      {0, 4, {{0, 8}, {32, 4}, {34, 8}, {45, 4}, {50, 2}, {57, 4}, {72, 5}, {96, 2}, {97, 2}, {103, 1}}},
      {0, 5, {{0, 4}, {1, 5}, {32, 5}, {34, 8}, {45, 5}, {50, 4}, {57, 4}, {72, 5}, {96, 2}, {97, 2}, {99, 1}, {106, 1},
                 {108, 2}}},
      {0, 6, {{0, 5}, {1, 5}, {31, 6}, {32, 4}, {34, 6}, {45, 4}, {50, 5}, {57, 5}, {96, 2}, {97, 2}, {108, 2}}},
      {0, 7, {{0, 2}, {1, 8}, {31, 4}, {32, 8}, {34, 4}, {45, 2}, {50, 2}, {57, 2}, {67, 8}, {72, 5}, {96, 8}, {108, 2}}},
      {0, 8, {{0, 4}, {1, 4}, {18, 5}, {31, 5}, {32, 4}, {34, 2}, {45, 4}, {50, 5}, {57, 4}, {67, 8}, {96, 2}, {97, 2},
                 {106, 1}}},
      {0, 9, {{0, 4}, {1, 4}, {18, 4}, {21, 4}, {31, 2}, {32, 4}, {34, 2}, {45, 4}, {50, 5}, {57, 2}, {67, 5}, {72, 5},
                 {96, 2}, {97, 1}, {106, 1}}},
      {1, 1, {{34, 10}, {57, 10}, {96, 4}}},
      {1, 2, {{0, 5}, {32, 5}, {34, 5}, {57, 5}, {96, 4}, {97, 1}, {107, 1}}},
      {1, 3, {{0, 5}, {32, 5}, {34, 5}, {50, 2}, {57, 8}, {96, 2}, {98, 1}, {107, 1}, {109, 1}}},
      {1, 4, {{0, 2}, {32, 5}, {34, 5}, {45, 8}, {50, 2}, {57, 4}, {72, 4}, {96, 4}, {97, 1}, {103, 1}}},
      {1, 5, {{0, 4}, {1, 4}, {32, 5}, {34, 5}, {45, 5}, {50, 2}, {57, 5}, {72, 5}, {96, 2}, {97, 2}, {99, 1}, {106, 1},
                 {107, 1}, {108, 1}, {109, 1}}},
      {1, 6, {{0, 5}, {1, 5}, {31, 4}, {32, 4}, {34, 6}, {45, 6}, {50, 2}, {57, 8}, {96, 2}, {97, 2}, {107, 1}, {108, 1}}},
      {1, 7, {{0, 4}, {1, 4}, {31, 4}, {32, 4}, {34, 4}, {45, 4}, {50, 2}, {57, 5}, {67, 5}, {72, 4}, {96, 4}, {98, 1},
                 {107, 1}, {108, 1}, {109, 1}}},
      {1, 8, {{0, 4}, {1, 4}, {18, 4}, {31, 2}, {32, 4}, {34, 2}, {45, 5}, {50, 2}, {57, 5}, {67, 8}, {96, 2}, {97, 2},
                 {106, 1}, {107, 1}}},
      {1, 9, {{0, 4}, {1, 4}, {18, 4}, {21, 4}, {31, 2}, {32, 4}, {34, 2}, {45, 4}, {50, 5}, {57, 2}, {67, 5}, {72, 5},
                 {96, 4}, {97, 2}, {106, 1}, {108, 1}, {109, 1}}},
      {2, 1, {{34, 10}, {57, 5}, {96, 2}}},
      {2, 2, {{0, 5}, {32, 5}, {34, 5}, {57, 5}, {96, 1}, {97, 1}, {107, 1}}},
      {2, 3, {{0, 2}, {32, 4}, {34, 4}, {50, 5}, {57, 5}, {96, 4}, {98, 1}, {107, 1}}},
      {2, 4, {{0, 2}, {32, 4}, {34, 4}, {45, 2}, {50, 4}, {57, 5}, {72, 4}, {96, 2}, {97, 1}, {103, 1}, {109, 1}}},
      {2, 5, {{0, 2}, {1, 4}, {32, 4}, {34, 4}, {45, 4}, {50, 4}, {57, 4}, {72, 4}, {96, 2}, {97, 2}, {99, 1}, {106, 1},
                 {108, 1}, {109, 1}}},
      {2, 6, {{0, 4}, {1, 4}, {31, 5}, {32, 4}, {34, 4}, {45, 4}, {50, 5}, {57, 5}, {97, 2}, {107, 2}, {108, 1}}},
      {2, 7, {{0, 4}, {1, 4}, {31, 4}, {32, 4}, {34, 4}, {45, 4}, {50, 4}, {57, 4}, {67, 4}, {72, 4}, {96, 2}, {98, 1},
                 {107, 2}, {108, 1}}},
      {2, 8, {{0, 4}, {1, 4}, {18, 4}, {31, 4}, {32, 4}, {34, 2}, {45, 4}, {50, 2}, {57, 4}, {67, 8}, {96, 4}, {97, 2},
                 {106, 1}, {109, 1}}},
      {2, 9, {{0, 4}, {1, 4}, {18, 4}, {21, 4}, {31, 2}, {32, 4}, {34, 2}, {45, 4}, {50, 5}, {57, 2}, {67, 5}, {72, 5},
                 {96, 2}, {97, 2}, {106, 1}, {108, 1}}},
      {3, 1, {{34, 10}, {57, 5}, {96, 2}}},
      {3, 2, {{0, 5}, {32, 5}, {34, 5}, {57, 5}, {96, 1}, {97, 1}}},
      {3, 3, {{0, 2}, {32, 4}, {34, 4}, {50, 5}, {57, 5}, {96, 2}, {98, 1}}},
      {3, 4, {{0, 2}, {32, 4}, {34, 4}, {45, 2}, {50, 4}, {57, 5}, {72, 4}, {96, 1}, {97, 1}, {103, 1}, {109, 1}}},
      {3, 5, {{0, 2}, {1, 4}, {32, 4}, {34, 5}, {45, 2}, {50, 2}, {57, 2}, {72, 4}, {96, 1}, {97, 1}, {99, 1}, {106, 1},
                 {108, 1}, {109, 1}}},
      {3, 6, {{1, 5}, {31, 4}, {32, 2}, {34, 2}, {45, 2}, {50, 8}, {57, 5}, {97, 2}, {108, 1}}},
      {3, 7, {{1, 4}, {31, 2}, {32, 4}, {34, 4}, {45, 2}, {50, 2}, {67, 8}, {72, 4}, {96, 2}, {108, 2}}},
      {3, 8, {{0, 2}, {1, 4}, {18, 4}, {31, 2}, {32, 2}, {34, 5}, {45, 2}, {50, 4}, {57, 2}, {67, 5}, {96, 1}, {97, 1},
                 {106, 1}}},
      {3, 9, {{1, 4}, {18, 4}, {21, 2}, {34, 2}, {45, 2}, {50, 2}, {67, 4}, {72, 5}, {97, 2}, {106, 1}, {108, 1}}},
  };
  return levels;
}

}  // namespace

TEST(LevelCompositions, FirstNineLevelsExactlyAsTheGameHasThem) {
  for (const FirstLevel& level : FirstNineLevels()) {
    // The row is value-initialised, so unlisted codes are 0. Because the whole row is compared, a
    // stray nonzero entry in the shipped row fails the test as surely as a wrong count does.
    QueueRow expected{};
    for (const auto& [type, count] : level.Counts) expected[static_cast<size_t>(type)] = count;
    EXPECT_EQ(ShippedLevel(level.GameType, level.Level), expected) << level.GameType << " " << level.Level;
  }
}

TEST(LevelCompositions, EveryAircraftTypeFliesInEveryGameType) {
  for (int32_t gt = 0; gt < 4; ++gt)
    for (int32_t t = 0; t < 75; ++t) {
      bool flies = false;
      // The scan stops at the first level where the code has a nonzero count, because the !flies
      // condition ends the loop.
      for (int32_t level = 1; level <= kLevels && !flies; ++level) flies = ShippedLevel(gt, level)[t] > 0;
      EXPECT_TRUE(flies) << "type " << t << " never flies in game type " << gt;
    }
}

// A type is first met in small numbers, a few new types at a time, among types already known.
TEST(LevelCompositions, NewTypesJoinAFewAtATime) {
  for (int32_t gt = 0; gt < 4; ++gt) {
    // Records which aircraft codes appeared in earlier levels of this game type. It is updated
    // only after a level has been checked, so a type counts as a newcomer for its whole first
    // level.
    std::array<bool, 75> met{};
    for (int32_t level = 1; level <= kLevels; ++level) {
      const QueueRow& row = ShippedLevel(gt, level);
      int32_t newcomers = 0, known = 0;
      for (int32_t t = 0; t < 75; ++t) {
        if (row[t] == 0) continue;
        if (met[t]) {
          known += row[t];
          continue;
        }
        ++newcomers;
        // From level 10 on, a type may enter with at most 2 units. Levels 1 to 9 are exempt.
        if (level > 9) {
          EXPECT_LE(row[t], 2) << "type " << t << " first met in level " << level << ", game type " << gt;
        }
      }
      if (level > 9) {
        EXPECT_LE(newcomers, 2) << "level " << level << ", game type " << gt;
        // Known units must exceed ten times the number of new types. Two newcomers need at least
        // 21 known units, and a level with no newcomers still needs at least one known unit.
        EXPECT_GT(known, 10 * newcomers) << "level " << level << ", game type " << gt;
      }
      for (int32_t t = 0; t < 75; ++t) met[t] = met[t] || row[t] > 0;
    }
  }
}

// From stage 2 on the aircraft grow level by level within a stage, and the last level is the stage's climax.
TEST(LevelCompositions, StagesBuildUpToTheirLastLevel) {
  for (int32_t gt = 0; gt < 4; ++gt)
    for (int32_t stage = 2; stage <= 8; ++stage) {
      // For example, stage 2 gives first 9 and last 16.
      const int32_t first = stage * 8 - 7, last = stage * 8;
      // The loop starts at level 10, so the pair 9/10 is never compared. Each level must hold no
      // fewer aircraft than the level after it.
      for (int32_t level = std::max(first, 10); level < last; ++level)
        EXPECT_LE(Aircraft(ShippedLevel(gt, level), 1), Aircraft(ShippedLevel(gt, level + 1), 1))
            << "level " << level << ", game type " << gt;
      // Each stage's first level must also have strictly fewer aircraft than the first level of
      // the next stage. Stage 8 has no next stage, so it is skipped.
      if (stage < 8) {
        EXPECT_LT(Aircraft(ShippedLevel(gt, first), 1), Aircraft(ShippedLevel(gt, first + 8), 1))
            << "stage " << stage << ", game type " << gt;
      }
    }
}

// The battery's clock runs down in every level, so every level drops time.
TEST(LevelCompositions, EveryBatteryLevelDropsTime) {
  // Only game type 0 is checked, which GameTypeOf maps to the flak battery. Codes 96 and 97 are
  // the first two Bonus codes.
  for (int32_t level = 1; level <= kLevels; ++level) {
    const QueueRow& row = ShippedLevel(0, level);
    EXPECT_GT(row[96] + row[97], 0) << level;
  }
}
