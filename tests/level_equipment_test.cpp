// The designed levels hand out equipment at the pace of the checkpoints: a
// game started at a checkpoint is fitted about as one played from level 1.
#include <gtest/gtest.h>

#include "shipped_levels.h"
#include "sim/equipment_presets.h"
#include "world/level_compositions.h"

using namespace kelvarn;
using kelvarn::testing::ShippedLevel;

// Between two checkpoints the levels drop at least the grades a game started at
// the later one has gained, and at most one more of each kind.
TEST(LevelEquipment, BonusesKeepPaceWithTheCheckpoints) {
  constexpr int32_t kCheckpoints[] = {9, 17, 25, 33, 41, 49, 57, 61};
  for (int32_t gt = 0; gt < 4; ++gt)
    for (size_t i = 0; i + 1 < std::size(kCheckpoints); ++i) {
      Player from, to;
      PresetEquipment(from, gt, kCheckpoints[i]);
      PresetEquipment(to, gt, kCheckpoints[i + 1]);
      for (int32_t kind = kEquipArmour; kind <= kEquipBombs; ++kind) {
        const int32_t gained = to.Equipment(kind).Grade - from.Equipment(kind).Grade;
        int32_t dropped = 0;
        for (int32_t level = kCheckpoints[i]; level < kCheckpoints[i + 1]; ++level)
          dropped += ShippedLevel(gt, level)[static_cast<size_t>(kind)];
        EXPECT_GE(dropped, gained) << "bonus " << kind << ", game type " << gt << ", levels " << kCheckpoints[i]
                                   << ".." << kCheckpoints[i + 1] - 1;
        EXPECT_LE(dropped, gained + 1) << "bonus " << kind << ", game type " << gt << ", levels "
                                       << kCheckpoints[i] << ".." << kCheckpoints[i + 1] - 1;
      }
    }
}
