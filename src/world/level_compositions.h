#pragma once
// What each level releases: counts of aircraft types 0..74 and bonus types
// 96..117 for every game type and level 1..64, fixed when the game is built.
#include <array>
#include <cstdint>

#include "world/unit_kinds.h"

namespace kelvarn {

constexpr int32_t kLevels = 64;

// Counts by unit type, 0..117.
using QueueRow = std::array<int32_t, kQueuedTypes>;

// Level 1..64 of game type 0..3 as composed.
const QueueRow& LevelComposition(int32_t gameType, int32_t level);

// Stage 1..8 of level 1..64.
constexpr int32_t StageOfLevel(int32_t level) { return (level - 1) / 8 + 1; }

}  // namespace kelvarn
