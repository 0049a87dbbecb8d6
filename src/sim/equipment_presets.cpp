#include "sim/equipment_presets.h"

#include <algorithm>

namespace kelvarn {

namespace {

struct Preset {
  int32_t FromLevel;
  int32_t Grades[6];         // kinds 98..103
  int32_t GunboatGrades[6];  // game type 3, where it differs; -1 keeps the grade above
};

// Checkpoints share a row in pairs (9 and 13, 17 and 21, ...).
constexpr Preset kPresets[] = {
    {1, {0, 1, 0, 0, 0, 0}, {-1, -1, -1, -1, -1, -1}},
    {5, {1, 1, 0, 0, 0, 1}, {-1, -1, -1, -1, -1, -1}},
    {9, {2, 2, 0, 0, 0, 1}, {1, -1, -1, -1, -1, -1}},
    {17, {3, 2, 1, 1, 0, 2}, {2, -1, -1, -1, -1, -1}},
    {25, {3, 3, 1, 2, 1, 3}, {-1, -1, -1, -1, -1, -1}},
    {33, {3, 4, 2, 3, 2, 3}, {-1, -1, -1, -1, -1, -1}},
    {41, {3, 5, 3, 3, 3, 4}, {4, 4, -1, -1, -1, -1}},
    {49, {4, 5, 4, 4, 3, 5}, {-1, -1, -1, -1, -1, -1}},
    {57, {5, 5, 5, 5, 4, 5}, {-1, -1, -1, -1, -1, -1}},
    {61, {5, 5, 5, 5, 5, 5}, {-1, -1, -1, -1, -1, -1}},
};

}  // namespace

void PresetEquipment(Player& player, int32_t gameMode, int32_t level) {
  const GameType type = GameTypeOf(gameMode);
  for (TEquipment& e : player.EquipmentSlots) e = TEquipment{};
  const Preset* row = &kPresets[0];
  for (const Preset& p : kPresets)
    if (level >= p.FromLevel) row = &p;
  for (int32_t i = 0; i < 6; ++i) {
    const int32_t gunboat = row->GunboatGrades[i];
    const bool ownGrade = type == GameType::Gunboat && gunboat >= 0;
    player.EquipmentSlots[static_cast<size_t>(i)].Grade = ownGrade ? gunboat : row->Grades[i];
  }
  // The battery carries no armour, shield, launcher or cannon; the gunboat no shield, launcher or cannon.
  if (type == GameType::FlakBattery) player.Equipment(kEquipArmour).Grade = 0;
  if (type == GameType::FlakBattery || type == GameType::Gunboat)
    for (int32_t kind : {kEquipShield, kEquipLauncher, kEquipCannon}) player.Equipment(kind).Grade = 0;
}

}  // namespace kelvarn
