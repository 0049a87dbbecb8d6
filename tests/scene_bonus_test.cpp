// The bonus scenes: a bonus dropped over the cruiser falls onto it on its
// parachutes and gives what it gives, through the unit pass and its contact.
#include <gtest/gtest.h>

#include <memory>

#include "app/frame_loop.h"
#include "app/scenes.h"
#include "platform/headless/headless_platform.h"
#include "sim/player_state.h"
#include "world/unit_kinds.h"

using namespace kelvarn;

namespace {

// One bonus scene per case. Kind is the unit kind the scene drops, and it is found among the
// world's units by that field. Effect and Equipment are the ids checked after landing.
struct SceneBonusCase {
  const char* Scene;
  int32_t Kind;
  int32_t Effect;     // the timed effect it starts, or -1
  int32_t Equipment;  // the equipment it raises a grade, or -1
};

class BonusScene : public ::testing::TestWithParam<SceneBonusCase> {};

TEST_P(BonusScene, TheBonusLandsOnTheCruiserAndGivesItsDue) {
  const SceneBonusCase& c = GetParam();
  HeadlessPlatform platform(true);
  auto app = std::make_unique<App>(platform);
  Game* g = &app->game;
  StartUp(*app, 5);
  ASSERT_TRUE(IsSceneName(c.Scene));
  StartScene(*app, c.Scene);
  // Equipment ids are turned into slot indexes by subtracting kFirstEquipmentBonus. Cases without
  // equipment take 0, which is never read.
  const int32_t gradeBefore =
      c.Equipment >= 0 ? g->player.EquipmentSlots[static_cast<size_t>(c.Equipment - kFirstEquipmentBonus)].Grade : 0;
  // This scans unit positions 1 to Count through At. The bonus counts as landed, and its contact
  // as handled, once no unit of its kind is left.
  auto bonusAloft = [&] {
    for (int32_t pos = 1; pos <= g->world.Units.Count(); ++pos)
      if (g->world.Units.At(pos).Kind == c.Kind) return true;
    return false;
  };
  ASSERT_TRUE(bonusAloft());
  int frames = 0;
  // The 1500-frame cap stops a bonus that never lands from hanging the test. The count is shown in
  // the failure message.
  for (; frames < 1500 && bonusAloft(); ++frames) {
    RunFrame(*app);
    platform.WaitForNextFrame();
  }
  ASSERT_FALSE(bonusAloft()) << "still falling after " << frames << " frames";
  if (c.Effect >= 0) {
    EXPECT_TRUE(g->player.EffectActive(c.Effect));
  }
  if (c.Equipment >= 0) {
    // One landing raises the slot by exactly one grade.
    EXPECT_EQ(g->player.EquipmentSlots[static_cast<size_t>(c.Equipment - kFirstEquipmentBonus)].Grade, gradeBefore + 1);
  }
}

// Test names take the kind as a suffix, for example "Kind99".
INSTANTIATE_TEST_SUITE_P(Kinds, BonusScene,
                         ::testing::Values(SceneBonusCase{"bonus-99", 99, -1, kEquipGuns},
                                           SceneBonusCase{"bonus-105", 105, kEffectElectricField, -1},
                                           SceneBonusCase{"bonus-110", 110, kEffectFriendlyFighters, -1},
                                           SceneBonusCase{"bonus-117", 117, kEffectSeaMissiles, -1}),
                         [](const auto& info) { return std::string("Kind") + std::to_string(info.param.Kind); });

// Kinds 96 and 117 are scene names, and 95 and 118 are not, so these checks mark both ends of the
// range.
TEST(BonusScene, OnlyBonusKindsAreScenes) {
  EXPECT_TRUE(IsSceneName("bonus-96"));
  EXPECT_TRUE(IsSceneName("bonus-117"));
  EXPECT_FALSE(IsSceneName("bonus-95"));
  EXPECT_FALSE(IsSceneName("bonus-118"));
}

}  // namespace
