#pragma once
// What each level releases: counts of aircraft types 0..74 and bonus types
// 96..117 for every game type and level 1..64.
#include <array>
#include <cstdint>

namespace kelvarn {

constexpr int32_t kQueueTypes = 118;  // unit types 0..117
constexpr int32_t kLevels = 64;

using QueueRow = std::array<int32_t, kQueueTypes>;
// SpawnQueue[game type][level][unit type]; row 0 is the live queue of the level being played.
using SpawnQueueTable = std::array<std::array<QueueRow, kLevels + 1>, 4>;

// Fills rows 1..64 of every game type with the fixed compositions; row 0 is cleared.
void FillSpawnQueue(SpawnQueueTable& queue);

}  // namespace kelvarn
