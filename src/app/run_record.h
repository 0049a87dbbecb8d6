#pragma once
// What a run has been through, gathered frame by frame for the run report:
// how many frames ran and how each level that ended went.
#include <array>
#include <cstdint>

namespace kelvarn {

// A level that was finished or lost (or left through the exit box).
struct LevelResult {
  int32_t Level = 0;
  int64_t Frames = 0;     // game frames the level was played
  float Score = 0;        // the score when it ended
  float DamageTaken = 0;  // hull lost by the player's craft during it
  float ShieldLost = 0;   // shield it lost to hits, which spare the hull while it lasts
  bool Won = false;
};

struct RunRecord {
  int64_t Frames = 0;  // frames run since the program started

  // The level being played: open while the game screen shows a game not yet over.
  bool LevelOpen = false;
  int32_t Level = 0;
  int64_t LevelFrames = 0;
  float DamageTaken = 0;
  float ShieldLost = 0;
  float LastHealth = 0;
  float LastShield = 0;

  // Results in the order the levels ended; a run longer than this keeps the first ones.
  static constexpr int32_t kMaxResults = 512;
  std::array<LevelResult, kMaxResults> Results{};
  int32_t ResultCount = 0;
};

}  // namespace kelvarn
