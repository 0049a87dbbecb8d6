#include "render/free_blast_pass.h"

#include "base/numeric.h"
#include "render/sprite_renderer.h"
#include "world/unit_kinds.h"
#include "world/world_math.h"
#include "world/wrap_tables.h"

namespace kelvarn {

namespace {

// Sparks burn out in the air and never leave foam.
constexpr bool IsSpark(uint8_t kind) { return kind >= kBlastFireSparkRed && kind <= kBlastWhiteSpark; }

// A falling blast at or below the surface of its column: off screen the calm
// level without algae, on screen the water with its algae on top. Calls the
// splash handler where the water is open.
bool MeetsWater(const Renderer& r, const Sea& sea, const TBlast& b, const SplashHandler& splash) {
  const auto w = static_cast<int32_t>(Trunc(b.X));
  const int32_t c = Wrap3200[w - r.CameraLeft];
  double surface;
  bool algae = false;
  if (c >= kScreenWidth) {
    surface = 521.0 - sea.WaterLevel[static_cast<size_t>(w)];
  } else {
    const uint8_t depth = sea.AlgaeDepth[c].Height;
    surface = 521.0 - sea.ColumnWater[c] - depth;
    algae = depth > 1;
  }
  if (!(surface < b.Y)) return false;
  if (!algae && !IsSpark(b.Kind) && splash.Splash != nullptr) splash.Splash(splash.Context, b.X);
  return true;
}

}  // namespace

void RunFreeBlastPass(Renderer& r, const Assets& a, SlotPool<TBlast, 1, kBlastSlots>& blasts, const Sea& sea,
                      float frameFactor, SplashHandler splash) {
  const double f = frameFactor;
  for (blasts.Rewind(); blasts.Next();) {
    TBlast& b = blasts.Current();
    if (b.Owner != -1) continue;
    b.VX = F32(b.VX - b.VX * f * 0.02);
    b.VY = F32(b.VY - b.VY * f * 0.02 + f * b.Fall);
    b.X = WrapX(F32(b.X + f * b.VX));
    b.Y = F32(b.Y + f * b.VY);
    const bool landed = b.Fall > 0 && b.VY >= 0 && MeetsWater(r, sea, b, splash);
    if (landed || b.FrameCount - 0.55 < b.Frame) {
      blasts.Remove();  // a free blast carries no target marker
      continue;
    }
    if (b.Frame >= 0) DrawBlast(r, a, TPoint2f{b.X, b.Y}, static_cast<int32_t>(Round(b.Frame)), b.Kind);
    b.Frame = F32(b.Frame + f * b.Rate);
  }
}

}  // namespace kelvarn
