/*
 * Tests what happens when a projectile or a strike zone meets a unit. TestContact checks one probe
 * point against the target: a blow goes to the shield or to the body, damage is scaled by armour,
 * game type and difficulty, a sailing ship is pushed and turned, and a bonus is delivered to the
 * craft. ApplyStrikeZones lets each zone the player has laid hit a unit. CollectStruckBonus
 * collects a bonus the player has shot in the flak battery game. ShowShieldBlow shows a flash and
 * sparks sized by the kind of blow. The checks expect the craft to be in slot 0 with health 1000
 * at x 400.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "combat_test_support.h"
#include "sim/units/contact.h"
#include "sim/units/hit_effects.h"
#include "world/blasts.h"
#include "world/unit_types.h"
#include "world/world_math.h"

using namespace kelvarn;
using kelvarn::testing::CombatTest;

namespace {

class Contact : public CombatTest {
 protected:
  // Every test starts from SolidCraft; the expected values below read the craft's health as 1000
  // and put its deck at (400, 490).
  Contact() { SolidCraft(); }

  // A projectile of this kind aimed at the player's craft, tested once at
  // `probe` (above the craft's centre by default, where its deck is).
  int32_t Strike(uint8_t kind, TPoint2f probe = {400, 490}, uint8_t wet = 0) {
    // The last argument is the target; 0 aims at the craft in Units[0].
    const int32_t slot = Spawn(kind, probe.X, probe.Y, 0);
    // Wet stays 0 unless a case sets it; in the knock-back table, 1 reverses the lift and the
    // turn.
    U(slot).Wet = wet;
    UnitStep step = StepOf(slot);
    // One call tests one point, so each Strike is a single chance to hit.
    TestContact(g(), U(slot), step, probe);
    return slot;
  }
  TUnit& Craft() { return w().Units[0]; }
};

// --- Shield or body ------------------------------------------------------------------

struct ShieldCase {
  // Strength the craft's shield has before the blow.
  float Shield;
  uint8_t Kind;
  // Set on the projectile before the test: once set, the shield is passed by and the body takes
  // the blow.
  bool HasHit;
  // Expected outcome: true if the shield loses the damage and the health stays at 1000.
  bool ShieldTakesIt;
};

class ShieldStage : public Contact, public ::testing::WithParamInterface<ShieldCase> {};

TEST_P(ShieldStage, OnlyAShieldWeakerThanTheDamageLetsTheBlowThrough) {
  const ShieldCase& c = GetParam();
  Craft().Shield = c.Shield;
  const int32_t slot = Spawn(c.Kind, 400, 490, 0);
  U(slot).HasHit = c.HasHit ? 1 : 0;
  UnitStep step = StepOf(slot);
  TestContact(g(), U(slot), step, TPoint2f{400, 490});
  const float damage = UnitTypes[c.Kind].Damage;
  if (c.ShieldTakesIt) {
    // The shield pays the whole damage and the hull none.
    EXPECT_FLOAT_EQ(Craft().Shield, c.Shield - damage);
    EXPECT_FLOAT_EQ(Craft().Health, 1000);
  } else {
    EXPECT_FLOAT_EQ(Craft().Shield, c.Shield);
    EXPECT_FLOAT_EQ(Craft().Health, 1000 - damage);
  }
  EXPECT_EQ(U(slot).Health, -1000) << "one blow, and the projectile is spent";
}

// Kind 79 deals 2: a shield of 1.9 lets it through and 2 stops it, so the shield must be at least
// the damage. Kind 132 passes 24 and is stopped by 25. With HasHit set, even a shield of 100 is
// passed.
INSTANTIATE_TEST_SUITE_P(Strengths, ShieldStage,
                         ::testing::Values(ShieldCase{0, 79, false, false}, ShieldCase{1.9f, 79, false, false},
                                           ShieldCase{2, 79, false, true}, ShieldCase{100, 79, false, true},
                                           ShieldCase{100, 79, true, false}, ShieldCase{24, 132, false, false},
                                           ShieldCase{25, 132, false, true}));

TEST_F(Contact, ABonusAlwaysPassesTheShield) {
  Craft().Shield = 500;
  Craft().Health = 100;
  Strike(96);
  // Bonus 96 raises health by 400 (100 to 500) and does not touch the shield.
  EXPECT_FLOAT_EQ(Craft().Health, 500);
  EXPECT_FLOAT_EQ(Craft().Shield, 500);
}

TEST_F(Contact, AMissedBodyLeavesTheProjectileFlyingPastTheShieldFromNowOn) {
  Craft().Shield = 0;
  // The projectile keeps its health and flies on, marked so that later tests skip the shield
  // stage.
  const int32_t slot = Strike(79, TPoint2f{495, 500});  // past the bow: inside the shield's reach, off the hull
  EXPECT_EQ(U(slot).HasHit, 1);
  EXPECT_GT(U(slot).Health, 0);
  EXPECT_FLOAT_EQ(Craft().Health, 1000);
}

TEST_F(Contact, BombsThatActOnTheWaterPassThroughTheBody) {
  // These kinds keep flying with HasHit still 0 and leave the hull untouched.
  for (uint8_t kind : {134, 135, 136, 142, 143, 145, 146}) {
    const int32_t slot = Strike(kind);
    EXPECT_GT(U(slot).Health, 0) << int(kind);
    EXPECT_EQ(U(slot).HasHit, 0) << int(kind);
  }
  EXPECT_FLOAT_EQ(Craft().Health, 1000);
}

TEST_F(Contact, NothingHappensOutOfReachOrOnceSpent) {
  const int32_t far = Strike(79, TPoint2f{400, 300});  // (0 + 200) x 0.8 = 160 is not below 110 + 5
  EXPECT_GT(U(far).Health, 0);
  // A projectile at health -1000 counts as spent and does nothing, even right at the deck.
  const int32_t spent = Spawn(79, 400, 490, 0);
  U(spent).Health = -1000;
  UnitStep step = StepOf(spent);
  TestContact(g(), U(spent), step, TPoint2f{400, 490});
  EXPECT_FLOAT_EQ(Craft().Health, 1000);
}

// --- Damage -----------------------------------------------------------------------------

struct CraftDamageCase {
  int32_t GameMode;
  // Health the craft is expected to lose in this game type.
  float Expected;  // of a kind 79 (damage 2) with armour 0.8 and player damage factor 0.5
};

class CraftDamage : public Contact, public ::testing::WithParamInterface<CraftDamageCase> {};

TEST_P(CraftDamage, ScalesByArmourGameTypeAndDifficulty) {
  g().settings.GameMode = GetParam().GameMode;
  g().player.Equipment(kEquipArmour).Factor = 0.8f;
  g().play.PlayerDamageFactor = 0.5f;
  Strike(79);
  // Damage is 2 × armour 0.8 × game-type factor × 0.5; the factor is 0.7 in type 1, 1 in type 2
  // and 2 in type 3, so type 3 loses 1.6.
  EXPECT_NEAR(1000 - Craft().Health, GetParam().Expected, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(GameTypes, CraftDamage,
                         ::testing::Values(CraftDamageCase{1, 2 * 0.8f * 0.7f * 0.5f},
                                           CraftDamageCase{2, 2 * 0.8f * 0.5f},
                                           CraftDamageCase{3, 2 * 0.8f * 2 * 0.5f}));

class FlakShells : public Contact {
 protected:
  // An enemy fighter at (1000, 200) and one of the player's shells tested at `probe`.
  float ShellDamage(uint8_t shell, TPoint2f probe, bool& marked) {
    const int32_t fighter = Spawn(20, 1000, 200);
    const int32_t slot = Spawn(shell, probe.X, probe.Y, fighter);
    UnitStep step = StepOf(slot);
    const float before = U(fighter).Health;
    TestContact(g(), U(slot), step, probe);
    marked = U(fighter).HitByPlayer != 0;
    return before - U(fighter).Health;
  }
};

TEST_F(FlakShells, ADirectHitDealsThePlasmaFactorAndABurstNearByHalfAPoint) {
  g().settings.Difficulty = 0;  // plasma factor 1.6
  bool marked = false;
  // On the body shell 83 deals 2.8 × 1.6 = 4.48 at difficulty 0.
  EXPECT_NEAR(ShellDamage(83, TPoint2f{1000, 200}, marked), 2.8f * 1.6f, 1e-5f);
  EXPECT_TRUE(marked);
  const int64_t sounds = SoundCount();
  // Five units off the body the burst deals a flat 0.5 whatever the difficulty, still counts for
  // the player, plays one of the two blast sounds and leaves small explosions of variant 4.
  EXPECT_FLOAT_EQ(ShellDamage(83, TPoint2f{1005, 200}, marked), 0.5f);  // the fuse, not the body
  EXPECT_TRUE(marked);
  EXPECT_EQ(TimesPlayed("Blast1", sounds) + TimesPlayed("Blast2", sounds), 1);
  EXPECT_GE(BlastsOfKind(kBlastSmallExplosion + 4), 4);
}

TEST_F(FlakShells, OtherShotsAtUnitsDealDamageTimesTheSpeedFactor) {
  g().play.SpeedFactor = 0.6f;
  const int32_t fighter = Spawn(20, 1000, 200);
  const int32_t slot = Spawn(79, 1000, 200, fighter);
  UnitStep step = StepOf(slot);
  TestContact(g(), U(slot), step, TPoint2f{1000, 200});
  // Kind 79 deals its 2 scaled by SpeedFactor 0.6, so 1.2 health is lost.
  EXPECT_NEAR(UnitTypes[20].Health - U(fighter).Health, 2 * 0.6f, 1e-5f);
  EXPECT_EQ(U(fighter).HitByPlayer, 0) << "only the player's shells count for the player";
}

// --- Knock-back -------------------------------------------------------------------------

TEST_F(Contact, HitsOnTheSideOfASailingShipPushItAwayTheGunboatFourTimesHarder) {
  struct Case {
    int32_t GameMode;
    float DX;
    uint8_t Wet;
    float VX, VY, Spin;
  };
  // k = 20 × 0.1 × 0.02 = 0.04, so in game type 2 a blow 20 to the right gives VX -0.02, VY 0.05
  // and Spin 0.5 × 0.0174 × 0.04.
  const float k = 20 * 0.1f * 0.02f;  // |dx| x m x 0.02, m = damage 2 x 0.05
  // Game type 2 pushes at half of k and type 3 at twice k, hence four times harder; type 1 is not
  // pushed; a wet blow lifts (VY -0.05) and turns the other way at double strength.
  for (const Case c :
       {Case{2, 20, 0, -0.5f * k, 0.05f, 0.5f * 0.0174f * k}, Case{2, -20, 0, 0.5f * k, 0.05f, -0.5f * 0.0174f * k},
        Case{3, 20, 0, -2 * k, 0.05f, 2 * 0.0174f * k},
        Case{2, 20, 1, -0.5f * k, -0.05f, -0.5f * 0.0174f * 2 * k},  // from below: lifts, turns back
        Case{1, 20, 0, 0, 0, 0}}) {
    g().settings.GameMode = c.GameMode;
    // Reset before each case so each one measures only its own blow.
    Craft().VX = Craft().VY = Craft().Spin = 0;
    Craft().Health = 1000;
    Strike(79, TPoint2f{400 + c.DX, 490}, c.Wet);
    EXPECT_NEAR(Craft().VX, c.VX, 1e-6f) << c.GameMode << " " << c.DX;
    EXPECT_NEAR(Craft().VY, c.VY, 1e-6f) << c.GameMode << " " << c.DX;
    EXPECT_NEAR(Craft().Spin, c.Spin, 1e-7f) << c.GameMode << " " << c.DX;
  }
}

TEST_F(Contact, AFastSpinningShipIsNotTurnedFurtherAndBonusesDoNotPush) {
  // A spin of 0.06 is left as it is by a side blow that would turn a still ship.
  Craft().Spin = 0.06f;
  Strike(79, TPoint2f{420, 490});
  EXPECT_FLOAT_EQ(Craft().Spin, 0.06f);
  Craft().VX = 0;
  // Bonus 96 on the side heals but sets no speed.
  Strike(96, TPoint2f{420, 490});
  EXPECT_EQ(Craft().VX, 0);
}

// --- The bonus table ------------------------------------------------------------------

struct BonusCase {
  uint8_t Kind;
  // Checks the game after the bonus has been delivered.
  void (*Check)(const Game&);
};

class BonusTable : public Contact, public ::testing::WithParamInterface<BonusCase> {};

TEST_P(BonusTable, DeliversEachBonusToTheCraft) {
  Player& p = g().player;
  for (TEquipment& e : p.EquipmentSlots) e.Grade = 1;
  p.Equipment(kEquipBombs).Stock = 3;
  Craft().Health = 500;
  // Bonuses face a shield of 100 to show it does not stop them; other kinds meet no shield and
  // strike the body.
  Craft().Shield = IsBonus(GetParam().Kind) ? 100 : 0;  // bonuses pass any shield
  Craft().Thrust = 2;
  const float score = g().play.Score;
  const int64_t sounds = SoundCount();
  Strike(GetParam().Kind);
  GetParam().Check(*game_);
  if (IsBonus(GetParam().Kind)) {
    // Each bonus adds its kind's Health value to the score and plays "Bonus" once.
    EXPECT_FLOAT_EQ(g().play.Score - score, UnitTypes[GetParam().Kind].Health);
    EXPECT_EQ(TimesPlayed("Bonus", sounds), 1);
  }
}

bool Running(const Game& g, int32_t effect) { return g.player.TimedEffects[static_cast<size_t>(effect)].Active != 0; }
int32_t Grade(const Game& g, int32_t kind) { return g.player.Equipment(kind).Grade; }
int32_t RunningCount(const Game& g) {
  int32_t n = 0;
  for (const TTimedEffect& e : g.player.TimedEffects) n += e.Active;
  return n;
}
// True only for a freshly started effect: the one running, with Elapsed 0 and the given charges.
bool OnlyRunning(const Game& g, int32_t effect, int32_t charges = 0) {
  return Running(g, effect) && RunningCount(g) == 1 &&
         g.player.TimedEffects[static_cast<size_t>(effect)].Charges == charges &&
         g.player.TimedEffects[static_cast<size_t>(effect)].Elapsed == 0;
}

// From health 500, grades 1 and bomb stock 3: 96 heals 400, 97 heals to 1000, 98 to 103 raise a
// grade to 2 (102 also sets stock 50, 103 adds 10 to stock), 107 sets the shield to 500, 108 adds
// 5 bombs, 116 changes nothing, and the others start one timed effect, 114 with 4 charges and 117
// with 8.
INSTANTIATE_TEST_SUITE_P(
    EveryRow, BonusTable,
    ::testing::Values(BonusCase{96, [](const Game& g) { EXPECT_FLOAT_EQ(g.world.Units[0].Health, 900); }},
                      BonusCase{97, [](const Game& g) { EXPECT_FLOAT_EQ(g.world.Units[0].Health, 1000); }},
                      BonusCase{98, [](const Game& g) { EXPECT_EQ(Grade(g, 98), 2); }},
                      BonusCase{99, [](const Game& g) { EXPECT_EQ(Grade(g, 99), 2); }},
                      BonusCase{100, [](const Game& g) { EXPECT_EQ(Grade(g, 100), 2); }},
                      BonusCase{101, [](const Game& g) { EXPECT_EQ(Grade(g, 101), 2); }},
                      BonusCase{102,
                                [](const Game& g) {
                                  EXPECT_EQ(Grade(g, 102), 2);
                                  EXPECT_FLOAT_EQ(g.player.Equipment(102).Stock, 50);
                                }},
                      BonusCase{103,
                                [](const Game& g) {
                                  EXPECT_EQ(Grade(g, 103), 2);
                                  EXPECT_FLOAT_EQ(g.player.Equipment(103).Stock, 13);
                                }},
                      BonusCase{104, [](const Game& g) { EXPECT_TRUE(OnlyRunning(g, 11)); }},
                      BonusCase{105, [](const Game& g) { EXPECT_TRUE(OnlyRunning(g, 1)); }},
                      BonusCase{106,
                                [](const Game& g) {
                                  EXPECT_TRUE(OnlyRunning(g, 2));
                                  EXPECT_FLOAT_EQ(g.player.BoatAmmo, 45 * 1 + 55);
                                }},
                      BonusCase{107, [](const Game& g) { EXPECT_FLOAT_EQ(g.world.Units[0].Shield, 500); }},
                      BonusCase{108, [](const Game& g) { EXPECT_FLOAT_EQ(g.player.Equipment(103).Stock, 8); }},
                      BonusCase{109, [](const Game& g) { EXPECT_TRUE(OnlyRunning(g, 3)); }},
                      BonusCase{110, [](const Game& g) { EXPECT_TRUE(OnlyRunning(g, 4)); }},
                      BonusCase{111, [](const Game& g) { EXPECT_TRUE(OnlyRunning(g, 5)); }},
                      BonusCase{112, [](const Game& g) { EXPECT_TRUE(OnlyRunning(g, 6)); }},
                      BonusCase{113, [](const Game& g) { EXPECT_TRUE(OnlyRunning(g, 7)); }},
                      BonusCase{114, [](const Game& g) { EXPECT_TRUE(OnlyRunning(g, 8, 4)); }},
                      BonusCase{115, [](const Game& g) { EXPECT_TRUE(OnlyRunning(g, 9)); }},
                      BonusCase{116,
                                [](const Game& g) {
                                  EXPECT_EQ(RunningCount(g), 0);
                                  EXPECT_FLOAT_EQ(g.world.Units[0].Health, 500);
                                }},
                      BonusCase{117, [](const Game& g) { EXPECT_TRUE(OnlyRunning(g, 10, 8)); }},
                      BonusCase{126, [](const Game& g) { EXPECT_TRUE(OnlyRunning(g, 0)); }},
                      BonusCase{159, [](const Game& g) { EXPECT_TRUE(OnlyRunning(g, 0)); }}));

TEST_F(Contact, GradesStopAtFive) {
  g().player.Equipment(kEquipGuns).Grade = 5;
  // Bonus 99 on grade 5 leaves it at 5.
  Strike(99);
  EXPECT_EQ(g().player.Equipment(kEquipGuns).Grade, 5);
}

TEST_F(Contact, ASecondSlowMotionProlongsItWithoutEasingInAgain) {
  TTimedEffect& slow = g().player.TimedEffects[3];
  slow.Active = 1;
  // An Elapsed of 1.5 is left alone; an Elapsed of 12 is set back to 2, which lengthens the effect
  // without starting its ease-in again.
  slow.Elapsed = 1.5f;  // still slowing down: left alone
  Strike(109);
  EXPECT_FLOAT_EQ(slow.Elapsed, 1.5f);
  slow.Elapsed = 12;
  Strike(109);
  EXPECT_FLOAT_EQ(slow.Elapsed, 2);
}

TEST_F(Contact, EngineStoppersStopAnyOtherTargetsEngine) {
  const int32_t fighter = Spawn(20, 1000, 200);
  // Kind 159 aimed at the fighter instead of the craft stops that unit's thrust and starts no
  // effect for the player.
  const int32_t slot = Spawn(159, 1000, 200, fighter);
  UnitStep step = StepOf(slot);
  TestContact(g(), U(slot), step, TPoint2f{1000, 200});
  EXPECT_EQ(U(fighter).Thrust, 0);
  EXPECT_EQ(RunningCount(*game_), 0);
}

// --- Strike zones ----------------------------------------------------------------------

class StrikeZones : public Contact {
 protected:
  void Zone(float x, float y, int32_t halfSize, float power) {
    // Appends a zone after the ones already laid and raises StrikeZoneCount; the last field is
    // always 0.5 here.
    TStrikeZone& z = g().player.StrikeZones[static_cast<size_t>(g().player.StrikeZoneCount++)];
    z = TStrikeZone{x, y, power, halfSize, 0.5f};
  }
  void Apply(int32_t slot) {
    UnitStep step = StepOf(slot);
    ApplyStrikeZones(g(), U(slot), step);
  }
};

// The fighter lies inside the first two zones, which deal 3 + 4 = 7 and leave two hull flashes.
// The third lies 20 away with half-size 10, so the fighter is on its edge and not hit.
TEST_F(StrikeZones, OverlappingZonesEachStrikeInTurn) {
  const int32_t fighter = Spawn(20, 1000, 200);
  Zone(1000, 200, 10, 3);
  Zone(1005, 195, 10, 4);
  Zone(1020, 200, 10, 50);  // its edge: not inside
  Apply(fighter);
  EXPECT_FLOAT_EQ(U(fighter).Health, UnitTypes[20].Health - 7);
  EXPECT_EQ(U(fighter).HitByPlayer, 1);
  EXPECT_EQ(AttachedOfSprite(13, fighter), 2);
}

TEST_F(StrikeZones, AShieldAtLeastAsStrongAsTheZoneTakesIt) {
  const int32_t slot = Spawn(29, 1000, 200);  // shield 40
  Zone(1000, 200, 10, 40);
  // Zones act in the order laid: the 40 empties the shield and shows one shield flash, then the 1
  // reaches the hull and shows one hull flash.
  Zone(1000, 200, 10, 1);  // the shield is down to 0 now: the hull takes this one
  Apply(slot);
  EXPECT_FLOAT_EQ(U(slot).Shield, 0);
  EXPECT_FLOAT_EQ(U(slot).Health, UnitTypes[29].Health - 1);
  EXPECT_EQ(AttachedOfSprite(10, slot), 1);
  EXPECT_EQ(AttachedOfSprite(13, slot), 1);
}

TEST_F(StrikeZones, ZonesWrapRoundTheWorldAndStrikeEverySide) {
  // At 3198 the unit is 4 from a zone at x 2 across the wrap.
  const int32_t bonus = Spawn(104, 3198, 300, kCodeFriendNoTarget);
  Zone(2, 300, 10, 2.5f);
  Apply(bonus);
  // Health starts at twice the type's value and loses 2.5, and the hit counts for the player.
  EXPECT_FLOAT_EQ(U(bonus).Health, 2 * UnitTypes[104].Health - 2.5f);  // friends are made twice as strong
  EXPECT_EQ(U(bonus).HitByPlayer, 1);
  EXPECT_EQ(w().Blasts.Count(), 0) << "no hull flash on anything but aircraft";
}

// --- Collecting in the flak battery's game ------------------------------------------------

struct CollectCase {
  uint8_t Kind;
  void (*Check)(const Game&);
};

class Collecting : public Contact, public ::testing::WithParamInterface<CollectCase> {};

TEST_P(Collecting, StrikingABonusCollectsIt) {
  // Game type 0 with 100 seconds left and every grade at 1, so any change shows which bonus did
  // it.
  g().settings.GameMode = 0;
  g().play.TimeLeft = 100;
  for (TEquipment& e : g().player.EquipmentSlots) e.Grade = 1;
  g().player.Equipment(kEquipBombs).Stock = 3;
  const int32_t slot = Spawn(GetParam().Kind, 500, 300, kCodeFriendNoTarget);
  U(slot).HitByPlayer = 1;
  const int64_t sounds = SoundCount();
  UnitStep step = StepOf(slot);
  CollectStruckBonus(g(), U(slot), step);
  // A collected bonus goes to health 0 and plays "Bonus" once.
  EXPECT_EQ(U(slot).Health, 0);
  EXPECT_EQ(TimesPlayed("Bonus", sounds), 1);
  GetParam().Check(*game_);
}

bool NothingCollected(const Game& g) {
  for (const TEquipment& e : g.player.EquipmentSlots)
    if (e.Grade != 1) return false;
  return RunningCount(g) == 0 && g.play.TimeLeft == 100 && g.player.Equipment(103).Stock == 3;
}

// In this game 96 and 97 add 20 and 40 seconds, 106 starts its effect without the boat ammunition
// it gives a craft, and 98, 100, 101, 102, 104, 105, 107 and 116 give nothing at all.
INSTANTIATE_TEST_SUITE_P(
    EveryRow, Collecting,
    ::testing::Values(CollectCase{96, [](const Game& g) { EXPECT_FLOAT_EQ(g.play.TimeLeft, 120); }},
                      CollectCase{97, [](const Game& g) { EXPECT_FLOAT_EQ(g.play.TimeLeft, 140); }},
                      CollectCase{99, [](const Game& g) { EXPECT_EQ(Grade(g, 99), 2); }},
                      CollectCase{103,
                                  [](const Game& g) {
                                    EXPECT_EQ(Grade(g, 103), 2);
                                    EXPECT_FLOAT_EQ(g.player.Equipment(103).Stock, 13);
                                  }},
                      CollectCase{106,
                                  [](const Game& g) {
                                    EXPECT_TRUE(OnlyRunning(g, 2));
                                    EXPECT_EQ(g.player.BoatAmmo, 0);
                                  }},
                      CollectCase{108, [](const Game& g) { EXPECT_FLOAT_EQ(g.player.Equipment(103).Stock, 8); }},
                      CollectCase{109, [](const Game& g) { EXPECT_TRUE(OnlyRunning(g, 3)); }},
                      CollectCase{110, [](const Game& g) { EXPECT_TRUE(OnlyRunning(g, 4)); }},
                      CollectCase{111, [](const Game& g) { EXPECT_TRUE(OnlyRunning(g, 5)); }},
                      CollectCase{112, [](const Game& g) { EXPECT_TRUE(OnlyRunning(g, 6)); }},
                      CollectCase{113, [](const Game& g) { EXPECT_TRUE(OnlyRunning(g, 7)); }},
                      CollectCase{114, [](const Game& g) { EXPECT_TRUE(OnlyRunning(g, 8, 4)); }},
                      CollectCase{115, [](const Game& g) { EXPECT_TRUE(OnlyRunning(g, 9)); }},
                      CollectCase{117, [](const Game& g) { EXPECT_TRUE(OnlyRunning(g, 10, 8)); }},
                      CollectCase{98, [](const Game& g) { EXPECT_TRUE(NothingCollected(g)); }},
                      CollectCase{100, [](const Game& g) { EXPECT_TRUE(NothingCollected(g)); }},
                      CollectCase{101, [](const Game& g) { EXPECT_TRUE(NothingCollected(g)); }},
                      CollectCase{102, [](const Game& g) { EXPECT_TRUE(NothingCollected(g)); }},
                      CollectCase{104, [](const Game& g) { EXPECT_TRUE(NothingCollected(g)); }},
                      CollectCase{105, [](const Game& g) { EXPECT_TRUE(NothingCollected(g)); }},
                      CollectCase{107, [](const Game& g) { EXPECT_TRUE(NothingCollected(g)); }},
                      CollectCase{116, [](const Game& g) { EXPECT_TRUE(NothingCollected(g)); }}));

TEST_F(Contact, OnlyTheFlakBatteryCollectsByStriking) {
  const int32_t slot = Spawn(96, 500, 300, kCodeFriendNoTarget);
  U(slot).HitByPlayer = 1;
  UnitStep step = StepOf(slot);
  CollectStruckBonus(g(), U(slot), step);  // game type 2
  EXPECT_GT(U(slot).Health, 0);
  g().settings.GameMode = 0;
  U(slot).HitByPlayer = 0;
  // Game type 0 alone is not enough either: the bonus must also be marked as hit by the player.
  CollectStruckBonus(g(), U(slot), step);
  EXPECT_GT(U(slot).Health, 0);
}

// --- How blows look --------------------------------------------------------------------

struct FlashCase {
  uint8_t Kind;
  int32_t Sprite;  // 0: none
  int32_t FewestSparks, MostSparks;
};

class ShieldFlashes : public Contact, public ::testing::WithParamInterface<FlashCase> {};

TEST_P(ShieldFlashes, FlashAndSparksBySizeOfTheBlow) {
  const FlashCase& c = GetParam();
  TUnit shooter;
  shooter.Kind = c.Kind;
  // Spark counts are random within a range, so 30 blows are tried, each after clearing the blasts
  // so only its own are counted.
  for (int i = 0; i < 30; ++i) {
    DeleteAllBlasts(g().world);
    ShowShieldBlow(g(), shooter, 0, 0.3f);
    EXPECT_EQ(AttachedOfSprite(c.Sprite, 0), c.Sprite ? 1 : 0);
    const int32_t sparks = BlastsOfKind(kBlastFireSparkBlue);
    EXPECT_GE(sparks, c.FewestSparks);
    EXPECT_LE(sparks, c.MostSparks);
  }
}

// Three sizes of blow: sprite 12 with 12 to 23 sparks, sprite 11 with 8 to 15, sprite 10 with 5 to
// 9; kind 104 shows nothing.
INSTANTIATE_TEST_SUITE_P(Kinds, ShieldFlashes,
                         ::testing::Values(FlashCase{20, 12, 12, 23}, FlashCase{75, 12, 12, 23},
                                           FlashCase{76, 11, 8, 15}, FlashCase{79, 10, 5, 9}, FlashCase{85, 10, 5, 9},
                                           FlashCase{86, 11, 8, 15}, FlashCase{87, 10, 5, 9}, FlashCase{95, 11, 8, 15},
                                           FlashCase{104, 0, 0, 0}, FlashCase{118, 11, 8, 15},
                                           FlashCase{120, 12, 12, 23}, FlashCase{129, 11, 8, 15},
                                           FlashCase{130, 12, 12, 23}, FlashCase{132, 11, 8, 15},
                                           FlashCase{133, 12, 12, 23}, FlashCase{149, 12, 12, 23},
                                           FlashCase{150, 11, 8, 15}, FlashCase{160, 12, 12, 23}));

TEST_F(Contact, AnAircraftRammingTheCraftBurstsAsOneExplosion) {
  Craft().Shield = 0;
  const int32_t fighter = Strike(20);
  // The fighter is spent at once, and there is exactly one medium explosion of variant 1.
  EXPECT_EQ(U(fighter).Health, -1000);
  EXPECT_EQ(BlastsOfKind(kBlastMediumExplosion + 1), 1);
  EXPECT_FLOAT_EQ(Craft().Health, 1000 - UnitTypes[20].Damage);
}

}  // namespace
