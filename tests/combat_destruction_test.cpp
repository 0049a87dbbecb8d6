/*
 * Tests ResolveDamage: what happens when a unit's Health falls to zero or below. Aircraft smoke,
 * go down, break apart or sink, while weapons, shots and bonuses burst, splash or simply vanish.
 * Each test spawns a unit through CombatTest, sets Health, HitByPlayer, Wet or the game mode, then
 * resolves one step. It then reads the score, enemies left, time left, blasts, sounds and sea
 * pushes. The fixture starts every test from 10 enemies, score 100 and 60 seconds, so each
 * expectation reads as a change from those.
 */
#include <gtest/gtest.h>

#include <set>

#include "combat_test_support.h"
#include "sim/units/destruction.h"
#include "world/unit_types.h"

using namespace kelvarn;
using kelvarn::testing::CombatTest;

namespace {

class Destruction : public CombatTest {
 protected:
  Destruction() {
    g().play.EnemiesLeft = 10;
    g().play.Score = 100;
    g().play.TimeLeft = 60;
  }

  // Returns the resolved step so tests can check RemoveUnit, which tells whether the unit leaves
  // the world this step.
  UnitStep Resolve(int32_t slot) {
    UnitStep step = StepOf(slot);
    ResolveDamage(g(), U(slot), step);
    return step;
  }
  // Reads the sea push at one column, so a splash shows as a non-zero count at the column where
  // the unit was spawned.
  int32_t Push(int32_t column) { return g().sea.SeaPush[static_cast<size_t>(column)]; }
};

// --- Aircraft ------------------------------------------------------------------------

TEST_F(Destruction, AnAircraftSmokesBelowFiveHitPoints) {
  const int32_t fighter = Spawn(20, 1000, 200);
  U(fighter).Health = 5;
  // Exactly 5 hit points does not smoke and 4.9 does, so the threshold is strictly below five.
  Resolve(fighter);
  EXPECT_EQ(U(fighter).Smoking, 0);
  U(fighter).Health = 4.9f;
  Resolve(fighter);
  EXPECT_EQ(U(fighter).Smoking, 1);
  const TUnit& u = U(fighter);
  EXPECT_TRUE((u.TrailKind == kBlastSmokeMedium && u.TrailLevel == 1) ||
              (u.TrailKind == kBlastSmokeSmall && u.TrailLevel == 0));
  // Smoking alone is not a kill, so the enemy count stays at 10.
  EXPECT_EQ(g().play.EnemiesLeft, 10);
}

TEST_F(Destruction, AnEnemyDownedCountsOnceHoweverOftenItIsHitAfterwards) {
  const int32_t fighter = Spawn(20, 1000, 200);
  TUnit& u = U(fighter);
  u.Health = 0;
  u.HitByPlayer = 1;
  // The first resolve at zero health downs the fighter: one enemy fewer and 25 points, with big
  // smoke at trail level 2 and no thrust.
  const UnitStep step = Resolve(fighter);
  EXPECT_EQ(g().play.EnemiesLeft, 9);
  EXPECT_FLOAT_EQ(g().play.Score, 100 + 25);
  EXPECT_EQ(u.Downed, 1);
  EXPECT_EQ(u.TrailKind, kBlastSmokeBig);
  EXPECT_EQ(u.TrailLevel, 2);
  EXPECT_EQ(u.Thrust, 0);
  EXPECT_FALSE(step.RemoveUnit) << "the wreck falls on";

  u.Health = -40;  // hit again, not yet to pieces (-2 x 25 = -50)
  u.HitByPlayer = 1;
  // At -40 the wreck is not yet past -50, so Downed stays set and neither the count nor the score
  // changes a second time.
  EXPECT_FALSE(Resolve(fighter).RemoveUnit);
  EXPECT_EQ(g().play.EnemiesLeft, 9);
  EXPECT_FLOAT_EQ(g().play.Score, 125);
}

TEST_F(Destruction, OnlyThePlayersFireScores) {
  const int32_t fighter = Spawn(20, 1000, 200);
  // HitByPlayer is left at zero, so the enemy still counts as downed but earns no score.
  U(fighter).Health = -1;
  Resolve(fighter);
  EXPECT_EQ(g().play.EnemiesLeft, 9);
  EXPECT_FLOAT_EQ(g().play.Score, 100);
}

TEST_F(Destruction, DowningAFriendCostsItsWorthAndInTheFlakGameTenSeconds) {
  // A friendly costs its 25 in both modes, but only mode 0 also takes ten seconds (60 to 50); a
  // friend never changes EnemiesLeft.
  for (int32_t mode : {2, 0}) {
    g().settings.GameMode = mode;
    g().play.Score = 100;
    g().play.TimeLeft = 60;
    const int32_t friendly = Spawn(20, 1000, 200, kCodeFriendNoTarget);
    U(friendly).Health = 0;
    U(friendly).HitByPlayer = 1;
    Resolve(friendly);
    EXPECT_FLOAT_EQ(g().play.Score, 75) << mode;
    EXPECT_FLOAT_EQ(g().play.TimeLeft, mode == 0 ? 50 : 60) << mode;
    EXPECT_EQ(g().play.EnemiesLeft, 10) << mode;
  }
}

TEST_F(Destruction, AWreckShotToPiecesScoresTwiceAndFallsApart) {
  // Sets the first frame the pieces may use, so they are expected to show frames 12 to 14.
  g().assets.UnitSprites[UnitTypes[20].Sprite].WreckFrame = 12;
  const int32_t fighter = Spawn(20, 1000, 200);
  TUnit& u = U(fighter);
  u.Health = 0;
  u.HitByPlayer = 1;
  Resolve(fighter);
  EXPECT_FLOAT_EQ(g().play.Score, 125);

  // -51 is past -50 (-2 x 25), so the wreck breaks apart and scores a second 25 (125 to 150)
  // without counting the enemy again.
  u.Health = -51;
  u.HitByPlayer = 1;
  int32_t pieces = 0;
  std::set<int> frames;
  const int32_t before = w().Units.Count();
  EXPECT_TRUE(Resolve(fighter).RemoveUnit);
  EXPECT_FLOAT_EQ(g().play.Score, 150);
  EXPECT_EQ(g().play.EnemiesLeft, 9);
  // The pieces are the units added after the fighter's own slot.
  for (int32_t p = before + 1; p <= w().Units.Count(); ++p) {
    const TUnit& piece = w().Units.At(p);
    EXPECT_EQ(piece.Kind, kWreckPiece);
    EXPECT_EQ(piece.Smoking, 1);
    frames.insert(static_cast<int>(piece.Frame));
    ++pieces;
  }
  EXPECT_LE(pieces, 6);
  for (int f : frames) EXPECT_TRUE(f >= 12 && f <= 14) << f;
  // At least 40 red sparks plus 5 x 10 more, so at least 90.
  EXPECT_GE(BlastsOfKind(kBlastFireSparkRed), 40 + 5 * 10);
  EXPECT_GE(BlastsOfKind(kBlastWreckSpark), 25);
  EXPECT_EQ(BlastsOfKind(kBlastBigExplosion + 2) + BlastsOfKind(kBlastBigExplosion + 3) +
                BlastsOfKind(kBlastBigExplosion + 4),
            1);
}

TEST_F(Destruction, AKillBlownToPiecesAtOnceScoresBothAwardsInOneFrame) {
  const int32_t fighter = Spawn(20, 1000, 200);
  // -60 passes both thresholds in one resolve, so both awards land at once: 100 + 25 + 25 = 150.
  U(fighter).Health = -60;
  U(fighter).HitByPlayer = 1;
  EXPECT_TRUE(Resolve(fighter).RemoveUnit);
  EXPECT_FLOAT_EQ(g().play.Score, 150);
}

TEST_F(Destruction, TheGunboatsGamePaysMoreTheFurtherItGoes) {
  g().settings.GameMode = 3;
  g().play.Level = 8;  // 8 x 0.025 + 1.55 = 1.75 on top
  const int32_t fighter = Spawn(20, 1000, 200);
  U(fighter).Health = 0;
  U(fighter).HitByPlayer = 1;
  Resolve(fighter);
  // The bonus is 25 x 1.75 = 43.75, for a total of 168.75.
  EXPECT_FLOAT_EQ(g().play.Score, 100 + 25 + 25 * 1.75f);
}

TEST_F(Destruction, ADownedAircraftTouchingTheWaterSinksAndExplodes) {
  const int32_t fighter = Spawn(20, 1000, 505);
  TUnit& u = U(fighter);
  u.Health = 0;
  u.Wet = 1;
  const int64_t sounds = SoundCount();
  EXPECT_TRUE(Resolve(fighter).RemoveUnit);
  // Touching the water forces Health to -1000 and removes the aircraft.
  EXPECT_EQ(u.Health, -1000);
  EXPECT_EQ(Push(1000), 20);  // the aircraft's sea blast
  EXPECT_EQ(TimesPlayed("Fire", sounds), 1);
  EXPECT_GE(BlastsOfKind(kBlastWreckSpark), 25) << "and the whole wreck explosion";
}

// --- Weapons, shots, bonuses -------------------------------------------------------------

TEST_F(Destruction, AConsumedShotBurstsNoMoreInTheAirButStillSplashesInTheWater) {
  const int32_t missile = Spawn(147, 1000, 300, 0);
  // -1000 marks a shot that was used up, so it makes no burst in the air.
  U(missile).Health = -1000;
  EXPECT_TRUE(Resolve(missile).RemoveUnit);
  EXPECT_EQ(w().Blasts.Count(), 0);

  const int32_t wet = Spawn(147, 1200, 515, 0);
  U(wet).Health = -1000;
  U(wet).Wet = 1;
  Resolve(wet);
  // The same shot in the water still pushes the sea by 6 at its column.
  EXPECT_EQ(Push(1200), 6);
}

struct BurstCase {
  uint8_t Kind;
  int32_t Explosions;  // of the medium sizes 11..17
};

class AirBursts : public Destruction, public ::testing::WithParamInterface<BurstCase> {};

TEST_P(AirBursts, AWeaponOutOfTimeBurstsByKind) {
  const int32_t slot = Spawn(GetParam().Kind, 1000, 300, 0);
  U(slot).Health = -50;
  EXPECT_TRUE(Resolve(slot).RemoveUnit);
  int32_t explosions = 0;
  // Counts every blast kind from the medium explosion up to, and including, two above the big
  // explosion.
  for (int k = kBlastMediumExplosion; k < kBlastBigExplosion + 2; ++k) explosions += BlastsOfKind(k);
  EXPECT_EQ(explosions, GetParam().Explosions);
}

// Kinds 79, 86 and 88 burst without a medium explosion; the others make one.
INSTANTIATE_TEST_SUITE_P(Kinds, AirBursts,
                         ::testing::Values(BurstCase{79, 0}, BurstCase{86, 0}, BurstCase{88, 0}, BurstCase{76, 1},
                                           BurstCase{104, 1}, BurstCase{118, 1}, BurstCase{124, 1}, BurstCase{147, 1},
                                           BurstCase{160, 1}));

TEST_F(Destruction, PlasmaBurstsThrowEightJetsAndAShowerOfWhiteSparks) {
  const int32_t slot = Spawn(88, 1000, 300, 0);
  U(slot).Health = 0;
  Resolve(slot);
  // Eight jets of 20 to 39 red sparks each give 160 to 312 sparks in all.
  EXPECT_GE(BlastsOfKind(kBlastFireSparkRed), 8 * 20);
  EXPECT_LE(BlastsOfKind(kBlastFireSparkRed), 8 * 39);
  EXPECT_GE(BlastsOfKind(kBlastWhiteSpark), 100);
  EXPECT_LE(BlastsOfKind(kBlastWhiteSpark), 199);
}

TEST_F(Destruction, ABonusThatTimesOutInTheWaterSinksWhereOneCollectedDoesNot) {
  const int32_t sunk = Spawn(104, 1000, 515, 0);
  U(sunk).Wet = 1;
  U(sunk).Health = -50;
  Resolve(sunk);
  // -50 is a bonus that timed out; it sinks and pushes 6.
  EXPECT_EQ(Push(1000), 6);

  const int32_t taken = Spawn(104, 1500, 515, 0);
  U(taken).Wet = 1;
  U(taken).Health = 0;
  // Health 0 is a collected bonus: it is removed with no push.
  EXPECT_TRUE(Resolve(taken).RemoveUnit);
  EXPECT_EQ(Push(1500), 0);
}

TEST_F(Destruction, AMineThatStruckItsTargetBooms) {
  const int32_t mine = Spawn(118, 1000, 515, 0);
  U(mine).Wet = 1;
  U(mine).Health = -1000;
  const int64_t sounds = SoundCount();
  Resolve(mine);
  // -1000 means the mine hit something, so it plays BlastSea once; at -50 below it fizzles
  // silently.
  EXPECT_EQ(TimesPlayed("BlastSea", sounds), 1);
  EXPECT_EQ(Push(1000), 6);
  const int32_t fizzled = Spawn(118, 1500, 515, 0);
  U(fizzled).Wet = 1;
  U(fizzled).Health = -50;
  const int64_t later = SoundCount();
  Resolve(fizzled);
  EXPECT_EQ(TimesPlayed("BlastSea", later), 0);
}

TEST_F(Destruction, SeaBlastsByKind) {
  struct Case {
    uint8_t Kind;
    int32_t Centre, Five;  // pushes at the column and five to the side
  };
  for (const Case c : {Case{76, 6, 0}, Case{79, 2, 0}, Case{94, 20, 15}, Case{131, 6, 1}}) {
    // Each case reuses column 400, so pushes are cleared between cases.
    g().sea.SeaPush.fill(0);
    const int32_t slot = Spawn(c.Kind, 400, 515, 0);  // on screen, where shots splash
    U(slot).Wet = 1;
    U(slot).Health = 0;
    Resolve(slot);
    EXPECT_EQ(Push(400), c.Centre) << int(c.Kind);
    EXPECT_EQ(Push(405), c.Five) << int(c.Kind);
  }
}

TEST_F(Destruction, TheHeavyEnergyBallShocksItsTargetThroughTheWater) {
  const int32_t target = Spawn(20, 1300, 300);
  const int32_t ball = Spawn(94, 1000, 515, target);
  U(ball).Wet = 1;
  U(ball).Health = 0;
  Resolve(ball);
  // The ball's target 300 columns away is pushed to a VX of 2.4 / 3 = 0.8.
  EXPECT_NEAR(U(target).VX, 2.4f / 3, 1e-6f);
  EXPECT_NEAR(w().Units[0].Spin, -0.0174444f / 3, 1e-7f);
}

TEST_F(Destruction, AWeaponDestroyedByThePlayerScoresAtMostTen) {
  struct Case {
    uint8_t Kind;
    int32_t Code;
    float Award;
  };
  // A shot of kind 147 earns 1 and kinds 104 and 79 earn 10; a friendly code on 147 still earns 1
  // and costs nothing.
  for (const Case c : {Case{147, 0, 1}, Case{104, 0, 10}, Case{79, 0, 10}, Case{147, kCodeFriendNoTarget, 1}}) {
    g().play.Score = 100;
    const int32_t slot = Spawn(c.Kind, 1000, 300, c.Code);
    U(slot).Health = 0;
    U(slot).HitByPlayer = 1;
    Resolve(slot);
    EXPECT_FLOAT_EQ(g().play.Score, 100 + c.Award) << int(c.Kind);
  }
}

TEST_F(Destruction, IntactWeaponsAreLeftAlone) {
  const int32_t slot = Spawn(147, 1000, 300, 0);
  // With Health untouched, nothing is removed and no blast appears.
  EXPECT_FALSE(Resolve(slot).RemoveUnit);
  EXPECT_EQ(w().Blasts.Count(), 0);
}

}  // namespace
