#include "render/locked_phase.h"

#include "render/blend_table.h"
#include "render/sprite_renderer.h"
#include "render/weighted_mix.h"
#include "world/unit_kinds.h"
#include "world/wrap_tables.h"

namespace kelvarn {

namespace {

// A rim pixel blends only with the far layer: the island under it is the rim itself.
void DrawIslandRimsWith(Renderer& r, const Assets& a) {
  const BlendTableData& blend = BlendTable();
  r.MarkDrawnBox(kIslandRow, kFramePixelRows, 0, kScreenWidth);  // wherever their rims lie
  for (int32_t k = 1; k <= 4; ++k) {
    const auto& slot = r.IslandSlots[k];
    const TIslandC& island = a.IslandPictures[static_cast<size_t>(slot.Number)];
    for (const IslandEdgePixel& p : island.Edges) {
      const int32_t sx = Wrap1600[slot.X + p.X - r.IslandScroll];
      if (sx >= kScreenWidth) continue;
      const int32_t sy = p.Y + kIslandRow;
      const TColor3 d = r.Far(sy, Wrap800[sx + r.FarScroll]);
      PutPixel(RowOfMarkedBox(r, sy), sx, BlendOver(blend, d, p.B, p.G, p.R, p.T));
    }
  }
}

}  // namespace

void DrawIslandRims(Renderer& r, const Assets& a) {
  DrawListedSprites(r);
  if (r.Target == nullptr) return;
  DrawIslandRimsWith(r, a);
}

void BeginLockedPhase(Renderer& r, Assets& a) {
  ClearDrawnMask(r);
  LockFrameSurface(r, a.FrameSurface);
  DrawIslandRims(r, a);
}

void DrawAimingMark(Renderer& r, const Assets& a, int32_t mouseX, int32_t mouseY) {
  DrawBlast(r, a, TPoint2f{static_cast<float>(mouseX + r.CameraLeft), static_cast<float>(mouseY)}, 0, kBlastAimingMark);
}

void EndLockedPhase(Renderer& r, Assets& a, Surface& backBuffer) {
  UnlockFrameSurface(r, a.FrameSurface);
  // The frame is drawn afresh from the far layer up every frame: its pixels
  // can become the back buffer's rather than be copied there.
  if (!backBuffer.SwapPixels(a.FrameSurface)) backBuffer.Blit(0, 0, a.FrameSurface, false);
}

}  // namespace kelvarn
