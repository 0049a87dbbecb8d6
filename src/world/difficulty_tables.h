/*
 * Two constant tables, difficulty settings in four rows and graphic detail settings in five rows,
 * read field by field through the structs below.
 */
#pragma once
// The constant tables of difficulty and graphic detail.
#include <array>
#include <cstddef>
#include <cstdint>

namespace kelvarn {

// Each DifficultyTable row fills these fields in declaration order, so a new field needs a value
// at the same position in all four rows.
struct TDifficulty {
  float SpeedFactor;
  float TimePerEnemy;
  float ShieldRecharge;
  float PlayerDamageFactor;
  float AmmoFactor;
  float EnemyShare;
  float MaxEnemies;
  float SalvoCooldown;
  float ReloadFactor;
  float StockRecharge;
  float BonusRarity;
  float SpeedFactor3;
  float PlayerDamageFactor3;
  float AmmoFactor3;
  float MaxEnemies3;
  float ReloadFactor3;
  float BonusRarity3;
  float PlasmaFactor;
};

// DifficultyTable has no bounds check of its own, so an index must stay within 0..3; SpeedFactor
// rises from 0.45 to 0.75 and MaxEnemies from 3 to 5 down the rows.
inline constexpr std::array<TDifficulty, 4> DifficultyTable{{
    {0.45f, 9, 0.01f, 0.4f, 0.51f, 0.6f, 3, 22, 2.5f, 0.25f, 16, 0.45f, 0.3f, 0.51f, 1, 2.6f, 15, 1.6f},
    {0.6f, 7, 0.03f, 0.55f, 0.65f, 0.7f, 4, 18, 2, 0.45f, 12, 0.5f, 0.55f, 0.6f, 2, 2.4f, 10, 1.4f},
    {0.65f, 5, 0.06f, 0.75f, 0.8f, 0.85f, 4, 14, 1.5f, 0.55f, 8, 0.55f, 0.8f, 0.65f, 3, 2.2f, 8, 1.2f},
    {0.75f, 2.2f, 0.1f, 0.95f, 1, 1, 5, 10, 1, 0.7f, 4, 0.6f, 1.25f, 0.65f, 4, 2, 5, 1},
}};

struct TDetailLevel {
  int32_t StartWater;
  int32_t SeaLimit;
  int32_t PuffRate;
  int32_t DropsPerColumn;
  int32_t MistAmount;
  int32_t SprayLimit;
  int32_t MaxBlasts;
  int32_t SpriteSmoothing;
};

// MaxBlasts reaches 10000, the size of the blast pool (kBlastSlots), only in the last row.
inline constexpr std::array<TDetailLevel, 5> DetailLevels{{
    {5, 5, 15, 4, 8, 8, 4000, 1},
    {7, 8, 12, 5, 12, 6, 4000, 2},
    {8, 11, 10, 6, 16, 4, 4000, 3},
    {10, 14, 8, 8, 20, 3, 5000, 3},
    {12, 16, 4, 12, 30, 3, 10000, 3},
}};

// The settings of a graphic detail level (kept to 0..4).
constexpr const TDetailLevel& DetailLevelOf(int32_t graphicLevel) {
  // Out-of-range levels clamp to the ends: with last = 4, level -1 gives row 0 and level 7 gives
  // row 4.
  const int32_t last = static_cast<int32_t>(DetailLevels.size()) - 1;
  return DetailLevels[static_cast<std::size_t>(graphicLevel < 0 ? 0 : graphicLevel > last ? last : graphicLevel)];
}

// The supersampling of prepared sprites at a graphic detail level.
constexpr int32_t SpriteSmoothingOf(int32_t graphicLevel) { return DetailLevelOf(graphicLevel).SpriteSmoothing; }

// Durations in seconds of the twelve timed effects.
inline constexpr std::array<float, 12> TimedEffectDurations{10, 25, 25, 25, 5, 5, 25, 25, 10, 25, 15, 25};

}  // namespace kelvarn
