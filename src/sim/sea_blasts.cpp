/*
 * Turns one sea blast at a world column into its effects. CreateSeaBlast wraps the column, builds
 * a SeaBlastSpot that reads the detail level and the sea at the matching screen column, and hands
 * the spot to the spray, wake, fire-bomb or surface-burst handler by kind. A surface burst takes
 * its SeaBlastShape row from ShapeOf and throws particles column by column only while the spot is
 * on screen. Pushes, fires, foam, waves and sounds follow whether or not it is visible.
 * SeaBlastSpot keeps references to the game and its sea, so it lives only for one call.
 */
#include "sim/sea_blasts.h"

#include <cstdlib>

#include "base/numeric.h"
#include "sim/create_blast.h"
#include "sim/create_surface_effects.h"
#include "sim/sound_play.h"
#include "world/difficulty_tables.h"
#include "world/wrap_tables.h"

namespace kelvarn {
namespace {

// Horizontal spread of a particle's velocity.
enum class Spread : uint8_t {
  Wide,      // 2r - 1
  Narrow,    // 0.5r - 0.25
  Medium,    // 0.8r - 0.4
  LeftLean,  // 0.5r - 0.4
};

// Sentinel speed: when a Throw's V equals this, Toss uses the strength passed to CreateSeaBlast
// instead.
constexpr float kByStrength = -1;  // a throw height given by the Strength argument

// Toss takes its horizontal speed from VX and its vertical speed as -V times a fresh random draw,
// so every particle starts upward or level.
struct Throw {
  Spread VX;
  float V;  // VY = -V r'
};

// What one kind of sea blast throws per column, and what it leaves behind.
struct SeaBlastShape {
  int32_t Span;      // particles over columns -Span..Span
  int32_t IceChips;  // per ice column; -1: DropsPerColumn + 1
  Throw Ice;
  bool HalfAlgae;  // Round(A / 2) algae drops instead of A
  Throw Algae;
  double WaterShare;  // water drops: Round(WaterShare x Mist) x (6 - A)
  Throw Water;
  Throw White;        // white sparks: Round(0.1 x Mist) x (6 - A)
  double FireShare;   // fire sparks of each colour: Round(FireShare x F)
  Throw Fire;
  Spread FireColour2;
  bool PushesSpan;   // the span's columns are pushed by 2 - |g|
  // Only kinds up to kSeaBlastFall lay foam, so the -1 of the two flak rows is never passed to
  // Foam.
  int32_t FoamSpan;  // G: foam over -G..G; -1 none
  // The burst starts two waves at the blast, one at -WaveSpeed and one at +WaveSpeed, both
  // WaveHeight high.
  float WaveSpeed, WaveHeight;
};

// Kinds 0..5, 11 and 12.
SeaBlastShape ShapeOf(uint8_t kind) {
  constexpr Spread W = Spread::Wide, N = Spread::Narrow, M = Spread::Medium;
  // Colour 2 of the fire sparks is green through kFireSpark, so here green sparks lean left: 0.5r
  // - 0.4 runs from -0.4 to 0.1.
  constexpr SeaBlastShape kShot = {1, 4, {N, 8}, true, {N, 5}, 0.05, {N, 5}, {N, 8}, 0.5, {M, 8}, Spread::LeftLean,
                                   true, 2, 2, 2};
  switch (kind) {
    case kSeaBlastOrdnance:
      return {2, 11, {W, 12}, false, {W, 12}, 0.1, {W, 12}, {N, 12}, 0.8, {W, 14}, W, false, 4, 4, 4};
    case kSeaBlastShot: return kShot;
    case kSeaBlastHeavyShot: {
      SeaBlastShape s = kShot;
      s.Span = 2;
      s.FoamSpan = 3;
      s.WaveSpeed = s.WaveHeight = 3;
      return s;
    }
    case kSeaBlastWreck: return {2, 11, {W, 8}, false, {W, 8}, 0.1, {W, 8}, {N, 8}, 0.5, {W, 10}, W, false, 4, 2, 3};
    case kSeaBlastAircraft:
      return {8, 6, {W, 12}, false, {W, 12}, 0.1, {W, 12}, {N, 12}, 0.8, {W, 14}, W, false, 8, 5, 5};
    // Every throw speed comes from strength, and ice gets DropsPerColumn + 1 chips per column.
    case kSeaBlastFall:
      return {2, -1, {W, kByStrength}, false, {W, kByStrength}, 0.1, {W, kByStrength}, {N, kByStrength}, 0.5,
              {W, kByStrength}, W, false, 4, 2, 3};
    case kSeaBlastFlak: return {2, 4, {N, 8}, true, {N, 8}, 0.05, {N, 8}, {M, 8}, 0.5, {M, 8}, M, true, -1, 0, 0};
    // Light flak is the only burst kind without its own case above.
    default: return {1, 4, {N, 6}, true, {N, 6}, 0.05, {N, 6}, {N, 8}, 0.5, {M, 8}, M, true, -1, 0, 0};  // light flak
  }
}

// Indexed by the same colour 0..2 that FireGlow uses for ColumnFire, so colour 1 is blue and
// colour 2 green.
constexpr uint8_t kFireSpark[3] = {kBlastFireSparkRed, kBlastFireSparkBlue, kBlastFireSparkGreen};  // by fire colour

// The spot where a sea blast happens, seen from the screen.
class SeaBlastSpot {
 public:
  SeaBlastSpot(Game& g, int32_t x, float strength)
      : g_(g), sea_(g.sea), x_(x), strength_(strength), c_(WrapEdge3200[x - g.renderer.CameraLeft]) {
    // MistAmount and DropsPerColumn of this level set how many particles and foam flakes a blast
    // makes.
    const TDetailLevel& detail = DetailLevels[static_cast<size_t>(g.settings.GraphicLevel)];
    mist_ = detail.MistAmount;
    drops_ = detail.DropsPerColumn;
    visible_ = c_ <= 809;
    // The surface line is read only for an on-screen column; off screen onIce_ stays false.
    onIce_ = visible_ && sea_.SurfaceLine[c_].State == kSurfaceIce;
  }

