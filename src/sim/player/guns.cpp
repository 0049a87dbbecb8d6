#include "sim/game_passes.h"

namespace kelvarn {

void FirePlayerGuns(Game&) {}

}  // namespace kelvarn
