#pragma once
// The craft's equipment as bonuses change it. The pass that works it each
// frame is EquipmentPass (sim/game_passes.h).
#include <cstdint>

#include "sim/player_state.h"

namespace kelvarn {

constexpr int32_t kMaxEquipmentGrade = 5;

// A bonus of kind 98..103 fits the piece of the same number one grade
// higher, up to 5.
void RaiseEquipmentGrade(Player& player, int32_t kind);

// The gunboat's full ammunition for its gun grade: 45 x grade + 55.
float BoatAmmoFull(const Player& player);

}  // namespace kelvarn
