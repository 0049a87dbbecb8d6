#include "makedata.h"

namespace kelvarn::makedata {

std::vector<DataEntry> MakePictureEntries(uint64_t) { return {}; }

}  // namespace kelvarn::makedata
