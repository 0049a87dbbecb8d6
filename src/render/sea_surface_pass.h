#pragma once
// The sea drawn into the frame, column by column: the algae layer lying on the
// water, the three flame bodies standing on it, and the water itself.
#include "assets/assets_state.h"
#include "base/rng.h"
#include "render/renderer_state.h"
#include "world/sea_state.h"

namespace kelvarn {

// Runs after the units and attached blasts: the opaque water hides what lies
// below the surface, while flames and the water's top pixel blend over them.
// Fills the water with r.BandColour. The flame's foot flickers in algae, one
// draw of rng per such column and flame layer.
void DrawSeaSurface(Renderer& r, const Assets& a, const Sea& sea, Rng& rng);

}  // namespace kelvarn
