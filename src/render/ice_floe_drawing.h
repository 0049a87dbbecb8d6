#pragma once
// Ice floes drawn column by column above the water line, with soft edges
// where a floe covers only part of its outermost columns.
#include "base/slot_pool.h"
#include "base/types.h"
#include "render/renderer_state.h"
#include "world/sea_state.h"
#include "world/surface_records.h"

namespace kelvarn {

constexpr TColor3 IceColour{255, 255, 225};  // blue, green, red

// One floe against the smoothed surface of this frame.
void DrawIceFloe(Renderer& r, const TIceFloe& floe, const ScreenColumns<float>& columnWater);

// Every live floe, in list order.
void DrawIceFloes(Renderer& r, const SlotPool<TIceFloe, 1, kIceSlots>& floes, const ScreenColumns<float>& columnWater);

}  // namespace kelvarn
