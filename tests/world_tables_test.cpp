/*
 * Checks the constant unit-type, difficulty and detail tables against literal values and against
 * rules that hold over whole ranges of codes. Sample rows pin exact fields, and loops over codes 0
 * to 75 and 76 to 160 check weapon kinds, sprite numbering, shield, ammunition and health by
 * family. Difficulty rows are compared pairwise to show each is harder than the one before. Detail
 * levels and timed-effect durations are compared with literal lists.
 */
#include <gtest/gtest.h>

#include "world/difficulty_tables.h"
#include "world/unit_types.h"

using namespace kelvarn;

namespace {

// True only when every field the sample rows compare, in both weapon slots, is zero.
bool AllZero(const TUnitType& t) {
  return t.Sprite == 0 && t.Thrust == 0 && t.MaxTurn == 0 && t.Shield == 0 && t.Health == 0 && t.Damage == 0 &&
         t.Weapons[1].Kind == 0 && t.Weapons[1].Ammo == 0 && t.Weapons[1].Period == 0 && t.Weapons[2].Kind == 0 &&
         t.Weapons[2].Ammo == 0 && t.Weapons[2].Period == 0;
}

// One expected table row, in the same column order as the initialiser lists below; weapon slots
// are numbered 1 and 2.
struct Row {
  int Code, Sprite;
  float Thrust, MaxTurn, Shield, Health, Damage;
  int W1Kind, W1Ammo, W1Period, W2Kind, W2Ammo, W2Period;
};

TEST(WorldUnitTypes, SampleRowsHoldEveryValue) {
  const Row rows[] = {
      {0, 18, 0.4f, 0.045f, 0, 25, 25, 79, 15, 4, 147, 2, 5},
      {8, 21, 0.45f, 0.045f, 40, 25, 25, 147, 2, 5, 122, 2, 15},
      {17, 18, 0.4f, 0.045f, 0, 25, 25, 128, 2, 10, 126, 1, 10},
      {19, 21, 0.45f, 0.045f, 0, 55, 25, 130, 2, 20, 144, 2, 5},
      {20, 24, 0.5f, 0.098f, 0, 25, 25, 79, 20, 4, 150, 4, 4},
      {29, 23, 0.4f, 0.098f, 40, 50, 40, 94, 4, 10, 87, 15, 4},
      {49, 26, 0.4f, 0.098f, 0, 40, 40, 126, 2, 20, 87, 10, 2},
      {50, 33, 0.35f, 0.005f, 0, 15, 40, 118, 8, 5, 0, 0, 0},
      {62, 29, 0.3f, 0.005f, 0, 50, 50, 139, 8, 8, 0, 0, 0},
      {74, 29, 0.3f, 0.005f, 0, 40, 60, 160, 8, 8, 0, 0, 0},
      {75, 31, 0.3f, 0.005f, 0, 20, 25, 96, 1, 5, 0, 0, 0},
      {76, 9, 0, 0, 0, 8, 8, 0, 0, 0, 0, 0, 0},
      {82, 38, 20, 0, 0, 100, 2.4f, 0, 0, 0, 0, 0, 0},
      {94, 50, 8, 0, 0, 100, 80, 0, 0, 0, 0, 0, 0},
      {103, 54, 0, 0, 0, 250, 0, 0, 0, 0, 0, 0, 0},
      {104, 55, 0, 0, 0, 250, 0, 0, 0, 0, 0, 0, 0},
      {126, 64, 0, 0, 0, 1, 25, 0, 0, 0, 0, 0, 0},
      {128, 66, 1, 0, 0, 1, 15, 0, 0, 0, 0, 0, 0},
      {137, 75, 0, 0, 0, 1, 25, 0, 0, 0, 0, 0, 0},
      {146, 84, 0, 0, 0, 1, 25, 0, 0, 0, 0, 0, 0},
      {147, 85, 0.8f, 0.1176f, 0, 1, 15, 0, 0, 0, 0, 0, 0},
      {148, 86, 0.6f, 0.0882f, 0, 1, 25, 0, 0, 0, 0, 0, 0},
      {159, 97, 0.3f, 0.0784f, 0, 1, 25, 0, 0, 0, 0, 0, 0},
      {160, 98, 0.5f, 0.098f, 0, 1, 25, 0, 0, 0, 0, 0, 0},
  };
  for (const Row& r : rows) {
    const TUnitType& t = UnitTypes[static_cast<size_t>(r.Code)];
    // Tags any failure with the code, since one loop checks every row.
    SCOPED_TRACE(r.Code);
    EXPECT_EQ(t.Sprite, r.Sprite);
    EXPECT_EQ(t.Thrust, r.Thrust);
    EXPECT_EQ(t.MaxTurn, r.MaxTurn);
    EXPECT_EQ(t.Shield, r.Shield);
    EXPECT_EQ(t.Health, r.Health);
    EXPECT_EQ(t.Damage, r.Damage);
    EXPECT_EQ(t.Weapons[1].Kind, r.W1Kind);
    EXPECT_EQ(t.Weapons[1].Ammo, r.W1Ammo);
    EXPECT_EQ(t.Weapons[1].Period, r.W1Period);
    EXPECT_EQ(t.Weapons[2].Kind, r.W2Kind);
    EXPECT_EQ(t.Weapons[2].Ammo, r.W2Ammo);
    EXPECT_EQ(t.Weapons[2].Period, r.W2Period);
  }
}

TEST(WorldUnitTypes, UnusedCodesAreEmpty) {
  EXPECT_TRUE(AllZero(UnitTypes[77]));
  EXPECT_TRUE(AllZero(UnitTypes[78]));
}

TEST(WorldUnitTypes, FamiliesKeepTheirShape) {
  // Any weapon slot with ammunition must fire a shot kind or a kind from 118 to 160, with slot 1
  // of code 75 as the single exception.
  for (int k = 0; k <= 75; ++k) {
    SCOPED_TRACE(k);
    const TUnitType& t = UnitTypes[static_cast<size_t>(k)];
    for (int i = 1; i <= 2; ++i) {
      const int wk = t.Weapons[i].Kind;
      if (k == 75 && i == 1) {
        EXPECT_EQ(wk, 96);  // the carrier's bonus
      } else if (t.Weapons[i].Ammo > 0) {
        EXPECT_TRUE(IsShot(wk) || KindIn(wk, 118, 160)) << wk;
      }
    }
    if (k >= 50) {  // bombers and the carrier: one weapon, slot 2 never fires
      EXPECT_EQ(t.Weapons[2].Ammo, 0);
      EXPECT_EQ(t.Weapons[2].Kind, 0);
    } else {
      // Below 50, every code has a second weapon with ammunition.
      EXPECT_GT(t.Weapons[2].Ammo, 0);
    }
    if (IsHelicopter(k)) {
      EXPECT_TRUE(t.Sprite == 18 || t.Sprite == 21);
    }
    if (IsFighter(k)) {
      EXPECT_TRUE(t.Sprite == 22 || t.Sprite == 23 || t.Sprite == 24 || t.Sprite == 26);
    }
    EXPECT_GT(t.Health, 0);
  }
  // Codes 76 to 160 carry no shield and no ammunition of their own.
  for (int k = 76; k <= 160; ++k) {
    SCOPED_TRACE(k);
    const TUnitType& t = UnitTypes[static_cast<size_t>(k)];
    EXPECT_EQ(t.Shield, 0);
    EXPECT_EQ(t.Weapons[1].Ammo, 0);
    EXPECT_EQ(t.Weapons[2].Ammo, 0);
    // Shots and the first two bonuses, then mines to missiles, take sprite kinds in code order.
    if (KindIn(k, 79, 97)) {
      // For example, code 79 uses sprite 35 and code 94 uses sprite 50, matching the sample rows.
      EXPECT_EQ(t.Sprite, k - 44);
    }
    if (k >= 118) {
      // Code 118 uses sprite 56 and code 160 uses sprite 98; all of these have health 1.
      EXPECT_EQ(t.Sprite, k - 62);
    }
    if (IsShot(k)) {
      EXPECT_EQ(t.Health, 100);
    }
    if (k >= 118) {
      EXPECT_EQ(t.Health, 1);
    }
  }
}

TEST(WorldDifficultyTables, HardestRowIsTheUnscaledGame) {
  // Row 3 leaves ammunition, enemy share, reload and plasma unscaled at factor 1.
  const TDifficulty& d = DifficultyTable[3];
  EXPECT_EQ(d.AmmoFactor, 1);
  EXPECT_EQ(d.EnemyShare, 1);
  EXPECT_EQ(d.ReloadFactor, 1);
  EXPECT_EQ(d.PlasmaFactor, 1);
}

TEST(WorldDifficultyTables, RowsGrowHarderInOrder) {
  // Each row is compared with the one before it, so every listed factor must move strictly in the
  // harder direction across all rows.
  for (size_t i = 1; i < DifficultyTable.size(); ++i) {
    const TDifficulty& a = DifficultyTable[i - 1];
    const TDifficulty& b = DifficultyTable[i];
    EXPECT_GT(b.SpeedFactor, a.SpeedFactor);
    EXPECT_LT(b.TimePerEnemy, a.TimePerEnemy);
    EXPECT_GT(b.PlayerDamageFactor, a.PlayerDamageFactor);
    EXPECT_LT(b.SalvoCooldown, a.SalvoCooldown);
    EXPECT_LT(b.BonusRarity, a.BonusRarity);
    EXPECT_GT(b.PlayerDamageFactor3, a.PlayerDamageFactor3);
  }
  // Spot values pin single cells that the ordering checks cannot fix.
  EXPECT_EQ(DifficultyTable[0].MaxEnemies, 3);
  EXPECT_EQ(DifficultyTable[2].TimePerEnemy, 5);
  EXPECT_EQ(DifficultyTable[1].AmmoFactor3, 0.6f);
  EXPECT_EQ(DifficultyTable[0].PlasmaFactor, 1.6f);
}

TEST(WorldDifficultyTables, DetailLevelsAndDurations) {
  const int startWater[] = {5, 7, 8, 10, 12};
  const int maxBlasts[] = {4000, 4000, 4000, 5000, 10000};
  const int smoothing[] = {1, 2, 3, 3, 3};
  // The three arrays give the expected values for each detail level in index order.
  for (size_t i = 0; i < DetailLevels.size(); ++i) {
    EXPECT_EQ(DetailLevels[i].StartWater, startWater[i]);
    EXPECT_EQ(DetailLevels[i].MaxBlasts, maxBlasts[i]);
    EXPECT_EQ(DetailLevels[i].SpriteSmoothing, smoothing[i]);
  }
  EXPECT_EQ(DetailLevels[4].DropsPerColumn, 12);
  EXPECT_EQ(DetailLevels[0].MistAmount, 8);
  const float durations[] = {10, 25, 25, 25, 5, 5, 25, 25, 10, 25, 15, 25};
  // Twelve timed-effect durations, compared in index order.
  for (size_t i = 0; i < 12; ++i) EXPECT_EQ(TimedEffectDurations[i], durations[i]);
}

}  // namespace
