#pragma once
// Where the game's data files lie. A game run from its build folder (or an
// unpacked copy) keeps them beside the executable; an installed game keeps
// them in the shared data folder of its prefix, ../share/kelvarn from bin/.
#include <string>

namespace kelvarn {

struct DataLocation {
  std::string Dir;
  // Found in the installed layout: the folder belongs to the system, so
  // nothing the player makes (the score page) is written there.
  bool Installed = false;
};

// The folder of the running executable ("." when it cannot be told).
std::string ExecutableDir();

// KELVARN_DATA_DIR when it is set and not empty; else the executable's folder
// when it holds pdata.dat; else `installedRelative` (relative to the
// executable's folder) when that holds pdata.dat; else the executable's folder,
// so that a missing data file is named where a build would put it.
DataLocation FindDataLocation(const char* dataDirVariable, const std::string& exeDir,
                              const std::string& installedRelative);

// The lookup above for this process.
DataLocation DefaultDataLocation();
// Its folder.
std::string DefaultDataDir();

}  // namespace kelvarn
