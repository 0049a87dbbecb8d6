/*
 * Releases units during a level, once for each ReleaseUnits call. Enemies and bonuses come out of
 * the level's SpawnQueue and decrease its counts. Friends are read from the flak battery
 * composition, which is never decreased. Drifters and bonuses wait on their own timers, which add
 * FrameFactor and reset once they pass their limit. Aircraft and bonuses enter at a set distance
 * to one side of the screen's middle.
 */
#include "sim/unit_release.h"

#include <cmath>

#include "base/numeric.h"
#include "sim/chance_per_second.h"
#include "sim/create_unit.h"
#include "world/drift_units.h"
#include "world/level_compositions.h"
#include "world/unit_kinds.h"
#include "world/world_math.h"

namespace kelvarn {

namespace {

constexpr int32_t kEnemy = 0, kFriend = 1;  // SideCount entries

// Creates an entering aircraft or bonus at `distance` beyond the screen's middle on side `s`.
void Enter(Game& g, uint8_t kind, int32_t s, float distance, int32_t code) {
  const double r = g.rng.Random();
  const double r2 = g.rng.Random();
  // Example: s = +1 and distance 500 place the unit 500 left of the middle, moving right; y is 20
  // to 320.
  const TPoint2f pos{WrapIntoWorld(g.renderer.CameraLeft + 400.0 - distance * s), static_cast<float>(20 + 300 * r)};
  CreateUnit(g, pos, TPoint2f{static_cast<float>(s), 0}, static_cast<float>((0.52 * r2 + 1.31) * s), kind, code);
}

void ReleaseEnemy(Game& g) {
  Play& p = g.play;
  if (p.SideCount[kEnemy] >= Round(p.MaxEnemies)) return;
  QueueRow& live = p.SpawnQueue;
  static constexpr int32_t kBands[3][2] = {
      {kFirstHelicopter, kLastHelicopter}, {kFirstFighter, kLastFighter}, {kFirstBomber, kLastBomber}};
  // One of the three bands is picked at random; its types are tried in order, and the first with
  // stock that passes the chance is released.
  const auto& band = kBands[g.rng.RandInt(3)];
  for (int32_t t = band[0]; t <= band[1]; ++t) {
    if (live[t] <= 0 || !OneInAt50(g.rng, g.frame, 20)) continue;
    --live[t];
    Enter(g, static_cast<uint8_t>(t), EntrySide(g), 500, kCodeEnemyNoTarget);
    return;
  }
}

void ReleaseFriend(Game& g) {
  Play& p = g.play;
  // Friends are capped one below the enemy limit.
  if (p.SideCount[kFriend] >= Round(p.MaxEnemies - 1)) return;
  // Friends come from the level's own composition, which never runs out.
  const QueueRow& row = LevelComposition(p.Levels, static_cast<int32_t>(GameType::FlakBattery), p.Level);
  for (int32_t t = 0; t < kAircraftTypes; ++t) {
    if (row[t] <= 0 || !OneInAt50(g.rng, g.frame, 20)) continue;
    const int32_t s = g.rng.RandomSign();
    Enter(g, static_cast<uint8_t>(t), s, 450, kCodeFriendNoTarget);
    return;
  }
}

void ReleaseDrifter(Game& g) {
  Play& p = g.play;
  p.DriftSpawnTimer += g.frame.FrameFactor;
  // A drifter comes at most once each time the timer passes 25.
  if (p.DriftSpawnTimer <= 25) return;
  p.DriftSpawnTimer = 0;
  const uint8_t kind = DriftUnitType(p.Level, g.rng.RandInt(100));
  // Drifters appear 950 to 3200 right of the camera's left edge, wrapped into the world.
  const float x = WrapIntoWorld(g.renderer.CameraLeft + 950.0 + g.rng.RandInt(2250));
  const float angle = static_cast<float>(g.rng.Random() * 6.28 - 3.14);
  CreateUnit(g, TPoint2f{x, 450}, TPoint2f{0, 0}, angle, kind, 0);
}

void ReleaseBonus(Game& g) {
  Play& p = g.play;
  p.BonusTimer += g.frame.FrameFactor;
  if (p.BonusTimer <= 125) return;
  p.BonusTimer = 0;
  // Every 125 time units there is a one-in-BonusRarity chance, then each bonus type in stock gets
  // a one-in-4 try.
  if (!g.rng.OneIn(static_cast<int32_t>(Round(p.BonusRarity)))) return;
  QueueRow& live = p.SpawnQueue;
  for (int32_t t = kFirstBonus; t <= kLastBonus; ++t) {
    if (live[t] <= 0 || !g.rng.OneIn(4)) continue;
    --live[t];
    Enter(g, static_cast<uint8_t>(t), EntrySide(g), 500, kCodeCarriedBonus);
    return;
  }
}

}  // namespace

int32_t EntrySide(Game& g) {
  int32_t s = g.rng.RandomSign();
  const TUnit& craft = g.world.Units[0];
  const GameType type = GameTypeOf(g.settings.GameMode);
  // The ships meet their enemies ahead of them while they sail.
  bool sailing = type == GameType::Cruiser && std::fabs(craft.VX) > 1;
  if (type == GameType::Gunboat) {
    const float screenX = WrapIntoWorld(craft.X - g.play.CameraX);
    sailing = (screenX < 350 || screenX > 450) && std::fabs(craft.VX) > 5;
  }
  // Example: a cruiser at VX 3 gets s = -1, so the enemy enters at the right and meets it head-on.
  if (sailing) s = craft.VX > 0 ? -1 : 1;
  return s;
}

void ReleaseUnits(Game& g) {
  const GameType type = GameTypeOf(g.settings.GameMode);
  ReleaseEnemy(g);
  if (type == GameType::FlakBattery) ReleaseFriend(g);
  if (Sails(type) && g.play.Level >= 3) ReleaseDrifter(g);
  ReleaseBonus(g);
}

}  // namespace kelvarn
