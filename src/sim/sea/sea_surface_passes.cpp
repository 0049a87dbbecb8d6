#include "sim/game_passes.h"

namespace kelvarn {

void SeaSurfacePasses(Game&) {}

}  // namespace kelvarn
