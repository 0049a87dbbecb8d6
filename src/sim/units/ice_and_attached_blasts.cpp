#include "sim/game_passes.h"

namespace kelvarn {

void IceAndAttachedBlasts(Game&) {}

}  // namespace kelvarn
