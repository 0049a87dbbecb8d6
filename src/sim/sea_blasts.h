#pragma once
// Whatever hits, explodes or burns on the water throws up droplets, sparks
// and foam, pushes the sea, starts waves and sometimes fires.
#include <cstdint>

#include "game.h"
#include "world/unit_kinds.h"

namespace kelvarn {

// A sea blast at world column x. Strength matters for kinds 5, 7, 8, 9 and
// 10 only; kinds 13 and above do nothing. Off screen no particles are made,
// but pushes, fires, foam, waves and sounds are.
void CreateSeaBlast(Game& g, int32_t x, uint8_t kind, float strength);

}  // namespace kelvarn
