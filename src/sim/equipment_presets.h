#pragma once
// The equipment a new game starts with, by its starting level.
#include <cstdint>

#include "sim/player_state.h"

namespace kelvarn {

// Clears every equipment record and presets the grades for a game of type
// `gameMode` starting at checkpoint `level`.
void PresetEquipment(Player& player, int32_t gameMode, int32_t level);

}  // namespace kelvarn
