#include "sim/game_passes.h"

namespace kelvarn {

void SeaSimulation(Game&) {}

}  // namespace kelvarn
