/*
 * Copies this frame's difficulty parameters into the play state from the row of the chosen
 * difficulty, taking the gunboat's own columns when that is the game type.
 */
#include "sim/difficulty_parameters.h"

#include <algorithm>

#include "world/difficulty_tables.h"

namespace kelvarn {

void CopyDifficultyParameters(Game& g) {
  // The difficulty is clamped to 0..3 here, so an out-of-range setting reads the nearest row.
  const TDifficulty& d = DifficultyTable[static_cast<size_t>(std::clamp(g.settings.Difficulty, 0, 3))];
  Play& p = g.play;
  const bool gunboat = GameTypeOf(g.settings.GameMode) == GameType::Gunboat;
  p.SpeedFactor = gunboat ? d.SpeedFactor3 : d.SpeedFactor;
  p.PlayerDamageFactor = gunboat ? d.PlayerDamageFactor3 : d.PlayerDamageFactor;
  p.AmmoFactor = gunboat ? d.AmmoFactor3 : d.AmmoFactor;
  p.MaxEnemies = static_cast<int32_t>(gunboat ? d.MaxEnemies3 : d.MaxEnemies);
  p.ReloadFactor = gunboat ? d.ReloadFactor3 : d.ReloadFactor;
  p.BonusRarity = gunboat ? d.BonusRarity3 : d.BonusRarity;
}

}  // namespace kelvarn
