#include <gtest/gtest.h>

#include "world/hit_tests.h"
#include "world/world_math.h"
#include "world_test_support.h"

using namespace kelvarn;
using kelvarn::testing::WorldTest;

namespace {

constexpr float kQuarterTurn = 1.5707964f;

class WorldFindNearestTarget : public WorldTest {
 protected:
  void SetUp() override {
    g().settings.GameMode = 2;
    TUnit& craft = w().Units[0];
    craft.X = 400;
    craft.Y = 500;
    craft.Health = 1000;
  }
};

TEST_F(WorldFindNearestTarget, NoQualifyingCandidateGivesMinusOne) {
  g().settings.GameMode = 0;
  Place(1, 20, 100, 100, 0);  // the searcher
  Place(2, 21, 120, 100, 0);  // same side
  EXPECT_EQ(FindNearestTarget(w(), Type(), 1, kTargetAircraft), -1);
}

TEST_F(WorldFindNearestTarget, TiesKeepTheEarlierCandidateAndTheCraftComesFirst) {
  Place(1, 20, 400, 300, 0);  // enemy fighter 200 above the craft
  Place(2, 20, 600, 300, 1);  // friendly fighter 200 to its right: the same rough distance
  Place(3, 20, 200, 300, 1);  // and one to its left
  EXPECT_EQ(FindNearestTarget(w(), Type(), 1, kTargetAircraft), 0);
  g().settings.GameMode = 0;  // no craft: the earlier of the two friends
  EXPECT_EQ(FindNearestTarget(w(), Type(), 1, kTargetAircraft), 2);
}

TEST_F(WorldFindNearestTarget, ACandidate3200AwayIsNeverChosen) {
  g().settings.GameMode = 0;
  Place(1, 20, 0, 0, 0);
  Place(2, 20, 1599, 2401, 1);  // (1599 + 2401) x 0.8 = 3200
  EXPECT_EQ(FindNearestTarget(w(), Type(), 1, kTargetAircraft), -1);
  w().Units[2].Y = 2400;
  EXPECT_EQ(FindNearestTarget(w(), Type(), 1, kTargetAircraft), 2);
}

TEST_F(WorldFindNearestTarget, DistancesWrapAroundTheWorld) {
  g().settings.GameMode = 0;
  Place(1, 20, 3190, 100, 0);
  Place(2, 20, 2900, 100, 1);
  Place(3, 20, 20, 100, 1);  // 30 away across the seam
  EXPECT_EQ(FindNearestTarget(w(), Type(), 1, kTargetAircraft), 3);
}

TEST_F(WorldFindNearestTarget, ClassRules) {
  Place(1, 20, 1400, 100, 1);             // a friendly fighter searching
  Place(2, 79, 400, 495, 0);              // an enemy shot: never a target of any class
  Place(3, 131, 1420, 100, 0);            // an enemy bomb
  Place(4, 20, 1401, 100, 0).Health = 0;  // a dead enemy fighter
  Place(5, 75, 1402, 100, 0);             // kind 75 is not an aircraft for the search
  Place(6, 21, 900, 100, 0);              // a live enemy fighter further off
  Place(7, 83, 400, 490, 1);              // a friendly flak shell right above the craft
  EXPECT_EQ(FindNearestTarget(w(), Type(), 1, kTargetAircraft), 6);  // never slot 0 for a friend
  EXPECT_EQ(FindNearestTarget(w(), Type(), 1, kTargetOrdnance), 3);
  // Class 2 takes anything but shots, either side, alive or not: the craft, 8 away.
  EXPECT_EQ(FindNearestTarget(w(), Type(), 7, kTargetAnyBody), 0);
  // Class 2 does not spare the searcher itself when it is not a shot.
  EXPECT_EQ(FindNearestTarget(w(), Type(), 1, kTargetAnyBody), 1);
  // An enemy searcher finds the craft in class 0 but never in class 1.
  Place(8, 20, 400, 495, 0);
  EXPECT_EQ(FindNearestTarget(w(), Type(), 8, kTargetAircraft), 0);
  EXPECT_EQ(FindNearestTarget(w(), Type(), 8, kTargetOrdnance), -1);
  g().settings.GameMode = 3;  // class 2 leaves the craft out in game type 3
  EXPECT_EQ(FindNearestTarget(w(), Type(), 7, kTargetAnyBody), 8);
  EXPECT_EQ(FindNearestTarget(w(), Type(), 8, kTargetAircraft), 0);
}

TEST_F(WorldFindNearestTarget, GameTypeZeroNeverReturnsTheCraft) {
  g().settings.GameMode = 0;
  Place(1, 20, 400, 499, 0);
  for (int32_t cls : {kTargetAircraft, kTargetOrdnance, kTargetAnyBody})
    EXPECT_NE(FindNearestTarget(w(), Type(), 1, cls), 0);
}

class WorldPointHitsUnit : public WorldTest {};

TEST_F(WorldPointHitsUnit, ABombIsItsRoughDiamond) {
  Place(1, 131, 100, 100, 0, 10);
  EXPECT_TRUE(PointHitsUnit(w(), g().assets, Type(), {107, 105}, 1));   // (7 + 5) x 0.8 = 9.6
  EXPECT_FALSE(PointHitsUnit(w(), g().assets, Type(), {107.5f, 105}, 1));  // exactly 10: not inside
  EXPECT_FALSE(PointHitsUnit(w(), g().assets, Type(), {113, 100}, 1));
}

TEST_F(WorldPointHitsUnit, AircraftAreEllipsesRoundTheirTurnedBodyPoints) {
  TUnit& u = Place(1, 20, 3199, 100, 0, 10);
  u.Hull = {{{0, -8}, {0, 8}, {0, 3}, {0, -3}}};
  EXPECT_TRUE(PointHitsUnit(w(), g().assets, Type(), {3199, 100}, 1));
  EXPECT_TRUE(PointHitsUnit(w(), g().assets, Type(), {3199, 108.4f}, 1));   // 16.8 < 17
  EXPECT_FALSE(PointHitsUnit(w(), g().assets, Type(), {3199, 108.6f}, 1));  // 17.2
  EXPECT_TRUE(PointHitsUnit(w(), g().assets, Type(), {0.5f, 100}, 1));     // across the seam
  u.Angle = kQuarterTurn;  // lying on its side the ellipse runs along x
  EXPECT_TRUE(PointHitsUnit(w(), g().assets, Type(), {7.4f, 100}, 1));
  EXPECT_FALSE(PointHitsUnit(w(), g().assets, Type(), {3199, 108.4f}, 1));
}

TEST_F(WorldPointHitsUnit, TorpedoesAndMissilesReachFurther) {
  for (uint8_t kind : {uint8_t{128}, uint8_t{160}}) {
    TUnit& u = Place(1, kind, 100, 100, 0, 10);
    u.Hull = {{{0, -9}, {0, 9}, {0, 0}, {0, 0}}};
    EXPECT_TRUE(PointHitsUnit(w(), g().assets, Type(), {100, 100}, 1)) << int(kind);  // 18 < 19
    w().Units.Clear();
  }
  TUnit& fighter = Place(1, 20, 100, 100, 0, 10);
  fighter.Hull = {{{0, -9}, {0, 9}, {0, 0}, {0, 0}}};
  EXPECT_FALSE(PointHitsUnit(w(), g().assets, Type(), {100, 100}, 1));  // 18 > 17
}

class WorldCraftHit : public WorldTest {
 protected:
  void SetUp() override {
    TUnit& craft = w().Units[0];
    craft.X = 400;
    craft.Y = 467;
  }
};

TEST_F(WorldCraftHit, GameTypeZeroHasNoCraft) {
  g().settings.GameMode = 0;
  g().assets.UnitSprites[2] = SolidBlock(181, 109, 0, 180, 0, 108);
  EXPECT_FALSE(PointHitsUnit(w(), g().assets, Type(), {400, 467}, 0));
}

TEST_F(WorldCraftHit, TheWarshipSamplesItsPictureInsideItsWindow) {
  g().settings.GameMode = 1;
  g().assets.UnitSprites[2] = SolidBlock(181, 109, 0, 180, 0, 108);
  struct Case {
    float DX, DY;
    bool Hit;
  };
  const Case cases[] = {{0, 0, true},       {88.9f, 0, true},  {89, 0, false},  {-89.9f, 0, true},
                        {-90, 0, false},    {0, 53.9f, true},  {0, 54, false},  {0, -53.9f, true},
                        {0, -54, false}};
  for (const Case& c : cases)
    EXPECT_EQ(PointHitsUnit(w(), g().assets, Type(), {400 + c.DX, 467 + c.DY}, 0), c.Hit) << c.DX << "," << c.DY;
  g().assets.UnitSprites[2].At(0, 95, 50).T = 255;  // an empty texel at dx 5, dy -4
  EXPECT_FALSE(PointHitsUnit(w(), g().assets, Type(), {405, 463}, 0));
  EXPECT_TRUE(PointHitsUnit(w(), g().assets, Type(), {406, 463}, 0));
  w().Units[0].X = 10;  // the window wraps with the world
  EXPECT_TRUE(PointHitsUnit(w(), g().assets, Type(), {3180, 467}, 0));
}

TEST_F(WorldCraftHit, TheLargeShipTurnsThePointIntoItsOwnFrame) {
  g().settings.GameMode = 2;
  g().assets.UnitSprites[0] = SolidBlock(740, 340, 728, 728, 256, 256);  // one solid texel
  EXPECT_TRUE(PointHitsUnit(w(), g().assets, Type(), {400, 457}, 0));  // 10 straight above: column 728, row 256
  EXPECT_FALSE(PointHitsUnit(w(), g().assets, Type(), {400, 456}, 0));
  EXPECT_FALSE(PointHitsUnit(w(), g().assets, Type(), {400.2f, 457}, 0));
  w().Units[0].Angle = kQuarterTurn;  // rolled a quarter turn clockwise: that texel now lies to the right
  EXPECT_TRUE(PointHitsUnit(w(), g().assets, Type(), {410, 467}, 0));
  EXPECT_FALSE(PointHitsUnit(w(), g().assets, Type(), {400, 457}, 0));
}

TEST_F(WorldCraftHit, TheLargeShipIsOnlyAboveItsCentreLine) {
  g().settings.GameMode = 2;
  g().assets.UnitSprites[0] = SolidBlock(1441, 337, 0, 1440, 0, 336);
  EXPECT_TRUE(PointHitsUnit(w(), g().assets, Type(), {400, 466.9f}, 0));
  EXPECT_FALSE(PointHitsUnit(w(), g().assets, Type(), {400, 467}, 0));     // ry 0 is outside
  EXPECT_FALSE(PointHitsUnit(w(), g().assets, Type(), {400, 467 - 42}, 0));  // the top edge
  EXPECT_TRUE(PointHitsUnit(w(), g().assets, Type(), {400 + 88.9f, 460}, 0));
  EXPECT_FALSE(PointHitsUnit(w(), g().assets, Type(), {400 + 89, 460}, 0));
}

TEST_F(WorldCraftHit, TheGunboatHasItsOwnWindowAndCentre) {
  g().settings.GameMode = 3;
  g().assets.UnitSprites[1] = SolidBlock(420, 230, 408, 408, 144, 144);
  EXPECT_TRUE(PointHitsUnit(w(), g().assets, Type(), {400, 457}, 0));  // 10 above: column 408, row 144
  g().assets.UnitSprites[1] = SolidBlock(801, 225, 0, 800, 0, 224);
  EXPECT_TRUE(PointHitsUnit(w(), g().assets, Type(), {448.9f, 460}, 0));
  EXPECT_FALSE(PointHitsUnit(w(), g().assets, Type(), {449, 460}, 0));
  EXPECT_TRUE(PointHitsUnit(w(), g().assets, Type(), {400, 467 - 27.9f}, 0));
  EXPECT_FALSE(PointHitsUnit(w(), g().assets, Type(), {400, 467 - 28}, 0));
}

TEST_F(WorldCraftHit, APictureSmallerThanTheWindowIsEmptyOutsideItself) {
  g().settings.GameMode = 2;
  g().assets.UnitSprites[0] = SolidBlock(10, 10, 0, 9, 0, 9);
  EXPECT_FALSE(PointHitsUnit(w(), g().assets, Type(), {400, 457}, 0));
  g().assets.UnitSprites[0] = TUnitDC{};  // not prepared at all
  EXPECT_FALSE(PointHitsUnit(w(), g().assets, Type(), {400, 457}, 0));
}

class WorldUnitHitsTarget : public WorldTest {};

TEST_F(WorldUnitHitsTarget, AWeakShieldStopsNothingAndLeavesTheHitPoint) {
  TUnit& target = Place(1, 20, 300, 100, 0, 20);
  target.Shield = 24;
  TUnit& shot = Place(2, 86, 0, 0, 1, 10);  // damage 25
  shot.Target = 1;
  w().HitPoint = {-7, -7};
  w().DirectHit = 0;
  EXPECT_TRUE(UnitHitsTarget(w(), g().assets, Type(), 2, {1000, 1000}, true));
  EXPECT_EQ(w().HitPoint.X, -7);
  EXPECT_EQ(w().DirectHit, 1);
}

TEST_F(WorldUnitHitsTarget, AStrongShieldIsABubbleRoundTheTarget) {
  TUnit& target = Place(1, 20, 300, 100, 0, 20);  // bubble radius 16.8
  target.Shield = 50;
  TUnit& shot = Place(2, 79, 0, 0, 1, 5);
  shot.Target = 1;
  shot.Hull = {{{0, -4}, {0, 4}, {0, 1}, {0, -1}}};
  EXPECT_TRUE(UnitHitsTarget(w(), g().assets, Type(), 2, {300, 120}, true));  // body point 0 at 116
  EXPECT_EQ(w().HitPoint.Y, 116);
  EXPECT_FALSE(UnitHitsTarget(w(), g().assets, Type(), 2, {300, 125}, true));
  EXPECT_EQ(w().HitPoint.Y, 124);  // the last point tried
}

TEST_F(WorldUnitHitsTarget, TheHeavyFlakShellBurstsNearItsTarget) {
  TUnit& target = Place(1, 131, 307, 100, 0, 3);  // a small bomb 7 to the right
  (void)target;
  TUnit& shell = Place(2, 86, 0, 0, 1, 10);  // fuse at 0.8 x 10
  shell.Target = 1;
  shell.Hull = {{{0, -5}, {0, 5}, {0, 2}, {0, -2}}};
  EXPECT_TRUE(UnitHitsTarget(w(), g().assets, Type(), 2, {300, 100}, false));
  EXPECT_EQ(w().DirectHit, 0);
  EXPECT_EQ(w().HitPoint.X, 300);
  EXPECT_EQ(w().HitPoint.Y, 95);  // at the first body point
}

TEST_F(WorldUnitHitsTarget, LightFlakShellsHaveAShorterFuse) {
  Place(1, 131, 307, 100, 0, 3);
  TUnit& shell = Place(2, 83, 0, 0, 1, 10);  // fuse at 4.5: 7 is too far
  shell.Target = 1;
  shell.Hull = {{{0, -5}, {0, 5}, {0, 2}, {0, -2}}};
  EXPECT_FALSE(UnitHitsTarget(w(), g().assets, Type(), 2, {300, 100}, false));
  EXPECT_EQ(w().DirectHit, 1);
  EXPECT_EQ(w().HitPoint.Y, 98);  // the last body point tried
  EXPECT_TRUE(UnitHitsTarget(w(), g().assets, Type(), 2, {303, 100}, false));  // 4 away
  EXPECT_EQ(w().DirectHit, 0);
}

TEST_F(WorldUnitHitsTarget, ABodyPointOnTheTargetIsADirectHit) {
  TUnit& target = Place(1, 20, 300, 100, 0, 10);
  target.Hull = {{{-8, 0}, {8, 0}, {0, 0}, {0, 0}}};
  TUnit& shot = Place(2, 79, 0, 0, 1, 5);
  shot.Target = 1;
  shot.Angle = kQuarterTurn;  // body points turned onto the x axis
  shot.Hull = {{{0, -30}, {0, 30}, {0, -14}, {0, 0}}};
  EXPECT_TRUE(UnitHitsTarget(w(), g().assets, Type(), 2, {280, 100}, false));
  EXPECT_EQ(w().DirectHit, 1);
  EXPECT_NEAR(w().HitPoint.X, 294, 1e-4);  // body point 2, turned: (14, 0)
}

TEST_F(WorldUnitHitsTarget, ShotsAtTheCraftUseItsPicture) {
  g().settings.GameMode = 1;
  g().assets.UnitSprites[2] = SolidBlock(181, 109, 0, 180, 54, 108);  // solid below the centre line
  w().Units[0].X = 400;
  w().Units[0].Y = 467;
  TUnit& bomb = Place(1, 131, 0, 0, 0, 5);
  bomb.Target = 0;
  bomb.Hull = {{{0, -2}, {0, 2}, {0, 1}, {0, -1}}};
  EXPECT_FALSE(UnitHitsTarget(w(), g().assets, Type(), 1, {400, 460}, false));
  EXPECT_TRUE(UnitHitsTarget(w(), g().assets, Type(), 1, {400, 466}, false));  // body point 1 at 468
  EXPECT_EQ(w().HitPoint.Y, 468);
}

}  // namespace
