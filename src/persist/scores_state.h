#pragma once
// The table of the best scores.
#include <cstdint>

namespace kelvarn {

struct Scores {};

}  // namespace kelvarn
