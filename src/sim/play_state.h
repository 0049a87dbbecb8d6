#pragma once
// State of the game in progress: level, score, camera and the difficulty
// parameters of this frame.
#include <cstdint>

#include "world/level_compositions.h"

namespace kelvarn {

struct Play {
  bool GameWon = false;
  float LevelBannerTime = 0;
  int32_t Level = 1;
  int32_t EnemiesLeft = 0;
  float Score = 0;
  float TimeLeft = 0;
  float GameOverTime = 0;
  float CameraX = 0;  // CameraLeft, FarScroll and IslandScroll follow from it in the Renderer
  float CameraSpeed = 0;
  float BonusTimer = 0;
  float DriftSpawnTimer = 0;
  int32_t SideCount[2] = {0, 0};  // live enemy and friendly aircraft
  float SpeedFactor = 0;
  float PlayerDamageFactor = 0;
  float AmmoFactor = 0;
  int32_t MaxEnemies = 0;
  float ReloadFactor = 0;
  float BonusRarity = 0;

  QueueRow SpawnQueue{};  // what the level being played has still to release

  // What every level sends: the level table read at start (app/level_file.h).
  LevelCompositions Levels;
};

}  // namespace kelvarn
