#pragma once
// Foam rides the moving surface: each record keeps its offset from the water
// of its column, drifts, animates once and is gone.
#include "assets/assets_state.h"
#include "base/slot_pool.h"
#include "render/renderer_state.h"
#include "world/sea_state.h"
#include "world/surface_records.h"

namespace kelvarn {

// Walks the foam list in order: removes foam whose animation has ended, moves
// the rest (unless paused) and draws it on the water.
void RunFoamPass(Renderer& r, const Assets& a, SlotPool<TFoam, 1, kFoamSlots>& foams, const Sea& sea, float frameFactor,
                 bool paused);

}  // namespace kelvarn
