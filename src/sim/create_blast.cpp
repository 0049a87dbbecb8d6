/*
 * Creates free blasts, blasts attached to a unit, and damage marks on the player's craft, playing
 * the sound a new blast makes. Both blast creators check the same pool limit of the graphic detail
 * level and take the frame count from the sprite. A refused blast takes no slot and makes no
 * sound. An attached blast keeps its offset as a distance and a bearing in the carrier's frame,
 * and a damage mark is likewise stored in the craft's own axes.
 */
#include "sim/create_blast.h"

#include <cmath>

#include "base/numeric.h"
#include "sim/sound_play.h"
#include "world/blasts.h"
#include "world/difficulty_tables.h"
#include "world/hit_tests.h"
#include "world/unit_kinds.h"
#include "world/world_math.h"

namespace kelvarn {

namespace {

bool BlastPoolFull(const Game& g) {
  // The one limit shared by free and attached blasts is MaxBlasts of the current graphic detail
  // row.
  return g.world.Blasts.Count() >= DetailLevels[static_cast<size_t>(g.settings.GraphicLevel)].MaxBlasts;
}

// Medium and big explosions grow louder with their size; the electric flash crackles.
void PlayBlastSound(Game& g, uint8_t kind, float x) {
  struct Sound {
    const char* Name;
    int32_t Volume;
  };
  static constexpr Sound kExplosions[] = {
      {"Blast1", -1000}, {"Blast1", -800}, {"Blast2", -700}, {"Blast3", -600}, {"Blast4", -500},
      {"Blast5", -400},  {"Blast5", -300}, {"Blast6", -200}, {"Blast7", -100}, {"Blast8", 0},
  };
  // The table row is the kind's offset from kBlastMediumExplosion, so the table needs one row for
  // every kind in this range. Later rows are louder, from -1000 up to 0.
  if (kind >= kBlastMediumExplosion && kind < kBlastBigExplosion + kExplosionSizes) {
    const Sound& s = kExplosions[kind - kBlastMediumExplosion];
    SoundPlay(g, s.Volume, s.Name, x);
  } else if (kind == kBlastElectric) {
    SoundPlay(g, -1500, "Electro2", x);
  }
}

// Shield flashes, with now and then a ring of the hull behind them, and hits.
void PlayAttachedBlastSound(Game& g, uint8_t sprite, float x) {
  auto shieldFlash = [&](int32_t shieldVolume, int32_t hullVolume) {
    SoundPlay(g, shieldVolume, "Shield1", x);
    // One draw of eight gives a 1 in 8 chance of each of the two hull rings and 6 in 8 of the
    // shield alone. The draw is made every time a shield flash sounds, so it always advances the
    // generator.
    const int32_t draw = g.rng.RandInt(8);
    if (draw == 0) SoundPlay(g, hullVolume, "HitUnit6", x);
    if (draw == 1) SoundPlay(g, hullVolume, "HitUnit7", x);
  };
  switch (sprite) {
    case 7:
      SoundPlay(g, -800, "Electro2", x);
      break;
    case 10:
      shieldFlash(-800, -1500);
      break;
    case 11:
      shieldFlash(-400, -1000);
      break;
    case 12:
      shieldFlash(0, -500);
      break;
    case 13:
    case 14: {
      static constexpr struct {
        const char* Name;
        int32_t Volume;
      } kHits[8] = {{"HitUnit1", -1000}, {"HitUnit2", -1000}, {"HitUnit3", -1000}, {"HitUnit4", -500},
                    {"HitUnit5", -500},  {"HitTo1", 1000},    {"HitTo2", 1000},    {"HitTo3", -800}};
      // Each of the eight hit sounds is equally likely.
      const auto& hit = kHits[g.rng.RandInt(8)];
      SoundPlay(g, hit.Volume, hit.Name, x);
      break;
    }
    case 15:
    case 16:
      SoundPlay(g, -800, "HitUnit6", x);
      break;
    case 17:
      SoundPlay(g, -800, "HitUnit7", x);
      break;
    default:
      break;
  }
}

}  // namespace

void CreateBlast(Game& g, TPoint2f pos, uint8_t kind, int32_t frame, TPoint2f vel, float rate) {
  if (BlastPoolFull(g)) return;
  TBlast& b = g.world.Blasts[g.world.Blasts.Add()];
  b.VX = vel.X;
  b.VY = vel.Y;
  b.Frame = static_cast<float>(frame);
  b.Rate = rate;
  b.Kind = kind;
  b.X = pos.X;
  b.Y = pos.Y;
  // Owner -1 marks a free blast; an attached blast stores its carrier's slot.
  b.Owner = -1;
  const TBlastC& sprite = g.assets.BlastSprites[kind];
  b.FrameCount = sprite.FrameCount;
  // Fall comes from the sprite's BlastRate; attached blasts set it to 0.
  b.Fall = sprite.BlastRate;
  PlayBlastSound(g, kind, pos.X);
}

void CreateBlastUnit(Game& g, TPoint2f offset, uint8_t sprite, int32_t unit, int32_t frame, TPoint2f vel, float rate,
                     bool sound) {
  World& w = g.world;
  if (BlastPoolFull(g)) return;
  // A unit that already carries a target marker is refused a second one. TargetMarked is set below
  // once the marker is added.
  if (sprite == kTargetMarkerSprite && HasTargetMarker(w, unit)) return;
  TBlast& b = w.Blasts[w.Blasts.Add()];
  const TUnit& carrier = w.Units[unit];
  b.VX = vel.X;
  b.VY = vel.Y;
  b.Frame = static_cast<float>(frame);
  b.Rate = rate;
  b.Sprite = sprite;
  b.Dist() = F32(std::hypot(static_cast<double>(offset.X), static_cast<double>(offset.Y)));
  // Subtracting the carrier's angle keeps the bearing in the carrier's frame rather than in world
  // axes.
  b.Bearing() = WrapAngle(VectorAngle(offset) - carrier.Angle);
  b.Owner = unit;
  if (sprite == kTargetMarkerSprite) w.TargetMarked[unit] = 1;
  // The sound is placed at the carrier's x, not at the offset point.
  if (sound) PlayAttachedBlastSound(g, sprite, carrier.X);
  b.FrameCount = g.assets.UnitSprites[sprite].FrameCount;
  b.Fall = 0;
}

void CreateDamage(Game& g, TPoint2f p) {
  World& w = g.world;
  // DamageCount is increased before indexing, so marks fill slots 1 to kMaxDamageMarks and slot 0
  // is never written.
  if (w.DamageCount >= kMaxDamageMarks) return;
  const TPoint2f corners[4] = {{p.X - 4, p.Y - 4}, {p.X - 4, p.Y + 4}, {p.X + 4, p.Y - 4}, {p.X + 4, p.Y + 4}};
  // If any corner misses the unit, no mark is made and the count is unchanged.
  for (const TPoint2f& c : corners)
    if (!PointHitsUnit(w, g.assets, GameTypeOf(g.settings.GameMode), c, 0)) return;
  TDamageMark& m = w.DamageMarks[++w.DamageCount];
  const TUnit& craft = w.Units[0];
  // The offset from the craft, with dx wrapped across the world seam, is rotated by minus the
  // craft's angle into the craft's own axes.
  const double dx = WrapDeltaX(p.X - craft.X), dy = static_cast<double>(p.Y) - craft.Y;
  const double a = -static_cast<double>(craft.Angle);
  m.X = F32(dx * std::cos(a) - dy * std::sin(a));
  m.Y = F32(dx * std::sin(a) + dy * std::cos(a));
  m.Variant = static_cast<uint8_t>(g.rng.RandInt(25));
  // A random angle in about -pi to pi.
  m.Angle = F32(6.2831 * g.rng.Random() - 3.1415);
}

}  // namespace kelvarn
