// The unit pass allocates nothing: a frame with 800 live units of every
// family is run with every allocation of the process counted.
#include <gtest/gtest.h>

#include "allocation_counter.h"
#include "sim/game_passes.h"
#include "units_test_support.h"
#include "sim/create_unit.h"

namespace {

using namespace kelvarn;

class UnitPassAllocation : public kelvarn::testing::UnitsTest {};

TEST_F(UnitPassAllocation, AFullWorldOfEveryFamilyAllocatesNothing) {
  if (!kelvarn::testing::CountsAllocations()) GTEST_SKIP() << "the sanitizer keeps its own allocator";
  g().settings.GameMode = 2;
  g().settings.SoundOn = true;
  for (int32_t i = 0; w().Units.Count() < kMaxUnits; ++i) {
    const auto kind = static_cast<uint8_t>(i % (kLastMissile + 1));
    const float x = static_cast<float>((i * 37) % 3200), y = static_cast<float>(40 + (i * 13) % 460);
    CreateUnit(g(), {x, y}, {static_cast<float>(i % 7) - 3, 0}, 1.2f, kind, i % 3 ? kCodeEnemyNoTarget : 0);
  }
  for (int32_t frame = 0; frame < 3; ++frame) UnitPass(g());  // whatever is first done once is done
  kelvarn::testing::StartCountingAllocations();
  for (int32_t frame = 0; frame < 50; ++frame) UnitPass(g());
  EXPECT_EQ(kelvarn::testing::StopCountingAllocations(), 0);
  EXPECT_GT(w().Units.Count(), 0);
}

}  // namespace
