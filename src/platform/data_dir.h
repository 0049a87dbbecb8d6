#pragma once
// Where the game's files lie: the folder of the executable, and the data
// folder the platforms hand out (DataDir).
#include <string>

namespace kelvarn {

// The executable's folder ("." when it cannot be found).
std::string ExecutableDir();

// The data folder: KELVARN_DATA_DIR when set, else the executable's folder.
std::string DefaultDataDir();

}  // namespace kelvarn