  bool Visible() const { return visible_; }
  bool OnIce() const { return onIce_; }
  int32_t Mist() const { return mist_; }
  int32_t Drops() const { return drops_; }
  int32_t ScreenColumn(int32_t g) const { return c_ + g; }
  // Particles and pushes go to the world column, while every sea read uses the screen column c_ +
  // g.
  int32_t WorldColumn(int32_t g) const { return Wrap3200[x_ + g]; }
  int32_t Algae(int32_t g) const { return sea_.AlgaeDepth[ScreenColumn(g)].Height; }
  int32_t FireGlow(int32_t g, int32_t colour) const {
    return sea_.ColumnFire[ScreenColumn(g)][static_cast<size_t>(colour)].Height;
  }
  bool IceAt(int32_t g) const { return sea_.SurfaceLine[ScreenColumn(g)].State == kSurfaceIce; }
  // The row particles start from: on the ice, or on the water and its algae.
  int32_t WaterRow(int32_t g) const {
    // More water or thicker algae in the column gives a smaller row.
    return static_cast<int32_t>(Round(521.0 - sea_.ColumnWater[ScreenColumn(g)] - Algae(g))) + 2;
  }
  int32_t Row(int32_t g) const { return onIce_ ? sea_.SurfaceLine[ScreenColumn(g)].Y + 2 : WaterRow(g); }

  // One particle: a free blast thrown up from column g.
  void Toss(int32_t g, int32_t row, uint8_t blastKind, const Throw& t) {
    // Ice chips, algae and water drops draw their frame from 24 values, sparks from 28; chips and
    // algae keep rate 0, water drops get 0.1 to 0.3, sparks 0.8 to 1.6.
    const bool droplet = blastKind == kBlastIceChip || blastKind == kBlastAlgaeDrop || blastKind == kBlastWaterDrop;
    const int32_t frame = g_.rng.RandInt(droplet ? 24 : 28);
    const double r = g_.rng.Random(), r1 = g_.rng.Random();
    double vx = 0;
    switch (t.VX) {
      case Spread::Wide: vx = 2 * r - 1; break;
      case Spread::Narrow: vx = 0.5 * r - 0.25; break;
      case Spread::Medium: vx = 0.8 * r - 0.4; break;
      case Spread::LeftLean: vx = 0.5 * r - 0.4; break;
    }
    // Example: a Wide throw with V 12 and draws r = 0.75, r1 = 0.5 leaves with velocity (0.5, -6).
    const double v = t.V == kByStrength ? strength_ : t.V;
    float rate = 0;
    if (blastKind == kBlastWaterDrop)
      rate = F32(0.2 * g_.rng.Random() + 0.1);
    else if (!droplet)  // sparks
      rate = F32(0.8 * g_.rng.Random() + 0.8);
    CreateBlast(g_, TPoint2f{static_cast<float>(WorldColumn(g)), static_cast<float>(row)}, blastKind, frame,
                TPoint2f{F32(vx), F32(-v * r1)}, rate);
  }

