#pragma once
// The player's craft as the renderer draws it: hull, turrets, the gunboat's
// gun and the damage marks, each a window of the craft's sprite sheets turned
// with the hull or its gun.
#include <array>
#include <cstdint>

#include "assets/assets_state.h"
#include "base/offset_array.h"
#include "base/types.h"
#include "render/renderer_state.h"
#include "world/blast_record.h"
#include "world/unit_kinds.h"

namespace kelvarn {

constexpr int32_t kCraftMountSlots = 12;  // the gun mounts of all four crafts, by number

// Where a gun sits on its craft and where it aims.
struct TurretView {
  float OffsetX = 0, OffsetY = 0;  // in the craft's own frame
  float AimAngle = 0;
};

struct CraftView {
  GameType Type = GameType::FlakBattery;
  TPoint2f Pos{};  // the craft's centre in the world, as it is to be drawn
  float Angle = 0;
  std::array<TurretView, kCraftMountSlots> Turrets{};
  const OffsetArray<TDamageMark, 1, kMaxDamageMarks>* Marks = nullptr;
  int32_t MarkCount = 0;
};

// Draws every piece of the craft of `view.Type` in its order into the locked frame.
void DrawCraft(Renderer& r, const Assets& a, const CraftView& view);

}  // namespace kelvarn
