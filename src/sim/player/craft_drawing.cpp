#include "sim/game_passes.h"

namespace kelvarn {

void DrawPlayerCraft(Game&) {}

}  // namespace kelvarn
