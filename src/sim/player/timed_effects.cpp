#include "sim/game_passes.h"

namespace kelvarn {

void TimedEffectsPass(Game&) {}

}  // namespace kelvarn
