#pragma once
// What lies under the frame's pixels before anything is drawn over them: a
// solid island pixel (blue not 0) where there is one, else the far layer, at
// the frame's scroll. A busy frame lays it into its own pixels as it starts,
// and its sprites then blend with the frame's pixels alone, which saves
// looking at the drawn mark and the layers under every pixel of every
// sprite; a quiet frame draws too little for that to pay, and looks.
#include <cstdint>

#include "render/draw_list.h"
#include "render/renderer_state.h"

namespace kelvarn {

// The area the last frame's sprites covered from which a frame is underlaid,
// about three screens' worth: laying the underlay costs about as much as
// looking at the layers under a million pixels of sprites.
constexpr int64_t kUnderlaidSpriteArea = 1500000;

// Lays the underlay into a band of the frame's rows, not drawn.
void LayUnderlay(Renderer& r, RowBand rows);

}  // namespace kelvarn
