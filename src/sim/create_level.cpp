/*
 * Starts a level. It rebuilds the backdrop for a new game or a new stage, loads the level's unit
 * queue scaled by difficulty, and for a new game resets the sea, empties the world, presets
 * equipment and restores the craft and the play state. A backdrop-only call stops after the
 * backdrop. A level change within a game stops after the queue, so the world, the sea and the
 * craft carry on.
 */
#include "sim/create_level.h"

#include "base/numeric.h"
#include "render/level_backdrop.h"
#include "sim/equipment_presets.h"
#include "world/blasts.h"
#include "world/difficulty_tables.h"
#include "world/level_compositions.h"
#include "world/surface_effects.h"
#include "world/units.h"

namespace kelvarn {

namespace {

// The sea below the horizon: each game's craft sails its own.
int32_t SeaStripOf(GameType type) {
  // The battery sails strip 2, the gunboat strip 3, and every other type strip 1.
  return type == GameType::FlakBattery ? 2 : type == GameType::Gunboat ? 3 : 1;
}

void LoadLevelQueue(Game& g, int32_t level) {
  Play& p = g.play;
  const int32_t gt = g.settings.GameMode;
  const TDifficulty& d = DifficultyTable[static_cast<size_t>(g.settings.Difficulty)];
  p.Level = level;
  p.EnemiesLeft = 0;
  QueueRow& live = p.SpawnQueue;
  const QueueRow& fixed = LevelComposition(p.Levels, gt, level);
  // Only aircraft are scaled by EnemyShare and counted in EnemiesLeft; other queued types keep the
  // level's fixed counts.
  for (int32_t t = 0; t < kQueuedTypes; ++t) {
    if (IsAircraft(t)) {
      // The share is a 32-bit real: 5 x 0.6f is just above 3 and rounds to 3.
      live[t] = static_cast<int32_t>(Round(static_cast<double>(fixed[t]) * d.EnemyShare));
      p.EnemiesLeft += live[t];
    } else {
      live[t] = fixed[t];
    }
  }
  g.frame.Paused = true;
  p.LevelBannerTime = 50;  // the level banner freezes the game
  // The battery's time limit is TimePerEnemy for each queued aircraft: 12 aircraft at 3 gives 36.
  if (GameTypeOf(g.settings.GameMode) == GameType::FlakBattery)
    p.TimeLeft = static_cast<float>(p.EnemiesLeft * static_cast<double>(d.TimePerEnemy));
}

void ResetSea(Game& g) {
  Sea& sea = g.sea;
  const float calm = static_cast<float>(DetailLevels[static_cast<size_t>(g.settings.GraphicLevel)].StartWater);
  sea.WaterLevel.fill(calm);
  // ColumnWater covers columns 0 to 799, while the glow, fire and algae arrays are indexed one
  // column past each side, -1 to 800.
  for (int32_t x = 0; x <= 799; ++x) sea.ColumnWater[x] = calm;
  for (int32_t x = -1; x <= 800; ++x) {
    sea.FireGlow[x] = {0, 0, 0};
    for (TSeaStrip& strip : sea.ColumnFire[x]) strip.Height = 0;
    sea.AlgaeDepth[x].Height = 0;
  }
}

void ResetCraft(Game& g) {
  const GameType type = GameTypeOf(g.settings.GameMode);
  Player& player = g.player;
  TUnit& craft = g.world.Units[0];
  // The shield starts at 500 only with a shield grade above 0, and never on the battery.
  craft.Shield = (type != GameType::FlakBattery && player.Equipment(kEquipShield).Grade > 0) ? 500.0f : 0.0f;
  player.Reloading = 0;
  // Ammunition is 55 plus 45 for each grade of guns: grade 2 gives 145.
  player.BoatAmmo = static_cast<float>(player.Equipment(kEquipGuns).Grade * 45 + 55);
  // The battleship and the sailing types start at x 400 at their own depth; the battery keeps its
  // position.
  if (type == GameType::Battleship) {
    craft.X = 400;
    craft.Y = 467;
  } else if (Sails(type)) {
    craft.X = 400;
    craft.Y = 500;
  }
  craft.Thrust = 0;
  craft.MaxThrust = 4;
  craft.Angle = 0;
  craft.Spin = 0;
  craft.VX = craft.VY = 0;
  craft.Radius = 110;
  craft.Health = 1000;
  craft.Friendly = 1;
}

}  // namespace

void CreateLevel(Game& g, int32_t level, bool newGame, bool backdropOnly) {
  // The backdrop depends on the stage, not the level, so levels of one stage reuse it. The
  // comparison reads g.play.Level before LoadLevelQueue overwrites it.
  if (newGame || backdropOnly || StageOfLevel(level) != StageOfLevel(g.play.Level))
    CreateLevelFon(g.renderer, g.assets, g.rng, StageOfLevel(level), SeaStripOf(GameTypeOf(g.settings.GameMode)),
                   g.renderer.BackBuffer.BitsPerPixel());  // every stage has its own look
  if (backdropOnly) return;

  LoadLevelQueue(g, level);
  if (!newGame) return;

  ResetSea(g);
  DeleteAllUnits(g.world);
  DeleteAllBlasts(g.world);
  DeleteAllSurfaceEffects(g.world);
  g.world.DamageCount = 0;
  for (TTimedEffect& e : g.player.TimedEffects) {
    e.Active = 0;
    e.Elapsed = 0;
  }
  // Equipment is preset before ResetCraft, which reads the shield and guns grades.
  PresetEquipment(g.player, g.settings.GameMode, level);
  ResetCraft(g);

  Play& p = g.play;
  p.CameraX = 0;
  p.GameWon = false;
  // Clears a held fire button and a pending bomb click so neither carries into the new game.
  g.frame.LeftHeld = g.frame.RightPressed = false;
  g.frame.GameOver = false;
  p.GameOverTime = 0;
  p.Score = 0;
  g.audio.MusicRestart = -1;  // the game's music starts
}

}  // namespace kelvarn
