#include <gtest/gtest.h>

#include <cmath>

#include "world/difficulty_tables.h"
#include "world/level_compositions.h"

using namespace kelvarn;

namespace {

int32_t Aircraft(const QueueRow& row, float share) {
  int32_t n = 0;
  for (int32_t t = 0; t < 75; ++t) n += static_cast<int32_t>(std::nearbyint(row[t] * share));
  return n;
}

}  // namespace

TEST(LevelCompositions, FirstLevelsAsDesigned) {
  EXPECT_EQ(LevelComposition(0, 1)[0], 10);
  EXPECT_EQ(LevelComposition(0, 1)[34], 10);
  EXPECT_EQ(LevelComposition(0, 1)[96], 2);
  EXPECT_EQ(LevelComposition(1, 5)[109], 1);
  EXPECT_EQ(LevelComposition(3, 9)[72], 5);
  EXPECT_EQ(LevelComposition(3, 9)[0], 0);
  EXPECT_EQ(Aircraft(LevelComposition(0, 1), 1), 20);
}

TEST(LevelCompositions, LaterLevelsGrowAndAreNeverEmpty) {
  for (int32_t gt = 0; gt < 4; ++gt) {
    for (int32_t level = 10; level <= kLevels; ++level) {
      const QueueRow& row = LevelComposition(gt, level);
      // Even the easiest difficulty leaves enemies to fight.
      EXPECT_GT(Aircraft(row, DifficultyTable[0].EnemyShare), 0) << gt << " " << level;
      for (int32_t t = 75; t < 96; ++t) EXPECT_EQ(row[t], 0);
    }
    EXPECT_GT(Aircraft(LevelComposition(gt, 64), 1), Aircraft(LevelComposition(gt, 9), 1));
  }
}

TEST(LevelCompositions, StagesOfEightLevels) {
  EXPECT_EQ(StageOfLevel(1), 1);
  EXPECT_EQ(StageOfLevel(8), 1);
  EXPECT_EQ(StageOfLevel(9), 2);
  EXPECT_EQ(StageOfLevel(64), 8);
}
