/*
 * Applies the two-way effects between one hull point and the sea during a sub-step: forces from
 * ice, fire damage to the craft, entry splashes, foam, and waves pushed into the sea. Each
 * function reads the sea through the screen-column helpers, so off-screen columns count as calm
 * open water with no fire, algae or ice. They all draw from g.rng, so changing their order or
 * their number of draws alters every later random value in the frame. TouchIce is the only one
 * that writes the point's forces and OnIce; the others spawn blasts, waves and sounds, or lower
 * the craft's health.
 */
#include "sim/player/hull_sea_effects.h"

#include <algorithm>
#include <cmath>

#include "sim/player/sea_columns.h"
#include "sim/sound_play.h"
#include "world/blasts.h"
#include "world/difficulty_tables.h"
#include "world/surface_effects.h"
#include "sim/create_blast.h"
#include "sim/create_surface_effects.h"

namespace kelvarn {

namespace {

// Spray of the three fire colours, in the order of the column's fire layers.
constexpr uint8_t kFireSpray[3] = {kBlastFireSparkRed, kBlastFireSparkBlue, kBlastFireSparkGreen};

// Wraps the column so that offsets past either edge land inside the world; with columns 0..3199, c
// 3198 and offset 5 give 3.
float ColumnX(int32_t c, int32_t offset) { return static_cast<float>(ModPos(c + offset, kWorldWidth)); }

// Throws one chip per column over the eleven columns around the point, each at its surface row. n
// grows with the impact: e 4 gives n 10. n is capped at 24, so the frame base 24 - n never falls
// below zero before the random part is added. Harder contacts also throw chips upward faster
// through -r3 * e.
void ThrowIceChips(Game& g, const HullPointMotion& m, double e) {
  const auto n = static_cast<int32_t>(std::min<int64_t>(24, Round(2.5 * e)));
  for (int32_t o = -5; o <= 5; ++o) {
    const int32_t c = ModPos(m.C + o, kWorldWidth);
    const TSurfacePoint surface = SurfaceAt(g.sea, m.J + o, c);
    const int32_t frame = 24 - n + g.rng.RandInt(n);
    const double r1 = g.rng.Random(), r2 = g.rng.Random(), r3 = g.rng.Random();
    const TPoint2f vel{F32(4 * r1 + 0.5 * m.Vx * r2 - 2), F32(-r3 * e)};
    CreateBlast(g, TPoint2f{static_cast<float>(c), static_cast<float>(surface.Y)}, kBlastIceChip, frame, vel, 0);
  }
}

}  // namespace

// The point counts as on ice only when its surface is ice and it lies at or below that row, with y
// growing downward. Every floe whose half-width covers the point acts on it, so overlapping floes
// add their pushes. Floes are stored from position 1 to Count.
void TouchIce(Game& g, THullPoint& p, const HullPointMotion& m) {
  const TSurfacePoint surface = SurfaceAt(g.sea, m.J, m.C);
  const bool onIce = surface.State == kSurfaceIce && p.WorldY >= static_cast<float>(surface.Y);
  if (onIce) {
    World& w = g.world;
    for (int32_t pos = 1; pos <= w.IceFloes.Count(); ++pos) {
      TIceFloe& floe = w.IceFloes.At(pos);
      if (!(std::fabs(WrapDeltaX(floe.X - p.WorldX)) < floe.HalfWidth)) continue;
      p.ForceX -= m.Vx;
      // Opposes the point's sideways motion and pulls it back up by as far as it sits below the
      // ice row.
      p.ForceY = F32(p.ForceY - (static_cast<double>(p.WorldY) - surface.Y));
      // A small floe is shoved harder than a wide one.
      const double mass = 0.6 - 0.006 * floe.HalfWidth;
      // With HalfWidth 50, mass is 0.3: the floe keeps half its VX and gains 0.1 of the point's
      // Vx, and its VY becomes half the old value less 0.25 and less 0.2 of the point's Vy.
      floe.VX = F32((mass + 0.2) * m.Vx * 0.2 + 0.5 * floe.VX);
      floe.VY = F32(0.5 * floe.VY - 0.5 * mass - 0.1 - 0.2 * m.Vy);
    }
    const double e = 0.5 * std::fabs(m.Vx) + 2 * std::fabs(m.Vy);
    // Chips fly only on the first contact, while OnIce still holds the previous call's value; this
    // is why OnIce is written after this line. Vx 1 with Vy 0 gives e 0.5 and no chips.
    if (!p.OnIce && e > 0.5) ThrowIceChips(g, m, e);
  }
  p.OnIce = onIce ? 1 : 0;
}

// Damage scales with the flame heights of the three layers under the point, blue weighing four
// times red and twice green. Layers 10, 0 and 5 at frame factor 1 and speed 1 take 0.04 health.
// The crackle needs `sound`, some flame and a OneIn(80) draw.
void BurnHull(Game& g, const HullPointMotion& m, bool sound) {
  const int32_t f1 = FireLayer(g.sea, m.J, 0), f2 = FireLayer(g.sea, m.J, 1), f3 = FireLayer(g.sea, m.J, 2);
  TUnit& craft = g.world.Units[0];
  craft.Health = F32(craft.Health - static_cast<double>(g.frame.FrameFactor) * g.play.SpeedFactor *
                                        (0.002 * f1 + 0.008 * f2 + 0.004 * f3));
  if (sound && (f1 > 0 || f2 > 0 || f3 > 0) && g.rng.OneIn(80)) SoundPlay(g, -1000, "Fire", static_cast<float>(m.C));
}

// Droplet size shrinks as the entry gets faster: Vx 3 and Vy 5 give (20 - 8) / 35 ≈ 0.34, and any
// speed sum of 16.5 or more hits the 0.1 floor. Drops start at seventeen columns two apart,
// spanning 16 left to 16 right, on row 523 less the column's height.
void SplashOnEntry(Game& g, const HullPointMotion& m) {
  const double size = std::max(0.1, (20.0 - std::fabs(m.Vy) - std::fabs(m.Vx)) / 35);
  for (int32_t k = -8; k <= 8; ++k) {
    const int32_t c = ModPos(m.C + 2 * k, kWorldWidth), j = m.J + 2 * k;
    const TPoint2f at{static_cast<float>(c), static_cast<float>(523 - Round(ColumnHeight(g.sea, j, c)))};
    const double r1 = g.rng.Random(), r2 = g.rng.Random(), r3 = g.rng.Random();
    // Entries at Vy 3 or faster throw drops up to 10 upward; slower entries throw them up to three
    // times Vy.
    const TPoint2f vel{F32(4 * r1 - 2 + 0.5 * m.Vx * r2), F32(m.Vy >= 3 ? -10 * r3 : -3 * m.Vy * r3)};
    if (SurfaceAt(g.sea, j, c).State == kSurfaceAlgae)
      CreateBlast(g, at, kBlastAlgaeDrop, g.rng.RandInt(24), vel, 0);
    else
      CreateBlast(g, at, kBlastWaterDrop, g.rng.RandInt(10), vel, F32(2 * size));
    // Each fire layer with flame adds spray in its colour, at twice the water drop's size.
    for (int32_t layer = 0; layer < 3; ++layer)
      if (FireLayer(g.sea, m.J + k, layer) > 0)
        CreateBlast(g, at, kFireSpray[layer], g.rng.RandInt(28), vel, F32(4 * size));
  }
  if (g.rng.RandInt(2) == 0)
    SoundPlay(g, -1200, "Splash1", static_cast<float>(m.C));
  else
    SoundPlay(g, -800, "Splash2", static_cast<float>(m.C));
}

// Foam follows the point's speed. Above speed 1 either way, e is halved for every point except the
// two leading ones: K 4 and 5 when moving right, -4 and -5 when moving left. n is capped at 5, so
// the loop tries one to six spots, and the whole call is skipped unless the SprayLimit draw
// succeeds.
void ThrowFoam(Game& g, const HullPointMotion& m) {
  double e = 0.5 * std::fabs(m.Vx) + 1.5 * std::fabs(m.Vy);
  // Less foam along the length of a ship under way than at its bow.
  if ((m.Vx > 1 && m.K < 4) || (m.Vx < -1 && m.K >= -3)) e *= 0.5;
  const auto n = static_cast<int32_t>(std::min<int64_t>(5, Round(e)));
  if (!g.rng.OneIn(DetailLevelOf(g.settings.GraphicLevel).SprayLimit)) return;
  for (int32_t i = 0; i <= n; ++i) {
    const int32_t o = g.rng.RandInt(20) - 10;
    // Spots over ice or algae are skipped; only open water foams.
    if (SurfaceAt(g.sea, m.J + o, ModPos(m.C + o, kWorldWidth)).State != kSurfaceWater) continue;
    const int32_t frame = g.rng.RandInt(10);
    const double r1 = g.rng.Random(), r2 = g.rng.Random(), r3 = g.rng.Random(), r4 = g.rng.Random();
    CreateFoam(g, TPoint2f{ColumnX(m.C, o), 2}, kBlastFoam, frame,
               TPoint2f{F32(2 * r1 + 0.8 * r2 * m.Vx - 1), F32(0.5 * r3)}, F32(0.15 + 0.2 * r4 + 0.05 * n));
  }
}

// Thrown height grows toward the hull's ends, and k / 2.5 is a real division: Vy 1 gives 0.5 at
// the middle point and 1.5 at k 5, capped at 2.8. Points with K below 1 throw to the left (side
// -1), the rest to the right.
void RaiseBowWave(Game& g, const THullPoint& p, const HullPointMotion& m) {
  const int32_t k = std::abs(m.K);
  double h = std::min(2.8, 1.5 * m.Vy / (3 - k / 2.5));
  const int32_t side = m.K < 1 ? -1 : 1;
  double e = 1.5 * std::fabs(m.Vy) + 0.5 * std::fabs(m.Vx);
  // Little is thrown back against a fast ship's motion.
  if ((m.Vx > 5 && side < 0) || (m.Vx < -5 && side > 0)) {
    h *= 0.5;
    e /= 8;
  }
  // The wave spans 0.8 spacings each side: the cruiser's spacing of 14 gives reach 11 (23
  // columns), and the gunboat's 7 gives 6 (13 columns).
  const auto reach = static_cast<int32_t>(Round(0.8 * m.Spacing));
  for (int32_t i = -reach; i <= reach; ++i) {
    const double r1 = g.rng.Random(), r2 = g.rng.Random();
    CreateWaweUp(g, WrapX(F32(static_cast<double>(p.WorldX) + i)), F32((0.5 * r1 + 0.5) * e * side),
                 F32((0.5 * r2 + 0.5) * h));
  }
}

// Only the end points (|K| 4 or 5) of a ship moving sideways with e above 1 leave these waves.
// Eleven spots spread over twenty columns, centred 10 columns ahead in the heading, each get a
// wave through a OneIn(2) draw.
void RaiseTravellingWaves(Game& g, const THullPoint& p, const HullPointMotion& m) {
  const double e = (1.5 * std::fabs(m.Vy) + 0.5 * std::fabs(m.Vx)) * 1.2 * g.play.SpeedFactor;
  const int32_t k = std::abs(m.K);
  if (!(e > 1) || m.Vx == 0 || k <= 3) return;
  const int32_t heading = m.Vx > 0 ? 1 : -1;
  // The end the ship moves away from leaves lower waves.
  const double w = m.K * heading < 0 ? 0.8 : 1.0;
  for (int32_t c = -5; c <= 5; ++c) {
    if (!g.rng.OneIn(2)) continue;
    const double r1 = g.rng.Random(), r2 = g.rng.Random();
    // Dividing by 6 - k makes the outermost points' waves twice as high as the next ones in. With
    // Vx 4, Vy 0 and speed 1, e is 2.4; depth 5 and r2 1 then give min(1.5, 1.8) = 1.5 at the
    // leading k 5, and 1.2 at the trailing one.
    const double height = w * std::min(1.5, (0.5 * r2 + 0.5) * m.Depth * e * 0.15) / (6 - k);
    CreateWaweUp(g, WrapX(F32(static_cast<double>(p.WorldX) + 2 * c + 10 * heading)),
                 F32((0.5 * r1 + 0.5) * e * heading), F32(height));
  }
}

}  // namespace kelvarn
