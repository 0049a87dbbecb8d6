#include <gtest/gtest.h>

#include <cmath>
#include <memory>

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
  auto q = std::make_unique<SpawnQueueTable>();
  FillSpawnQueue(*q);
  EXPECT_EQ((*q)[0][1][0], 10);
  EXPECT_EQ((*q)[0][1][34], 10);
  EXPECT_EQ((*q)[0][1][96], 2);
  EXPECT_EQ((*q)[1][5][109], 1);
  EXPECT_EQ((*q)[3][9][72], 5);
  EXPECT_EQ((*q)[3][9][0], 0);
  EXPECT_EQ(Aircraft((*q)[0][1], 1), 20);
  for (int32_t gt = 0; gt < 4; ++gt)
    for (int32_t t = 0; t < kQueueTypes; ++t) EXPECT_EQ((*q)[gt][0][t], 0);
}

TEST(LevelCompositions, LaterLevelsGrowAndAreNeverEmpty) {
  auto q = std::make_unique<SpawnQueueTable>();
  FillSpawnQueue(*q);
  for (int32_t gt = 0; gt < 4; ++gt) {
    for (int32_t level = 10; level <= kLevels; ++level) {
      const QueueRow& row = (*q)[gt][level];
      // Even the easiest difficulty leaves enemies to fight.
      EXPECT_GT(Aircraft(row, DifficultyTable[0].EnemyShare), 0) << gt << " " << level;
      for (int32_t t = 75; t < 96; ++t) EXPECT_EQ(row[t], 0);
    }
    EXPECT_GT(Aircraft((*q)[gt][64], 1), Aircraft((*q)[gt][9], 1));
  }
  auto again = std::make_unique<SpawnQueueTable>();
  FillSpawnQueue(*again);
  EXPECT_EQ(*q, *again);
}
