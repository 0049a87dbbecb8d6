/*
 * Advances, removes and draws each foam record once a frame. Drag slows its drift, its x wraps
 * around the world, and Rise gathers its vertical motion. It is drawn as a blast frame at its
 * column's water line, offset by Rise.
 */
#include "render/foam_pass.h"

#include "base/numeric.h"
#include "render/sprite_renderer.h"
#include "world/world_math.h"
#include "world/wrap_tables.h"

namespace kelvarn {

void RunFoamPass(Renderer& r, const Assets& a, SlotPool<TFoam, 1, kFoamSlots>& foams, const Sea& sea, float frameFactor,
                 bool paused) {
  const double f = frameFactor;
  for (foams.Rewind(); foams.Next();) {
    TFoam& foam = foams.Current();
    // Removing the record once Frame passes FrameCount - 0.55 keeps Round(Frame) at FrameCount - 1
    // or below.
    if (foam.FrameCount - 0.55 < foam.Frame) {
      foams.Remove();
      continue;
    }
    if (!paused) {
      // Each unit of frameFactor takes 5% off the velocity.
      foam.VX = F32(foam.VX - foam.VX * f * 0.05);
      foam.VY = F32(foam.VY - foam.VY * f * 0.05);
      foam.X = WrapX(F32(foam.X + f * foam.VX));
      foam.Rise = F32(foam.Rise + f * foam.VY);
    }
    // Columns a little past the right edge still show the foam's left half.
    const int32_t c = WrapEdge3200[static_cast<int32_t>(Trunc(foam.X)) - r.CameraLeft];
    // Foam at screen column 803 or beyond is not drawn, but it still moves and animates.
    if (c < 803)
      DrawBlast(r, a, TPoint2f{foam.X, F32(521.0 - sea.ColumnWater[c] + foam.Rise)},
                static_cast<int32_t>(Round(foam.Frame)), foam.Kind);
    foam.Frame = F32(foam.Frame + f * foam.Rate);
  }
}

}  // namespace kelvarn
