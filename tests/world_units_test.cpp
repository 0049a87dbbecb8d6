/*
 * Checks unit creation and deletion in the world's unit list, and the values creation takes from
 * the unit-type tables. The fixture creates units through CreateUnit and reads the newest record
 * from the end of the list. It deletes a unit by finding its slot's list position, and it checks
 * that the listed slots and the in-use flags agree. The tests cover the 800-unit limit, slot
 * reuse, deletion during a walk and release of attackers. They also cover per-kind setup (chutes,
 * facing, thrust, doubled shield and health for friends), the ammunition and range draws, and the
 * firing sound each projectile kind plays.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <set>

#include "sim/create_unit.h"
#include "world/unit_types.h"
#include "world/units.h"
#include "world_test_support.h"

using namespace kelvarn;
using kelvarn::testing::WorldTest;

namespace {

class WorldUnits : public WorldTest {
 protected:
  void SetUp() override {
    PrepareSprites(20);
    // Ammunition is scaled by this factor, so 1 keeps the table ammunition unless a test changes
    // it.
    g().play.AmmoFactor = 1;
  }

  // Creates a unit and returns its record.
  TUnit& Create(uint8_t kind, int32_t code, float angle = 0, TPoint2f pos = {100, 100}, TPoint2f vel = {0, 0}) {
    CreateUnit(g(), pos, vel, angle, kind, code);
    // The newest unit is at the last list position; if creation was refused, this is the previous
    // last unit.
    return w().Units.At(w().Units.Count());
  }
  int32_t NewestSlot() { return w().Units.Order(w().Units.Count()); }

  // Deletes the unit in this slot as the unit pass would.
  void DeleteSlot(int32_t slot) {
    // DeleteUnit removes the unit at the current walk position, so a linear search first finds the
    // position holding this slot.
    for (int32_t p = 1; p <= w().Units.Count(); ++p) {
      if (w().Units.Order(p) == slot) {
        w().Units.SetPos(p);
        DeleteUnit(w());
        return;
      }
    }
    // FAIL returns from this helper only, so the calling test goes on after the failure is
    // recorded.
    FAIL() << "slot " << slot << " is not live";
  }

  // Every live slot is in use exactly once, and nothing else is.
  void ExpectListConsistent() {
    // A slot listed twice or listed without its in-use flag fails, and so does any slot from 1 to
    // kMaxUnits that is off the list but still flagged.
    std::set<int32_t> listed;
    for (int32_t p = 1; p <= w().Units.Count(); ++p) {
      const int32_t s = w().Units.Order(p);
      EXPECT_TRUE(listed.insert(s).second) << "slot " << s << " listed twice";
      EXPECT_EQ(w().Units[static_cast<size_t>(s)].InUse, 1);
    }
    for (int32_t s = 1; s <= kMaxUnits; ++s) {
      if (!listed.count(s)) {
        EXPECT_EQ(w().Units[static_cast<size_t>(s)].InUse, 0) << s;
      }
    }
  }
};

TEST_F(WorldUnits, AtEightHundredUnitsCreationDoesNothingAndIsSilent) {
  for (int i = 0; i < kMaxUnits; ++i) Create(79, 0);
  EXPECT_EQ(w().Units.Count(), 800);
  EXPECT_EQ(w().Units.FreeSlot(), 800);  // the cursor stops at the last slot
  const int64_t sounds = SoundCount();
  const TUnit before = w().Units[800];
  // Kind 79 plays a gun sound when created, so silence here shows the refused call did no work,
  // and slot 800 keeps its old record.
  CreateUnit(g(), {5, 5}, {0, 0}, 0, 79, 0);
  EXPECT_EQ(w().Units.Count(), 800);
  EXPECT_EQ(SoundCount(), sounds);
  EXPECT_EQ(w().Units[800].X, before.X);
  DeleteSlot(800);  // the last slot freed is taken again
  EXPECT_EQ(w().Units.FreeSlot(), 800);
  Create(80, 0);
  EXPECT_EQ(NewestSlot(), 800);
  ExpectListConsistent();
}

TEST_F(WorldUnits, FreedSlotsAreReusedLowestFirst) {
  Create(20, -3);
  Create(20, -3);
  Create(20, -3);
  // Slots 1 to 3 are taken, and freeing slot 2 moves the cursor down to it.
  DeleteSlot(2);
  EXPECT_EQ(w().Units.FreeSlot(), 2);
  Create(20, -3);
  EXPECT_EQ(NewestSlot(), 2);
  Create(20, -3);
  // With slots 1 to 3 filled again, the next free slot is 4.
  EXPECT_EQ(NewestSlot(), 4);
  ExpectListConsistent();
}

TEST_F(WorldUnits, DeletingTheLastUnitOnlyShortensTheList) {
  Create(20, -3);
  Create(21, -3);
  Create(22, -3);
  // Deleting the last position has nothing to move in, so the list shrinks and the position steps
  // back to 2.
  w().Units.SetPos(3);
  DeleteUnit(w());
  EXPECT_EQ(w().Units.Count(), 2);
  EXPECT_EQ(w().Units.Pos(), 2);
  EXPECT_EQ(w().Units.Order(1), 1);
  EXPECT_EQ(w().Units.Order(2), 2);
  w().Units.SetPos(1);  // a middle deletion moves the last entry in
  DeleteUnit(w());
  EXPECT_EQ(w().Units.Order(1), 2);
  // The position steps back to 0 so that the next Next revisits position 1, which now holds the
  // moved unit.
  EXPECT_EQ(w().Units.Pos(), 0);
}

TEST_F(WorldUnits, DeletingAUnitReleasesEveryoneAttackingIt) {
  Create(20, -3);  // slot 1
  Create(20, 1);   // slot 2, attacking 1
  Create(21, 1);   // slot 3, attacking 1
  Create(22, 2);   // slot 4, attacking 2
  // Attacking is set by hand; deleting slot 1 must reset Target to -1 and Attacking to 0 on every
  // unit aimed at it, and leave unit 4, aimed at slot 2, alone.
  w().Units[2].Attacking = 1;
  w().Units[3].Attacking = 1;
  w().Units[4].Attacking = 1;
  DeleteSlot(1);
  EXPECT_EQ(w().Units[2].Target, -1);
  EXPECT_EQ(w().Units[2].Attacking, 0);
  EXPECT_EQ(w().Units[3].Target, -1);
  EXPECT_EQ(w().Units[4].Target, 2);
  EXPECT_EQ(w().Units[4].Attacking, 1);
}

TEST_F(WorldUnits, AWalkVisitsMovedAndNewUnitsInTheSamePass) {
  for (int i = 0; i < 5; ++i) Create(static_cast<uint8_t>(20 + i), -3);  // slots 1..5, kinds 20..24
  std::vector<int> visitedKinds;
  // Trace: kind 21 appends kind 30 at position 6. Deleting 22 at position 3 moves 30 in and steps
  // back, so 30 is visited next. Deleting 30 moves 24 in, which is visited next, and 23 at
  // position 4 comes last. Six units less two deleted leaves four.
  for (w().Units.Rewind(); w().Units.Next();) {
    const TUnit& u = w().Units.Current();
    visitedKinds.push_back(u.Kind);
    if (u.Kind == 21) CreateUnit(g(), {0, 0}, {0, 0}, 0, 30, -3);  // appended during the walk
    if (u.Kind == 22 || u.Kind == 30) DeleteUnit(w());              // the last entry moves in
  }
  EXPECT_EQ(visitedKinds, (std::vector<int>{20, 21, 22, 30, 24, 23}));
  EXPECT_EQ(w().Units.Count(), 4);
  ExpectListConsistent();
}

TEST_F(WorldUnits, DeleteAllEmptiesTheWorld) {
  for (int i = 0; i < 30; ++i) Create(20, -3);
  DeleteAllUnits(w());
  EXPECT_EQ(w().Units.Count(), 0);
  // Clearing everything rewinds the free-slot cursor to 1.
  EXPECT_EQ(w().Units.FreeSlot(), 1);
  ExpectListConsistent();
}

TEST_F(WorldUnits, ACarriedBonusArrivesOnAFriendlyCarrier) {
  g().play.AmmoFactor = 0.51f;
  for (int i = 0; i < 40; ++i) {  // the carrier's one shot never gets an extra round
    // kCodeCarriedBonus turns a bonus kind into a kind-75 unit carrying that bonus as its single
    // weapon, with health 40 from the table's 20 doubled.
    const TUnit& u = Create(105, kCodeCarriedBonus);
    EXPECT_EQ(u.Kind, 75);
    EXPECT_EQ(u.Target, 0);
    EXPECT_EQ(u.Friendly, 1);
    EXPECT_EQ(u.Weapons[1].Kind, 105);
    EXPECT_EQ(u.Weapons[1].Ammo, 1);
    EXPECT_EQ(u.Weapon, 1);
    EXPECT_EQ(u.Chute2, 0);
    EXPECT_EQ(u.Shield, 0);
    EXPECT_EQ(u.Health, 40);  // doubled: it is on the player's side
  }
}

TEST_F(WorldUnits, ABonusDroppedAtThePlayerHangsFromTwoChutes) {
  // With code 0 the bonus keeps its own kind, stays unfriendly and has both chute flags set, while
  // kind 139 sets only Chute2.
  const TUnit& u = Create(105, 0);
  EXPECT_EQ(u.Kind, 105);
  EXPECT_EQ(u.Chute3, 1);
  EXPECT_EQ(u.Chute2, 1);
  EXPECT_EQ(u.Friendly, 0);
  EXPECT_EQ(u.Weapon, 0);
  const TUnit& bomb = Create(139, 0);
  EXPECT_EQ(bomb.Chute2, 1);
  EXPECT_EQ(bomb.Chute3, 0);
}

TEST_F(WorldUnits, AWreckPieceTakesItsFrameFromTheCode) {
  // Repeated because trail and spin are random draws: trail 3 at level 0 or trail 4 at level 1,
  // and spin from -1 up to but not including 1.
  for (int i = 0; i < 20; ++i) {
    const TUnit& u = Create(76, 2);
    EXPECT_EQ(u.Frame, 2);
    EXPECT_EQ(u.Target, 0);
    EXPECT_EQ(u.Smoking, 1);
    EXPECT_EQ(u.TailLen, 0);
    EXPECT_EQ(u.Friendly, 0);
    EXPECT_TRUE((u.TrailKind == 3 && u.TrailLevel == 0) || (u.TrailKind == 4 && u.TrailLevel == 1));
    EXPECT_GE(u.Spin, -1);
    EXPECT_LT(u.Spin, 1);
  }
}

TEST_F(WorldUnits, MissilesAtOthersThanThePlayerFlyAtLeastAtPointFiftyFive) {
  // Kind 159's table thrust 0.3 is raised to 0.55 when code 1 aims it at the friend in slot 1, but
  // with code 0 it keeps 0.3; kind 147's 0.8 is already above that floor.
  Create(20, -2);  // slot 1, a friend to aim at
  EXPECT_EQ(Create(159, 1).Thrust, 0.55f);
  EXPECT_EQ(Create(159, 0).Thrust, 0.3f);
  EXPECT_EQ(Create(158, 0).Thrust, 0);  // ignites later
  EXPECT_EQ(Create(158, 1).Thrust, 0.55f);
  EXPECT_EQ(Create(147, 1).Thrust, 0.8f);
  EXPECT_EQ(Create(129, 1).Thrust, 0.8f);  // torpedoes keep theirs
}

TEST_F(WorldUnits, FacingOfHelicoptersFightersAndBombers) {
  // At angle -1.57 a helicopter faces -1 from frame 8 while a fighter faces 1 from frame 0; bomber
  // kind 60 follows the sign of its angle.
  const TUnit& heli = Create(3, -3, -1.57f);
  EXPECT_EQ(heli.Facing, -1);
  EXPECT_EQ(heli.Frame, 8);
  const TUnit& fighter = Create(25, -3, -1.57f);
  EXPECT_EQ(fighter.Facing, 1);
  EXPECT_EQ(fighter.Frame, 0);
  EXPECT_EQ(Create(60, -3, -1).Facing, -1);
  EXPECT_EQ(Create(60, -3, 1).Facing, 1);
  EXPECT_EQ(Create(3, -3, 1.57f).Facing, 1);
}

TEST_F(WorldUnits, FriendsHaveDoubleShieldAndHealth) {
  // Friends double the table values: kind 0's health 25 becomes 50 and its shield 0 stays 0, while
  // kind 1's shield 15 becomes 30 and an enemy keeps 15.
  const TUnit& friend0 = Create(0, kCodeFriendNoTarget);
  EXPECT_EQ(friend0.Health, 50);
  EXPECT_EQ(friend0.Shield, 0);
  EXPECT_EQ(friend0.Friendly, 1);
  const TUnit& friend1 = Create(1, kCodeFriendNoTarget);
  EXPECT_EQ(friend1.Shield, 30);
  const TUnit& enemy = Create(1, kCodeEnemyNoTarget);
  EXPECT_EQ(enemy.Shield, 15);
  EXPECT_EQ(enemy.Health, 15);
  EXPECT_EQ(enemy.Friendly, 0);
  EXPECT_EQ(Create(79, 3).Friendly, 1);  // a shot at an enemy is the player's
}

TEST_F(WorldUnits, BodyAndAimComeFromTheSpriteAndTheDraws) {
  g().assets.UnitSprites[18].ProbePoints[2] = {3, 4};
  // Kind 0 uses sprite 18 of size 20, so Hull[0].Y is -0.5 x 20 = -10 and Hull[2] copies the probe
  // point set just above.
  const TUnit& u = Create(0, 0, 0.5f, {321, 123}, {1, -2});
  EXPECT_EQ(u.Radius, 12);  // Round(20 x 0.6)
  EXPECT_EQ(u.Hull[0].Y, -10);
  EXPECT_EQ(u.Hull[2].X, 3);
  EXPECT_EQ(u.X, 321);
  EXPECT_EQ(u.GoalY, 123);
  EXPECT_EQ(u.VY, -2);
  EXPECT_EQ(u.WantAngle, 0.5f);
  // The aim offset and the tail length are random draws, so only their ranges are checked.
  EXPECT_GE(u.AimDX, -80);
  EXPECT_LT(u.AimDX, 80);
  EXPECT_GT(u.AimDY, -36);
  EXPECT_LE(u.AimDY, -8);
  EXPECT_GE(u.TailLen, -4);  // r x S x 0.4 - S x 0.2
  EXPECT_LT(u.TailLen, 4);
  EXPECT_EQ(u.SprayTimer, 10);
  EXPECT_EQ(u.AttackReady, 1);
  EXPECT_EQ(u.BreakOff, 1);
  EXPECT_EQ(u.TimerRate, 1);
  // Missile kind 149 gets trail kind 2, level 2 and tail 10 without any draw.
  const TUnit& missile = Create(149, -3);
  EXPECT_EQ(missile.TrailKind, 2);
  EXPECT_EQ(missile.TrailLevel, 2);
  EXPECT_EQ(missile.TailLen, 10);
}

TEST_F(WorldUnits, WeaponsGetAmmunitionAndRangeByFamily) {
  g().play.AmmoFactor = 0.65f;
  int extraRounds = 0;
  const int n = 800;
  // Alternates kinds 0 and 17, 400 of each, and empties the list each time so every record is
  // fresh.
  for (int i = 0; i < n; ++i) {
    DeleteAllUnits(w());
    const TUnit& u = Create(static_cast<uint8_t>(i % 2 == 0 ? 0 : 17), -3);
    // kind 0: shots 79 (15 x 0.65 = 9.75) and missiles 147 (2 x 0.65 = 1.3)
    // kind 17: torpedoes 128 (1.3) and mines 126 (0.65)
    const TUnitWeapon& w1 = u.Weapons[1];
    const TUnitWeapon& w2 = u.Weapons[2];
    if (u.Kind == 0) {
      // 9.75 rounds to 10 and sometimes gains one extra round, giving 10 or 11; 1.3 likewise gives
      // 1 or 2.
      EXPECT_TRUE(w1.Ammo == 10 || w1.Ammo == 11);
      extraRounds += w1.Ammo == 11;
      EXPECT_GE(w1.Range, 200);
      EXPECT_LT(w1.Range, 400);
      EXPECT_GT(w2.Range, 300);
      EXPECT_LE(w2.Range, 400);
    } else {
      EXPECT_TRUE(w1.Ammo == 1 || w1.Ammo == 2);
      EXPECT_GE(w2.Range, 350);
      EXPECT_LT(w2.Range, 550);
    }
    EXPECT_EQ(w1.Reload, 0);
    EXPECT_EQ(u.Weapon, 1);
  }
  // At one in eight, 400 kind-0 units expect about 50 extra rounds, and the band accepts anything
  // from 26 to 99.
  EXPECT_GT(extraRounds, n / 2 / 8 / 2);  // one in eight, roughly
  EXPECT_LT(extraRounds, n / 2 / 8 * 2);
  const TUnit& bomber = Create(57, -3);  // bombs: 350 - 100 r; slot 2 empty
  EXPECT_GT(bomber.Weapons[1].Range, 250);
  EXPECT_LE(bomber.Weapons[1].Range, 350);
  EXPECT_EQ(bomber.Weapons[2].Kind, 0);
  EXPECT_EQ(bomber.Weapons[2].Ammo, 0);
  g().play.AmmoFactor = 0;
  EXPECT_EQ(Create(57, -3).Weapon, 0);  // nothing to fire
}

// One expected firing sound: the created kind, the sound name and its volume.
struct FiringSoundCase {
  uint8_t Kind;
  const char* Name;
  int32_t Volume;
};

TEST_F(WorldUnits, ProjectilesPlayTheirFiringSounds) {
  const FiringSoundCase cases[] = {
      {79, "Gun1", -800},      {80, "Gun2", -1400},     {81, "Gun4", -1500},     {85, "Gun4", -1500},
      {86, "Gun4", -1000},     {87, "Gun3", -1400},     {88, "Plazma5", -800},   {89, "Plazma4", -600},
      {90, "Plazma4", -600},   {91, "Plazma1", -400},   {92, "Plazma1", -400},   {93, "Plazma2", -400},
      {94, "Plazma3", -400},   {95, "Electro1", -500},  {131, "Bomb1", -1500},   {138, "Bomb1", -1500},
      {140, "Bomb2", -1200},   {146, "Bomb2", -1200},   {147, "Missile3", -400}, {150, "Missile3", -400},
      {148, "Missile4", -400}, {151, "Missile4", -400}, {149, "Missile1", -400}, {152, "Missile1", -400},
      {153, "Missile1", -400}, {154, "Missile5", -600}, {156, "Missile5", -600}, {158, "Missile5", -600},
      {160, "Missile5", -600}, {155, "Missile2", -800}, {157, "Missile2", -800}, {159, "Missile2", -800},
  };
  // Each kind must play exactly one sound, at the creation x of 777.
  for (const auto& c : cases) {
    const int64_t start = SoundCount();
    CreateUnit(g(), {777, 50}, {0, 0}, 0, c.Kind, -3);
    const auto calls = SoundsSince(start);
    ASSERT_EQ(calls.size(), 1u) << int(c.Kind);
    EXPECT_STREQ(calls[0].Name, c.Name) << int(c.Kind);
    EXPECT_EQ(calls[0].Volume, c.Volume) << int(c.Kind);
    EXPECT_EQ(calls[0].X, 777);
  }
}

TEST_F(WorldUnits, OtherKindsAreCreatedSilently) {
  const int64_t start = SoundCount();
  // Kinds with no firing sound, both non-projectiles and some kinds from 118 up, add nothing to
  // the sound log.
  for (uint8_t k : {0, 20, 50, 76, 96, 117, 118, 127, 128, 130, 139}) CreateUnit(g(), {0, 0}, {0, 0}, 0, k, 0);
  EXPECT_EQ(SoundCount(), start);
}

TEST_F(WorldUnits, ACannonShotFromAFastCarrierIsQuieter) {
  // The same cannon kind plays at -3000 from the first, faster velocity and at its usual -1400
  // when the comparison comes out equal.
  const int64_t start = SoundCount();
  CreateUnit(g(), {0, 0}, {40, -20}, 0, 87, -3);  // 2 x 20 < 0.8 x 60
  CreateUnit(g(), {0, 0}, {25, 25}, 0, 87, -3);  // 40 = 40: not less
  const auto calls = SoundsSince(start);
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].Volume, -3000);
  EXPECT_EQ(calls[1].Volume, -1400);
}

}  // namespace
