#include "sim/game_passes.h"

namespace kelvarn {

void SteerPlayer(Game&) {}

}  // namespace kelvarn
