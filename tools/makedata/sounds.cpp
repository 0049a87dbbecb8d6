#include "makedata.h"

namespace kelvarn::makedata {

std::vector<DataEntry> MakeSoundEntries(uint64_t) { return {}; }
std::vector<DataEntry> MakeMusicEntries(uint64_t) { return {}; }

}  // namespace kelvarn::makedata
