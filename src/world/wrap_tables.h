#pragma once
// Lookup tables that replace the modulo of integer world and screen columns
// in the per-column and per-pixel code. Fixed at compile time.
#include <cstdint>

#include "base/offset_array.h"

namespace kelvarn {

using WrapTable3200 = OffsetArray<int16_t, -6450, 6450>;
using WrapTable1600 = OffsetArray<int16_t, -3250, 3250>;
using WrapTable800 = OffsetArray<int16_t, -1650, 1650>;

// i mod 3200 (never negative): a world x or x difference to a world column.
extern const WrapTable3200 Wrap3200;
// ((i + 10) mod 3200) - 10: as Wrap3200, but the last ten columns of the world
// come out as -10..-1, for arrays with a margin left of column 0.
extern const WrapTable3200 WrapEdge3200;
// i mod 1600 and i mod 800: the island and far backdrop layers.
extern const WrapTable1600 Wrap1600;
extern const WrapTable800 Wrap800;

}  // namespace kelvarn
