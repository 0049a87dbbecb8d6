#pragma once
// Starting the timed effects that bonuses and engine-stopping weapons bring.
// The pass that runs them each frame is TimedEffectsPass (sim/game_passes.h).
#include <cstdint>

#include "game.h"

namespace kelvarn {

// Starts timed effect `index` (kEffect..., 0..11), or starts it again from
// its beginning when it runs. The sky strikes (8) get 4 charges, the sea
// missiles (10) 8. Slow motion (3) is the exception: a new one lowers the
// music when `lowerMusic` is set and the music is on; one that runs already
// and is more than 2 seconds old is set back to 2 seconds, so the world stays
// slow without easing in again.
void StartTimedEffect(Game& g, int32_t index, bool lowerMusic = true);

}  // namespace kelvarn
