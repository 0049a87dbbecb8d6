/*
 * Checks how unit codes map to families, and the helper predicates built on that map. One test
 * walks a table of closed code ranges one code at a time, so the ranges must join without gaps and
 * cover 0 to 255. The other tests probe each predicate on both sides of its boundary codes, and
 * check the numbering of the four game types.
 */
#include <gtest/gtest.h>

#include "world/unit_kinds.h"

using namespace kelvarn;

namespace {

// A closed range of codes [First, Last], with the family every code in it must map to.
struct FamilyRange {
  int32_t First, Last;
  Family Expected;
};

// The code ranges of the unit table, written out as the game's design gives them.
constexpr FamilyRange kRanges[] = {
    {0, 19, Family::Helicopter}, {20, 49, Family::Fighter},      {50, 74, Family::Bomber},
    {75, 75, Family::BonusCarrier}, {76, 76, Family::WreckPiece}, {77, 78, Family::None},
    {79, 95, Family::Shot},        {96, 117, Family::Bonus},     {118, 127, Family::Mine},
    {128, 130, Family::Torpedo},   {131, 146, Family::Bomb},     {147, 160, Family::Missile},
    {161, 255, Family::None},
};

}  // namespace

// next holds the code where the following range must begin. When the loop ends it must be 256, so
// the ranges cover 0..255 exactly once. kUnitTypeCount equals 161, the first code of the trailing
// None range.
TEST(UnitKinds, EveryCodeFallsInItsFamily) {
  int32_t next = 0;
  for (const FamilyRange& r : kRanges) {
    EXPECT_EQ(r.First, next) << "the ranges leave no gap";
    for (int32_t k = r.First; k <= r.Last; ++k) EXPECT_EQ(FamilyOf(k), r.Expected) << k;
    next = r.Last + 1;
  }
  EXPECT_EQ(next, 256);
  EXPECT_EQ(kUnitTypeCount, 161);
}

// Each pair of checks straddles a boundary: 74/75 is where bombers end and the carrier begins,
// 117/118 is where bonuses end and mines begin, and 80/81 and 86/87 bracket the flak shells inside
// the Shot range 79..95.
TEST(UnitKinds, AircraftAreCodesBelowTheCarrier) {
  EXPECT_TRUE(IsAircraft(0));
  EXPECT_TRUE(IsAircraft(74));
  EXPECT_FALSE(IsAircraft(75));
  EXPECT_TRUE(IsAircraftOrCarrier(75));
  EXPECT_FALSE(IsAircraftOrCarrier(76));
  EXPECT_FALSE(IsOrdnance(117));
  EXPECT_TRUE(IsOrdnance(118));
  EXPECT_TRUE(IsOrdnance(160));
  EXPECT_FALSE(IsFlakShell(80));
  EXPECT_TRUE(IsFlakShell(81));
  EXPECT_TRUE(IsFlakShell(86));
  EXPECT_FALSE(IsFlakShell(87));
  EXPECT_FALSE(IsProjectile(78));
  EXPECT_TRUE(IsProjectile(79));
  EXPECT_TRUE(IsProjectile(160));
}

TEST(UnitKinds, GameTypesKeepTheirNumbers) {
  EXPECT_EQ(GameTypeOf(0), GameType::FlakBattery);
  EXPECT_EQ(GameTypeOf(1), GameType::Battleship);
  EXPECT_EQ(GameTypeOf(2), GameType::Cruiser);
  EXPECT_EQ(GameTypeOf(3), GameType::Gunboat);
  EXPECT_FALSE(Sails(GameType::Battleship));
  EXPECT_TRUE(Sails(GameType::Gunboat));
}
