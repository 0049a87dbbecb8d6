#include "sim/hidden_commands.h"

#include <algorithm>

namespace kelvarn {

void FinishStage(Game& g) {
  // In the last stage the command stops short of its checkpoint, 61; from
  // there it finishes the stage, and so the game.
  int32_t& level = g.play.Level;
  const int32_t stageEnd = (level - 1) / 8 * 8 + 8;
  level = level <= 60 ? std::min(stageEnd, 60) : stageEnd;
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
