/*
 * Every time the player's HullTimer has gathered at least one time unit, waves are broken at both
 * ends of the battleship. The two ends lie kHullEnd columns either side of unit 0's rounded x. At
 * each end BreakWaves samples six random columns near the hull. Open water there may get foam. The
 * sea's push at that column may also throw up a water or algae drop at the surface height. The
 * timer is then cleared, so the work runs at most once per such frame.
 */
#include <algorithm>
#include <cmath>

#include "sim/player/sea_columns.h"
#include "sim/game_passes.h"
#include "sim/player/ship_motion.h"
#include "world/blasts.h"
#include "world/difficulty_tables.h"
#include "world/surface_effects.h"
#include "sim/create_blast.h"
#include "sim/create_surface_effects.h"

namespace kelvarn {

namespace {

constexpr int32_t kHullEnd = 38;  // from the battleship's centre to its bow and stern

// Foam and spray where the waves break on one end of the hull.
void BreakWaves(Game& g, int32_t end) {
  const int32_t e = ScreenColumn(end, g.renderer.CameraLeft);
  // An end whose screen column is 810 or more gets no spray or drops at all.
  if (e >= 810) return;
  const int32_t sprayLimit = DetailLevels[static_cast<size_t>(g.settings.GraphicLevel)].SprayLimit;
  for (int32_t i = 0; i < 6; ++i) {
    // A random offset round the hull end; the same offset moves both the screen column and the
    // world column.
    const int32_t o = g.rng.RandInt(16) - 8;
    const int32_t c = ModPos(end + o, kWorldWidth);
    const TSurfacePoint surface = SurfaceAt(g.sea, e + o, c);
    // Foam only starts on plain water, and on average once per SprayLimit tries, so higher detail
    // levels can thin it out.
    if (surface.State == kSurfaceWater && g.rng.OneIn(sprayLimit)) {
      const int32_t frame = g.rng.RandInt(20);
      const double r1 = g.rng.Random(), r2 = g.rng.Random(), r3 = g.rng.Random();
      CreateFoam(g, TPoint2f{static_cast<float>(c), 2}, kBlastFoam, frame, TPoint2f{F32(0.8 * r1 - 0.4), F32(0.5 * r2)},
                 F32(0.15 + 0.2 * r3));
    }
    // Waves running at the hull break higher the nearer they meet it.
    double push = WavePush(g.sea, c);
    // The weight depends on which side the push comes from: a positive push gets 4 at o = -8 and
    // 0.25 at o = 7, and a negative push is the mirror image.
    push *= push > 0 ? 4.0 / (o + 9) : 4.0 / (8 - o);
    // The push is capped at 6 and scaled by a random fraction; 0.5 or less throws no drop (NaN
    // fails too).
    const double q = std::min(std::fabs(push), 6.0) * g.rng.Random();
    if (!(q > 0.5)) continue;
    const TPoint2f at{static_cast<float>(c), static_cast<float>(kCalmLine - Round(ColumnHeight(g.sea, e + o, c)) -
                                                                FloatingLayer(g.sea, e + o))};
    if (surface.State == kSurfaceAlgae) {
      const int32_t frame = 10 + g.rng.RandInt(10);
      const double r = g.rng.Random();
      CreateBlast(g, at, kBlastAlgaeDrop, frame, TPoint2f{F32(1.5 * r - 0.75), F32(-0.4 * q)}, 0);
    } else {
      const int32_t frame = 5 + g.rng.RandInt(10);
      const double rate = 0.1 + 0.4 * g.rng.Random();
      const double r = g.rng.Random();
      CreateBlast(g, at, kBlastWaterDrop, frame, TPoint2f{F32(1.5 * r - 0.75), F32(-q)}, F32(rate));
    }
  }
}

}  // namespace

void RunWarshipWake(Game& g) {
  Player& pl = g.player;
  pl.HullTimer += g.frame.FrameFactor;
  if (pl.HullTimer < 1) return;
  const auto x = static_cast<int32_t>(Round(g.world.Units[0].X));
  BreakWaves(g, ModPos(x - kHullEnd, kWorldWidth));
  BreakWaves(g, ModPos(x + kHullEnd, kWorldWidth));
  // The timer is zeroed rather than reduced, so any time past 1 is dropped.
  pl.HullTimer = 0;
}

}  // namespace kelvarn
