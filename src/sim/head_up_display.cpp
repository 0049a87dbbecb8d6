/*
 * Gathers the craft's readings (shield, health, armour, ammunition, clock, enemies, score, level)
 * into HudReadings and draws them. ArmourFactor scales the hull figure by the armour grade and the
 * game type.
 */
#include "sim/head_up_display.h"

#include <algorithm>

#include "render/head_up_display.h"
#include "sim/player/equipment.h"

namespace kelvarn {

float ArmourFactor(GameType type, int32_t grade) {
  static constexpr float kShips[6] = {1, 1.1f, 1.25f, 1.4f, 1.65f, 2.0f};
  static constexpr float kWarship[6] = {1.4f, 1.45f, 1.44f, 1.43f, 1.455f, 1.4f};
  static constexpr float kGunboat[6] = {0.5f, 1.1f * 0.5f, 1.25f * 0.52f, 1.4f * 0.5f, 1.65f * 0.485f, 2.0f * 0.5f};
  // The grade is clamped to 0..5. For example, armour grade 2 gives 1.25 for the cruiser, 1.25 ×
  // 1.44 = 1.8 for the battleship and 1.25 × 0.52 = 0.65 for the gunboat.
  const size_t i = static_cast<size_t>(std::clamp(grade, 0, 5));
  if (type == GameType::Gunboat) return kGunboat[i];
  return type == GameType::Battleship ? kShips[i] * kWarship[i] : kShips[i];
}

void ShowHeadUpDisplay(Game& g) {
  Play& p = g.play;
  // The score is floored in the game state itself, not just in the displayed copy.
  if (p.Score < 0) p.Score = 0;
  const TUnit& craft = g.world.Units[0];
  HudReadings hud;
  hud.Type = GameTypeOf(g.settings.GameMode);
  hud.Shield = craft.Shield;
  hud.Health = craft.Health;
  hud.HullFactor = ArmourFactor(hud.Type, g.player.Equipment(kEquipArmour).Grade);
  hud.BoatAmmo = g.player.BoatAmmo;
  hud.BoatAmmoFull = BoatAmmoFull(g.player);
  hud.TimeLeft = p.TimeLeft;
  hud.EnemiesLeft = p.EnemiesLeft;
  hud.Score = p.Score;
  hud.Level = p.Level;
  DrawHeadUpDisplay(g.assets, hud);
}

}  // namespace kelvarn
