#pragma once
// The designed levels, as the designer writes them in data/levels.txt: one
// level a line, the aircraft it sends and the bonuses it drops. Reading checks
// every line, so a slip in the table stops the build, or the start of a game
// given a table of its own, with the line named instead of making a level
// nobody meant.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "world/level_compositions.h"
#include "world/unit_kinds.h"

namespace kelvarn::levels {

// The largest count a line may give one type: a level is fought in minutes.
constexpr int32_t kMostOfOneAircraft = 30;
constexpr int32_t kMostOfOneBonus = 9;
// The head-up display shows the enemies left in two digits.
constexpr int32_t kMostAircraftInALevel = 99;

struct TypeCount {
  int32_t Type, Count;
};

struct LevelLine {
  int32_t GameType, Level;
  int32_t LineNumber;
  std::vector<TypeCount> Aircraft, Bonuses;  // in the order written
};

struct LevelTable {
  std::vector<LevelLine> Lines;
  std::vector<std::string> Errors;  // "NAME:LINE: what is wrong"; empty when the table is sound
};

// Reads the table's text; `name` is the file name the errors start with.
// Every game type must have every level 1..64 exactly once.
LevelTable ReadLevelTable(std::string_view text, std::string_view name);

// The compositions a sound table gives (levels not in it stay empty).
LevelCompositions CompositionsOf(const LevelTable& table);

}  // namespace kelvarn::levels
