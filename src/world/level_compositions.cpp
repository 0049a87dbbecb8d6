#include "world/level_compositions.h"

#include <algorithm>

namespace kelvarn {

namespace {

struct Count {
  uint8_t Type, N;
};

struct Composition {
  int32_t GameType, Level;
  Count Units[17];  // unused entries are {0, 0}
};

// The first nine levels of every game type, as designed.
constexpr Composition kFirstLevels[] = {
    {0, 1, {{0, 10}, {34, 10}, {96, 2}}},
    {0, 2, {{0, 10}, {32, 5}, {34, 5}, {57, 5}, {96, 1}, {97, 2}}},
    {0, 3, {{0, 8}, {32, 5}, {34, 8}, {50, 4}, {57, 5}, {96, 2}}},
    {0, 4, {{0, 8}, {32, 4}, {34, 8}, {45, 4}, {50, 2}, {57, 4}, {72, 5}, {96, 2}, {97, 2}, {103, 1}}},
    {0, 5, {{0, 4}, {1, 5}, {32, 5}, {34, 8}, {45, 5}, {50, 4}, {57, 4}, {72, 5}, {96, 2}, {97, 2}, {99, 1}, {106, 1}, {108, 2}}},
    {0, 6, {{0, 5}, {1, 5}, {31, 6}, {32, 4}, {34, 6}, {45, 4}, {50, 5}, {57, 5}, {96, 2}, {97, 2}, {108, 2}}},
    {0, 7, {{0, 2}, {1, 8}, {31, 4}, {32, 8}, {34, 4}, {45, 2}, {50, 2}, {57, 2}, {67, 8}, {72, 5}, {96, 8}, {108, 2}}},
    {0, 8, {{0, 4}, {1, 4}, {18, 5}, {31, 5}, {32, 4}, {34, 2}, {45, 4}, {50, 5}, {57, 4}, {67, 8}, {96, 2}, {97, 2}, {106, 1}}},
    {0, 9, {{0, 4}, {1, 4}, {18, 4}, {21, 4}, {31, 2}, {32, 4}, {34, 2}, {45, 4}, {50, 5}, {57, 2}, {67, 5}, {72, 5}, {96, 2}, {97, 1}, {106, 1}}},
    {1, 1, {{34, 10}, {57, 10}, {96, 4}}},
    {1, 2, {{0, 5}, {32, 5}, {34, 5}, {57, 5}, {96, 4}, {97, 1}, {107, 1}}},
    {1, 3, {{0, 5}, {32, 5}, {34, 5}, {50, 2}, {57, 8}, {96, 2}, {98, 1}, {107, 1}, {109, 1}}},
    {1, 4, {{0, 2}, {32, 5}, {34, 5}, {45, 8}, {50, 2}, {57, 4}, {72, 4}, {96, 4}, {97, 1}, {103, 1}}},
    {1, 5, {{0, 4}, {1, 4}, {32, 5}, {34, 5}, {45, 5}, {50, 2}, {57, 5}, {72, 5}, {96, 2}, {97, 2}, {99, 1}, {106, 1}, {107, 1}, {108, 1}, {109, 1}}},
    {1, 6, {{0, 5}, {1, 5}, {31, 4}, {32, 4}, {34, 6}, {45, 6}, {50, 2}, {57, 8}, {96, 2}, {97, 2}, {107, 1}, {108, 1}}},
    {1, 7, {{0, 4}, {1, 4}, {31, 4}, {32, 4}, {34, 4}, {45, 4}, {50, 2}, {57, 5}, {67, 5}, {72, 4}, {96, 4}, {98, 1}, {107, 1}, {108, 1}, {109, 1}}},
    {1, 8, {{0, 4}, {1, 4}, {18, 4}, {31, 2}, {32, 4}, {34, 2}, {45, 5}, {50, 2}, {57, 5}, {67, 8}, {96, 2}, {97, 2}, {106, 1}, {107, 1}}},
    {1, 9, {{0, 4}, {1, 4}, {18, 4}, {21, 4}, {31, 2}, {32, 4}, {34, 2}, {45, 4}, {50, 5}, {57, 2}, {67, 5}, {72, 5}, {96, 4}, {97, 2}, {106, 1}, {108, 1}, {109, 1}}},
    {2, 1, {{34, 10}, {57, 5}, {96, 2}}},
    {2, 2, {{0, 5}, {32, 5}, {34, 5}, {57, 5}, {96, 1}, {97, 1}, {107, 1}}},
    {2, 3, {{0, 2}, {32, 4}, {34, 4}, {50, 5}, {57, 5}, {96, 4}, {98, 1}, {107, 1}}},
    {2, 4, {{0, 2}, {32, 4}, {34, 4}, {45, 2}, {50, 4}, {57, 5}, {72, 4}, {96, 2}, {97, 1}, {103, 1}, {109, 1}}},
    {2, 5, {{0, 2}, {1, 4}, {32, 4}, {34, 4}, {45, 4}, {50, 4}, {57, 4}, {72, 4}, {96, 2}, {97, 2}, {99, 1}, {106, 1}, {108, 1}, {109, 1}}},
    {2, 6, {{0, 4}, {1, 4}, {31, 5}, {32, 4}, {34, 4}, {45, 4}, {50, 5}, {57, 5}, {97, 2}, {107, 2}, {108, 1}}},
    {2, 7, {{0, 4}, {1, 4}, {31, 4}, {32, 4}, {34, 4}, {45, 4}, {50, 4}, {57, 4}, {67, 4}, {72, 4}, {96, 2}, {98, 1}, {107, 2}, {108, 1}}},
    {2, 8, {{0, 4}, {1, 4}, {18, 4}, {31, 4}, {32, 4}, {34, 2}, {45, 4}, {50, 2}, {57, 4}, {67, 8}, {96, 4}, {97, 2}, {106, 1}, {109, 1}}},
    {2, 9, {{0, 4}, {1, 4}, {18, 4}, {21, 4}, {31, 2}, {32, 4}, {34, 2}, {45, 4}, {50, 5}, {57, 2}, {67, 5}, {72, 5}, {96, 2}, {97, 2}, {106, 1}, {108, 1}}},
    {3, 1, {{34, 10}, {57, 5}, {96, 2}}},
    {3, 2, {{0, 5}, {32, 5}, {34, 5}, {57, 5}, {96, 1}, {97, 1}}},
    {3, 3, {{0, 2}, {32, 4}, {34, 4}, {50, 5}, {57, 5}, {96, 2}, {98, 1}}},
    {3, 4, {{0, 2}, {32, 4}, {34, 4}, {45, 2}, {50, 4}, {57, 5}, {72, 4}, {96, 1}, {97, 1}, {103, 1}, {109, 1}}},
    {3, 5, {{0, 2}, {1, 4}, {32, 4}, {34, 5}, {45, 2}, {50, 2}, {57, 2}, {72, 4}, {96, 1}, {97, 1}, {99, 1}, {106, 1}, {108, 1}, {109, 1}}},
    {3, 6, {{1, 5}, {31, 4}, {32, 2}, {34, 2}, {45, 2}, {50, 8}, {57, 5}, {97, 2}, {108, 1}}},
    {3, 7, {{1, 4}, {31, 2}, {32, 4}, {34, 4}, {45, 2}, {50, 2}, {67, 8}, {72, 4}, {96, 2}, {108, 2}}},
    {3, 8, {{0, 2}, {1, 4}, {18, 4}, {31, 2}, {32, 2}, {34, 5}, {45, 2}, {50, 4}, {57, 2}, {67, 5}, {96, 1}, {97, 1}, {106, 1}}},
    {3, 9, {{1, 4}, {18, 4}, {21, 2}, {34, 2}, {45, 2}, {50, 2}, {67, 4}, {72, 5}, {97, 2}, {106, 1}, {108, 1}}},
};

// The order in which the aircraft types not met in the first nine levels join
// the later levels: helicopters, fighters and bombers in turn.
constexpr int32_t kNewcomers[] = {
    20, 2,  51, 22, 3,  52, 23, 4,  53, 24, 5,  54, 25, 6,  55, 26, 7,  56, 27, 8,  58,
    28, 9,  59, 29, 10, 60, 30, 11, 61, 33, 12, 62, 35, 13, 63, 36, 14, 64, 37, 15, 65,
    38, 16, 66, 39, 17, 68, 40, 19, 69, 41, 70, 42, 71, 43, 73, 44, 74, 46, 47, 48, 49,
};

// A small fixed generator, so the later levels are the same on every build.
struct LevelDice {
  uint32_t State;
  constexpr int32_t Roll(int32_t n) {
    State = State * 1664525u + 1013904223u;
    return static_cast<int32_t>((State >> 16) % static_cast<uint32_t>(n));
  }
};

// Levels 10..64 grow from level 9: the types of the level before, a newcomer
// or two, more aircraft the deeper the level, and a few bonuses.
constexpr void FillLaterLevel(int32_t gameType, int32_t level, const QueueRow& previous, QueueRow& row) {
  LevelDice dice{static_cast<uint32_t>(gameType * 1000 + level) * 2654435761u};
  const int32_t stage = StageOfLevel(level);

  // Aircraft met so far: every type of the level before, and the newcomers unlocked by now.
  int32_t pool[kAircraftTypes]{};
  int32_t poolSize = 0;
  for (int32_t t = 0; t < kAircraftTypes; ++t)
    if (previous[t] > 0) pool[poolSize++] = t;
  const int32_t unlocked = std::min<int32_t>((level - 9) * 63 / 55 + 1, 63);
  const int32_t newest = unlocked - 1;

  const int32_t typesWanted = 8 + std::min(stage, 6);
  // The newest arrivals always fly; the rest are drawn from the earlier pool and newcomers.
  for (int32_t k = std::max(0, newest - 1); k <= newest; ++k) row[kNewcomers[k]] += 2 + dice.Roll(3);
  for (int32_t n = 0; n < typesWanted - 2; ++n) {
    const bool fromNewcomers = dice.Roll(3) == 0 && newest > 0;
    const int32_t t = fromNewcomers ? kNewcomers[dice.Roll(newest)] : pool[dice.Roll(poolSize)];
    row[t] += 2 + dice.Roll(3 + stage / 2);
  }
  // The gunboat sails with less escort: its levels stay a little lighter.
  if (GameTypeOf(gameType) == GameType::Gunboat)
    for (int32_t t = 0; t < kAircraftTypes; ++t) row[t] = row[t] * 4 / 5;

  // The two plain bonuses, then a few of the equipment and effect bonuses after them.
  constexpr int32_t kPlainBonuses = 2;
  row[kFirstBonus] = 1 + dice.Roll(3);
  row[kFirstBonus + 1] = dice.Roll(3);
  for (int32_t n = 0; n < 1 + stage / 3; ++n)
    row[kFirstBonus + kPlainBonuses + dice.Roll(kLastBonus - kFirstBonus + 1 - kPlainBonuses)] += 1;
}

using CompositionTable = std::array<std::array<QueueRow, kLevels + 1>, kGameTypes>;  // row 0 unused

constexpr CompositionTable BuildCompositions() {
  CompositionTable table{};
  for (const Composition& c : kFirstLevels)
    for (const Count& n : c.Units) table[c.GameType][c.Level][n.Type] += n.N;
  for (int32_t gt = 0; gt < kGameTypes; ++gt)
    for (int32_t level = 10; level <= kLevels; ++level)
      FillLaterLevel(gt, level, table[gt][level - 1], table[gt][level]);
  return table;
}

constexpr CompositionTable kCompositions = BuildCompositions();

}  // namespace

const QueueRow& LevelComposition(int32_t gameType, int32_t level) {
  return kCompositions[static_cast<std::size_t>(gameType)][static_cast<std::size_t>(level)];
}

}  // namespace kelvarn
