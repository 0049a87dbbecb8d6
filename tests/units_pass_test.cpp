// The unit pass as a whole: the order of the walk under removal and
// creation, pausing, the side count, and slots that are always given back.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "sim/game_passes.h"
#include "units_test_support.h"
#include "world/unit_types.h"
#include "sim/create_unit.h"

using namespace kelvarn;

namespace {

class UnitPassTest : public kelvarn::testing::UnitsTest {
 protected:
  int32_t UnitsOfKind(uint8_t kind) const {
    int32_t n = 0;
    for (int32_t p = 1; p <= game_->world.Units.Count(); ++p) n += game_->world.Units.At(p).Kind == kind;
    return n;
  }
};

TEST_F(UnitPassTest, ARemovedUnitsPlaceIsTakenByTheLastWhichIsUpdatedTheSameFrame) {
  // Bombs falling from rest: one frame takes them 0.5 down. Those below the
  // world's bounds leave; every other one must move exactly once.
  const float ys[] = {700, 200, 700, 210, 220, 700, 700};
  for (float y : ys) Create(131, {1000, y});
  UnitPass(g());
  ASSERT_EQ(w().Units.Count(), 3);
  std::vector<float> after;
  for (int32_t p = 1; p <= w().Units.Count(); ++p) after.push_back(w().Units.At(p).Y);
  std::sort(after.begin(), after.end());
  EXPECT_EQ(after, (std::vector<float>{200.5f, 210.5f, 220.5f}));
}

TEST_F(UnitPassTest, UnitsCreatedDuringThePassAreUpdatedInTheSameFrame) {
  TUnit& bomber = Create(57, {300, 200}, {1, 0}, 1.5707964f, 0);
  bomber.Attacking = 1;
  bomber.Weapons[1].Reload = 100;
  UnitPass(g());
  ASSERT_EQ(UnitsOfKind(131), 1);
  const TUnit& bomb = w().Units.At(w().Units.Count());
  EXPECT_GT(bomb.Y, 205);  // dropped at 5 below the bomber and already moved
  EXPECT_GT(bomb.X, 300);
}

TEST_F(UnitPassTest, WhilePausedNothingMovesOrStartsButTheBoundsStillRemove) {
  g().settings.SoundOn = true;
  TUnit& friendly = Create(20, {500, 200}, {2, 1}, 1, kCodeFriendNoTarget);
  TUnit& missile = Create(148, {600, 200}, {3, 0}, 1.5707964f, 0);
  Create(131, {700, -450});  // above the bounds: below them it would burst in the water
  g().frame.Paused = true;
  g().frame.FrameFactor = 0;
  const TUnit friendBefore = friendly, missileBefore = missile;
  const int64_t sounds = SoundCount();
  for (int i = 0; i < 500; ++i) UnitPass(g());
  EXPECT_EQ(w().Units.Count(), 2);  // the bomb beyond the bounds is gone
  EXPECT_EQ(friendly.X, friendBefore.X);
  EXPECT_EQ(friendly.Y, friendBefore.Y);
  EXPECT_EQ(friendly.Angle, friendBefore.Angle);
  EXPECT_EQ(friendly.Timer1, friendBefore.Timer1);
  EXPECT_EQ(missile.X, missileBefore.X);
  EXPECT_EQ(missile.TrailDist, missileBefore.TrailDist);
  EXPECT_EQ(SoundCount(), sounds);
  EXPECT_EQ(w().Blasts.Count(), 0);
}

TEST_F(UnitPassTest, SidesAreCountedAfreshEveryPass) {
  Create(0, {500, 200}, {1, 0}, 1);
  Create(20, {500, 200}, {1, 0}, 1, kCodeFriendNoTarget);
  Create(21, {500, 200}, {1, 0}, 1, kCodeFriendNoTarget);
  CreateUnit(g(), {500, 200}, {1, 0}, 1, 100, kCodeCarriedBonus);
  g().play.SideCount[0] = 7;
  UnitPass(g());
  EXPECT_EQ(g().play.SideCount[0], 1);
  EXPECT_EQ(g().play.SideCount[1], 2);
}

TEST_F(UnitPassTest, TheSeaPushesOfTheLastFrameAreCleared) {
  g().sea.SeaPush[17] = 40;
  g().frame.Paused = true;
  UnitPass(g());
  EXPECT_EQ(g().sea.SeaPush[17], 0);
}

TEST_F(UnitPassTest, ShotsAndFallingWeaponsAlwaysGiveTheirSlotsBack) {
  // Until the weapons' own ends come into play, everything that is not a
  // floating body leaves by the bounds of the world.
  Create(79, {500, 200}, {20, 2}, 1.57f, 0);     // a shot that misses
  Create(88, {500, 200}, {-20, -3}, -1.57f, 0);  // one fired upward
  Create(131, {900, 100}, {1, 0});               // a bomb into the sea
  Create(150, {900, 100}, {0, 0}, 3.1f, -1);     // a straight missile fired down
  int frames = 0;
  while (w().Units.Count() > 0 && frames < 5000) {
    UnitPass(g());
    ++frames;
  }
  EXPECT_EQ(w().Units.Count(), 0) << "after " << frames << " frames";
}

TEST_F(UnitPassTest, AnEnemyLeavingAliveReturnsToTheQueueOnceInAWholePass) {
  g().play.SpawnQueue.fill(0);
  TUnit& gone = Create(22, {1000, 200}, {1, 0}, 1.57f);
  gone.Weapon = 0;  // unarmed, far out of view: it flies home
  Create(22, {450, 200}, {1, 0}, 1.57f);
  UnitPass(g());
  EXPECT_EQ(g().play.SpawnQueue[22], 1);
  EXPECT_EQ(w().Units.Count(), 1);
}

}  // namespace
