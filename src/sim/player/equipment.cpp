#include "sim/game_passes.h"

namespace kelvarn {

void EquipmentPass(Game&) {}

}  // namespace kelvarn
