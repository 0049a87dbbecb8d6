// Level tables of any text, as a player may put one in the settings folder:
// either every fault named by its line, or a sound table whose compositions
// stay within the game's limits.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "world/level_table.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace kelvarn;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const levels::LevelTable table = levels::ReadLevelTable(text, "levels.txt");
  for (const std::string& e : table.Errors)
    if (e.rfind("levels.txt", 0) != 0) std::abort();
  if (!table.Errors.empty()) return 0;
  if (table.Lines.size() != static_cast<size_t>(kGameTypes * kLevels)) std::abort();
  const LevelCompositions levels = levels::CompositionsOf(table);
  for (int32_t gt = 0; gt < kGameTypes; ++gt)
    for (int32_t level = 1; level <= kLevels; ++level) {
      int32_t aircraft = 0;
      for (int32_t t = 0; t < kQueuedTypes; ++t) {
        const int32_t n = LevelComposition(levels, gt, level)[static_cast<size_t>(t)];
        if (n < 0 || n > levels::kMostOfOneAircraft) std::abort();
        if (IsAircraft(t)) aircraft += n;
      }
      if (aircraft < 1 || aircraft > levels::kMostAircraftInALevel) std::abort();
    }
  return 0;
}
