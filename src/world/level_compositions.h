#pragma once
// What each level releases: counts of aircraft types 0..74 and bonus types
// 96..117 for every game type and level 1..64, as the level table in force
// gives them (world/level_table.h reads one).
#include <array>
#include <cstdint>

#include "world/unit_kinds.h"

namespace kelvarn {

constexpr int32_t kLevels = 64;

// Counts by unit type, 0..117.
using QueueRow = std::array<int32_t, kQueuedTypes>;

// Every level of every game type; row 0 of each game type is unused.
struct LevelCompositions {
  std::array<std::array<QueueRow, kLevels + 1>, kGameTypes> Rows{};
};

// Level 1..64 of game type 0..3 as composed.
inline const QueueRow& LevelComposition(const LevelCompositions& levels, int32_t gameType, int32_t level) {
  return levels.Rows[static_cast<std::size_t>(gameType)][static_cast<std::size_t>(level)];
}

// Stage 1..8 of level 1..64.
constexpr int32_t StageOfLevel(int32_t level) { return (level - 1) / 8 + 1; }

}  // namespace kelvarn