  // A count of zero or less throws nothing; this is what the water and white counts give for algae
  // deeper than 6.
  void ThrowMany(int32_t count, int32_t g, int32_t row, uint8_t blastKind, const Throw& t) {
    for (int32_t i = 0; i < count; ++i) Toss(g, row, blastKind, t);
  }

  // Foam over columns -G..G, all starting at the blast's own x, the middle lowest.
  void Foam(int32_t foamSpan, int32_t perColumn) {
    for (int32_t g = -foamSpan; g <= foamSpan; ++g) {
      // Example: span 2 gives rise 2.5 at the middle and 1.5 at g = ±2. The x speed r + 0.5g - 0.5
      // runs -1.5..-0.5 at g = -2 and 0.5..1.5 at g = 2, so the flakes spread outward from x_.
      const float rise = F32((foamSpan + 1 - std::abs(g)) * 0.5 + 1);
      for (int32_t i = 0; i < perColumn; ++i) {
        const int32_t frame = g_.rng.RandInt(15);
        const double r = g_.rng.Random(), r1 = g_.rng.Random(), r2 = g_.rng.Random();
        const TPoint2f vel{F32(r + 0.5 * g - 0.5), F32(0.25 * r1)};
        CreateFoam(g_, TPoint2f{static_cast<float>(x_), rise}, kBlastFoam, frame, vel, F32(0.28 * r2 + 0.28));
      }
    }
  }

  // Push adds through AddSeaPush, while SetPush overwrites the column's SeaPush byte.
  void Push(int32_t g, int32_t amount) { AddSeaPush(sea_, WorldColumn(g), amount); }
  void SetPush(int32_t g, int32_t amount) {
    sea_.SeaPush[static_cast<size_t>(WorldColumn(g))] = static_cast<uint8_t>(amount);
  }

