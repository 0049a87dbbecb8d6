#pragma once
// The level table the game plays, read at start: levels.txt in the settings
// folder when the player put one there, so that anyone can make levels of
// their own without building the game; else the one shipped in the data folder.
#include <stdexcept>
#include <string>

#include "world/level_compositions.h"

namespace kelvarn {

inline constexpr const char* kLevelTableName = "levels.txt";

// A table that is missing, unreadable or faulty: the game does not start.
// The text has one line a fault, "kelvarn: FILE:LINE: what is wrong".
struct LevelTableError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The table in force: `settingsDir`/levels.txt when it is there, else `dataDir`/levels.txt.
std::string LevelTablePath(const std::string& dataDir, const std::string& settingsDir);

// Reads and checks the table at `path` into `out`; throws LevelTableError
// (and leaves `out` as it was) when it cannot be read or has a fault.
void LoadLevelTable(const std::string& path, LevelCompositions& out);

}  // namespace kelvarn
