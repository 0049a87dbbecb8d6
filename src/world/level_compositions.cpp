#include "world/level_compositions.h"

// Made at build time from data/levels.txt, the table the levels are designed in.
#include "world/level_data.h"

namespace kelvarn {

namespace {

using CompositionTable = std::array<std::array<QueueRow, kLevels + 1>, kGameTypes>;  // row 0 unused

constexpr CompositionTable BuildCompositions() {
  CompositionTable table{};
  for (const level_data::Entry& e : level_data::kEntries) table[e.GameType][e.Level][e.Type] = e.Count;
  return table;
}

constexpr CompositionTable kCompositions = BuildCompositions();

}  // namespace

const QueueRow& LevelComposition(int32_t gameType, int32_t level) {
  return kCompositions[static_cast<std::size_t>(gameType)][static_cast<std::size_t>(level)];
}

}  // namespace kelvarn