 private:
  Game& g_;
  Sea& sea_;
  int32_t x_;
  float strength_;
  int32_t c_;  // screen column, -10..3189; on screen when 809 or less
  int32_t mist_ = 0, drops_ = 0;
  bool visible_ = false, onIce_ = false;
};

void ThrowParticles(SeaBlastSpot& spot, const SeaBlastShape& s) {
  // Example: Mist 20 and WaterShare 0.1 give 2 per algae-free level. A column with algae 2 then
  // throws 2 algae drops (1 when halved), 8 water drops and 8 white sparks.
  const int32_t waterPerAlgaeFree = static_cast<int32_t>(Round(s.WaterShare * spot.Mist()));
  const int32_t whitePerAlgaeFree = static_cast<int32_t>(Round(0.1 * spot.Mist()));
  if (spot.OnIce()) {
    // Ice throws only chips, and only from columns that are themselves ice; then it returns before
    // any water particle.
    const int32_t chips = s.IceChips < 0 ? spot.Drops() + 1 : s.IceChips;
    for (int32_t g = -s.Span; g <= s.Span; ++g)
      if (spot.IceAt(g)) spot.ThrowMany(chips, g, spot.Row(g), kBlastIceChip, s.Ice);
    // Over ice the pushes overwrite: span 1 sets 1, 2, 1, and flak's span 2 sets 0 at its ends.
    if (s.PushesSpan)
      for (int32_t g = -s.Span; g <= s.Span; ++g) spot.SetPush(g, 2 - std::abs(g));
    return;
  }
  for (int32_t g = -s.Span; g <= s.Span; ++g) {
    const int32_t a = spot.Algae(g), row = spot.Row(g);
    spot.ThrowMany(s.HalfAlgae ? static_cast<int32_t>(Round(a / 2.0)) : a, g, row, kBlastAlgaeDrop, s.Algae);
    spot.ThrowMany(waterPerAlgaeFree * (6 - a), g, row, kBlastWaterDrop, s.Water);
    spot.ThrowMany(whitePerAlgaeFree * (6 - a), g, row, kBlastWhiteSpark, s.White);
    for (int32_t colour = 0; colour < 3; ++colour) {
      const int32_t sparks = static_cast<int32_t>(Round(s.FireShare * spot.FireGlow(g, colour)));
      // Only colour 2 takes the row's second spread; all three colours share the Fire speed.
      const Throw t{colour == 2 ? s.FireColour2 : s.Fire.VX, s.Fire.V};
      spot.ThrowMany(sparks, g, row, kFireSpark[colour], t);
    }
    // Over water the same 2 - |g| amounts are added instead of set.
    if (s.PushesSpan) spot.Push(g, 2 - std::abs(g));
  }
}

// "SeaBlast1" or "SeaBlast2", one chosen at random.
void PlaySplash(Game& g, int32_t volume1, int32_t volume2, float x) {
  // One draw picks the sample; volume1 goes with the first and volume2 with the second.
  if (g.rng.RandInt(2) == 1)
    SoundPlay(g, volume1, "SeaBlast1", x);
  else
    SoundPlay(g, volume2, "SeaBlast2", x);
}

void PlaySeaBlastSound(Game& g, uint8_t kind, float x) {
  switch (kind) {
    case kSeaBlastOrdnance: PlaySplash(g, -800, -200, x); break;
    case kSeaBlastShot: case kSeaBlastFlak: case kSeaBlastLightFlak: SoundPlay(g, -1500, "HitWater", x); break;
    case kSeaBlastHeavyShot: PlaySplash(g, -1600, -600, x); break;
    case kSeaBlastWreck:
      PlaySplash(g, -1500, -800, x);
      // Wreck and aircraft add a Fire sound over the splash.
      SoundPlay(g, -1200, "Fire", x);
      break;
    case kSeaBlastAircraft:
      PlaySplash(g, -800, -100, x);
      SoundPlay(g, -800, "Fire", x);
      break;
    case kSeaBlastFall: SoundPlay(g, -1000, "SplashUnit", x); break;
    default: break;
  }
}

// Kinds 0..5, 11 and 12.
void BurstOnTheSurface(Game& g, SeaBlastSpot& spot, int32_t x, uint8_t kind) {
  const SeaBlastShape s = ShapeOf(kind);
  // Only the particles need the screen; everything below happens anywhere in the world.
  if (spot.Visible()) ThrowParticles(spot, s);

  if (kind == kSeaBlastOrdnance || kind == kSeaBlastWreck) {
    const int32_t reach = kind == kSeaBlastOrdnance ? 5 : 2;
    // Example: ordnance pushes 6 at the middle down to 1 at ±5; a wreck pushes 6, 5, 4 out to ±2.
    for (int32_t m = -reach; m <= reach; ++m) spot.Push(m, 6 - std::abs(m));
  } else if (kind == kSeaBlastAircraft) {
    // 41 columns, from Round(20) = 20 at the middle to Round(1) = 1 at ±20.
    for (int32_t j = -20; j <= 20; ++j) spot.Push(j, static_cast<int32_t>(Round(20 - 0.95 * std::abs(j))));
  }

  const float fx = static_cast<float>(x);
  // A wreck lights 17 fires and an aircraft 81, all at fx; the two shaped arguments grow outward
  // from the middle and the last is random between 5 and 10.
  if (kind == kSeaBlastWreck) {  // a carpet of burning fuel
    for (int32_t k = -8; k <= 8; ++k)
      CreateFire(g, 0, fx, F32(k / 5.0), F32((std::abs(k) + 5) / 6.0), F32(5 * g.rng.Random() + 5));
  } else if (kind == kSeaBlastAircraft) {
    for (int32_t i = -40; i <= 40; ++i)
      CreateFire(g, 0, fx, F32(i / 8.0), F32((std::abs(i) + 15) / 25.0), F32(5 * g.rng.Random() + 5));
  }

  if (kind <= kSeaBlastFall) {
    const double foamShare = kind == kSeaBlastAircraft ? 2 : 1;
    // Flakes per column are Round(0.1 x Mist x share) + 1: Mist 20 gives 3, or 5 for an aircraft.
    spot.Foam(s.FoamSpan, static_cast<int32_t>(Round(spot.Mist() * 0.1 * foamShare)) + 1);
    CreateWawe(g, 1, 0, fx, -s.WaveSpeed, s.WaveHeight);
    CreateWawe(g, 1, 0, fx, s.WaveSpeed, s.WaveHeight);
  }
  PlaySeaBlastSound(g, kind, fx);
}

// Kind 6: a little foam beside the blast, unless algae or ice lie there.
void SmallSpray(Game& g, const SeaBlastSpot& spot, int32_t x) {
  if (!spot.Visible()) return;
  const int32_t u = g.rng.RandInt(10);
  // This reads the screen column, which is why Visible is checked first; algae or ice there stops
  // the foam.
  if (g.sea.SurfaceLine[spot.ScreenColumn(u - 5)].State != kSurfaceWater) return;
  const int32_t frame = g.rng.RandInt(15);
  const double r = g.rng.Random(), r1 = g.rng.Random(), r2 = g.rng.Random();
  // The world x uses the same offset u - 5 as the surface check.
  CreateFoam(g, TPoint2f{static_cast<float>(Wrap3200[x + u - 5]), 2}, kBlastFoam, frame,
             TPoint2f{F32(r - 0.5), F32(0.5 * r1)}, F32(0.2 * r2 + 0.15));
}

// Kind 7: what a body drags up leaping out; always thrown as over open water.
void WakeSplash(SeaBlastSpot& spot) {
  if (spot.Visible()) {
    const Throw wide{Spread::Wide, kByStrength};
    // Example: Mist 20 and algae 1 throw 1 algae drop and 10 water drops at each of the three
    // columns, plus Round(0.5 x glow) sparks per fire colour.
    const int32_t waterPerAlgaeFree = static_cast<int32_t>(Round(0.1 * spot.Mist()));
    for (int32_t g = -1; g <= 1; ++g) {
      const int32_t a = spot.Algae(g), row = spot.WaterRow(g);
      spot.ThrowMany(a, g, row, kBlastAlgaeDrop, wide);
      spot.ThrowMany(waterPerAlgaeFree * (6 - a), g, row, kBlastWaterDrop, wide);
      for (int32_t colour = 0; colour < 3; ++colour)
        spot.ThrowMany(static_cast<int32_t>(Round(0.5 * spot.FireGlow(g, colour))), g, row, kFireSpark[colour], wide);
    }
  }
  // The foam is laid even off screen.
  spot.Foam(3, static_cast<int32_t>(Round(spot.Mist() * 0.1)) + 1);
}

// Kinds 8..10: the sparks of a fire bomb bursting on the water.
void FireBombSparks(Game& g, SeaBlastSpot& spot, int32_t x, uint8_t kind) {
  // Ordered to follow the kinds FireRed, FireGreen, FireBlue, unlike kFireSpark's colour order.
  static constexpr uint8_t kSparkOfKind[3] = {kBlastFireSparkRed, kBlastFireSparkGreen, kBlastFireSparkBlue};
  if (spot.Visible()) {
    const Throw wide{Spread::Wide, kByStrength};
    const uint8_t spark = kSparkOfKind[kind - kSeaBlastFireRed];
    // 15 columns of DropsPerColumn sparks each, thrown at the strength's speed.
    for (int32_t gg = -7; gg <= 7; ++gg) spot.ThrowMany(spot.Drops(), gg, spot.WaterRow(gg), spark, wide);
  }
  SoundPlay(g, -1000, "Fire", static_cast<float>(x));
}

}  // namespace

void CreateSeaBlast(Game& g, int32_t x, uint8_t kind, float strength) {
  // Kinds at or past kSeaBlastKinds are dropped before any table is read.
  if (kind >= kSeaBlastKinds) return;
  x = Wrap3200[x];  // callers round a world x, which may give 3200
  // One spot is built for each call and shared by whichever handler runs.
  SeaBlastSpot spot(g, x, strength);
  switch (kind) {
    case kSeaBlastSpray: SmallSpray(g, spot, x); break;
    case kSeaBlastWake: WakeSplash(spot); break;
    case kSeaBlastFireRed: case kSeaBlastFireGreen: case kSeaBlastFireBlue: FireBombSparks(g, spot, x, kind); break;
    default: BurstOnTheSurface(g, spot, x, kind); break;
  }
}

}  // namespace kelvarn
