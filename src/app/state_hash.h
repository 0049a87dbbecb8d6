#pragma once
// A fingerprint of the game's state: two runs that agree on it agree on every
// unit, blast, surface effect, column of the sea, the player's craft and
// equipment, the score and the random generator.
#include <cstdint>

#include "game.h"

namespace kelvarn {

// FNV-1a over the fields of the live records, field by field (never the
// padding between them), so equal states hash equal on any build.
uint64_t StateHash(const Game& g);

}  // namespace kelvarn
