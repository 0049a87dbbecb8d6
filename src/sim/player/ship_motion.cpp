#include "sim/game_passes.h"

namespace kelvarn {

void MoveShipOnWaves(Game&) {}

}  // namespace kelvarn
