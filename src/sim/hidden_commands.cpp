#include "sim/hidden_commands.h"

namespace kelvarn {

void FinishStage(Game& g) {
  int32_t& level = g.play.Level;
  level = (level - 1) / 8 * 8 + 8;
  if (level > 60) level = 60;  // the last stage ends at level 60
  g.play.EnemiesLeft = 0;
}

void RepairPlayerCraft(Game& g) {
  if (GameTypeOf(g.settings.GameMode) == GameType::FlakBattery) {
    g.play.TimeLeft += 60;
    return;
  }
  g.world.Units[0].Shield = 500;
  g.world.Units[0].Health = 1000;
}

}  // namespace kelvarn
