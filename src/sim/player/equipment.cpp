#include "sim/player/equipment.h"

#include <algorithm>

#include "sim/game_passes.h"

namespace kelvarn {

void RaiseEquipmentGrade(Player& player, int32_t kind) {
  if (kind < kEquipArmour || kind > kEquipBombs) return;
  TEquipment& e = player.Equipment(kind);
  e.Grade = std::min(e.Grade + 1, kMaxEquipmentGrade);
}

float BoatAmmoFull(const Player& player) { return static_cast<float>(45 * player.Equipment(kEquipGuns).Grade + 55); }

void EquipmentPass(Game&) {}

}  // namespace kelvarn
