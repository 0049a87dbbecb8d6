#pragma once
// The level table the game ships (data/levels.txt), read as the game reads it.
#include "app/level_file.h"
#include "world/level_compositions.h"

namespace kelvarn::testing {

inline const LevelCompositions& ShippedLevels() {
  static const LevelCompositions levels = [] {
    LevelCompositions read;
    LoadLevelTable(KELVARN_LEVEL_TABLE, read);
    return read;
  }();
  return levels;
}

// Level 1..64 of game type 0..3 as the shipped table composes it.
inline const QueueRow& ShippedLevel(int32_t gameType, int32_t level) {
  return LevelComposition(ShippedLevels(), gameType, level);
}

}  // namespace kelvarn::testing
