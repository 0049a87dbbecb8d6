#include "render/level_backdrop.h"

namespace kelvarn {

void CreateLevelFon(Game&, int32_t) {}

}  // namespace kelvarn
