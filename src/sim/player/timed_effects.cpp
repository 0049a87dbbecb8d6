/*
 * Runs the player's timed effects. StartTimedEffect arms one slot, and TimedEffectsPass visits
 * every active slot each frame: RunEffect acts on the slot, advances its clock, ends it once the
 * clock passes its Duration, and the pass then draws its icon. Elapsed grows by 0.04 per unit of
 * frame factor, which is 1 per second at 50 frames a second with factor 0.5. Actions read Elapsed
 * before it is advanced, so Elapsed 0 marks an effect's first frame. Slow motion scales
 * g.frame.FrameFactor in place, so every later reader of it in the frame, including later slots,
 * runs slower.
 */
#include "sim/player/timed_effects.h"

#include <cmath>

#include "audio/music.h"
#include "render/hud_icons.h"
#include "sim/game_passes.h"
#include "sim/player/sea_columns.h"
#include "sim/sound_play.h"
#include "world/blasts.h"
#include "world/hit_tests.h"
#include "sim/sea_blasts.h"
#include "world/surface_effects.h"
#include "world/units.h"
#include "sim/create_blast.h"
#include "sim/create_unit.h"
#include "sim/create_surface_effects.h"

namespace kelvarn {

namespace {

constexpr uint8_t kEngineSparks = 7;  // the electric sparks of a unit sprite sheet
constexpr uint8_t kFriendlyFighter = 22, kFriendlyHelicopter = 2;
constexpr uint8_t kSeaMissile = 149;
// Targets at or beyond this distance from the discharge point are not struck.
constexpr float kDischargeReach = 450;
// Frame factor that must accumulate between two bolts.
constexpr float kDischargePause = 5;  // time units between discharges
constexpr float kEasing = 2;          // seconds slow motion takes to set in and to wear off
// Left edge of the effect icon on the panel; the flak battery's panel uses the second value.
constexpr int32_t kEffectIconX = 343, kBatteryEffectIconX = 227;

struct EffectIcon {
  int32_t Column, Row;  // of "SBonus"
};
// One icon per effect, indexed by effect number, so the entries must follow the order of the
// effect indices.
constexpr EffectIcon kEffectIcons[kTimedEffectCount] = {{4, 8}, {3, 8}, {1, 8}, {3, 7}, {1, 9}, {2, 9},
                                                        {4, 7}, {5, 7}, {2, 7}, {1, 7}, {2, 8}, {5, 8}};

// Has no bounds check; callers pass indices below kTimedEffectCount.
TTimedEffect& Effect(Game& g, int32_t index) { return g.player.TimedEffects[static_cast<size_t>(index)]; }

void Advance(Game& g, TTimedEffect& e) { e.Elapsed = F32(e.Elapsed + 0.04 * g.frame.FrameFactor); }

// Sparks appear on the first frame and after that through a OneIn(40) draw, never while paused, at
// a random offset of -50..50 across and -24..-8 in height.
void SparkOnEngines(Game& g, const TTimedEffect& e) {
  if (g.frame.Paused || !(e.Elapsed == 0 || g.rng.OneIn(40))) return;
  const double r1 = g.rng.Random(), r2 = g.rng.Random();
  const int32_t frame = g.rng.RandInt(5);
  const double r3 = g.rng.Random(), r4 = g.rng.Random(), r5 = g.rng.Random();
  CreateBlastUnit(g, TPoint2f{F32(100 * r1 - 50), F32(-16 * r2 - 8)}, kEngineSparks, 0, frame,
                  TPoint2f{F32(4 * r3 - 2), F32(2 * r4 - 1)}, F32(0.8 + 0.4 * r5), true);
}

// Electric foam appears within 300 columns either side of the craft, wrapped into the world, on
// the first frame and after that through a OneIn(15) draw; its second coordinate is 0.4 of the
// electric sprite's size.
void CrackleRoundCraft(Game& g, const TTimedEffect& e) {
  if (g.frame.Paused || !(e.Elapsed == 0 || g.rng.OneIn(15))) return;
  const double r1 = g.rng.Random();
  const int32_t frame = g.rng.RandInt(5);
  const double r2 = g.rng.Random(), r3 = g.rng.Random();
  const float rise = F32(0.4 * g.assets.BlastSprites[kBlastElectric].Size);
  CreateFoam(g, TPoint2f{WrapIntoWorld(g.world.Units[0].X + 600 * r1 - 300), rise}, kBlastElectric, frame,
             TPoint2f{F32(4 * r2 - 2), 0}, F32(0.8 + 0.4 * r3));
}

// Eases the world into half speed over the first two seconds and out of it over the last two.
void SlowTheWorld(Game& g, const TTimedEffect& e) {
  double f = 0.5;
  // While easing in, f is 1 - Elapsed / 4: 1 at the start, 0.75 after one second and 0.5 after
  // two. Easing out mirrors this on the time left. When Duration is under four seconds, the
  // easing-out line overrides the easing-in one.
  if (e.Elapsed < kEasing) f = (2 - 0.5 * e.Elapsed) / 2;
  if (e.Duration - e.Elapsed < kEasing) f = (2 - 0.5 * (e.Duration - e.Elapsed)) / 2;
  // Scales this frame's factor in place; the effect's own clock was already advanced with the
  // unscaled value.
  g.frame.FrameFactor = F32(g.frame.FrameFactor * f);
}

void CallFriends(Game& g, const TTimedEffect& e, uint8_t kind) {
  if (g.frame.Paused || e.Elapsed != 0) return;
  const int32_t left = g.renderer.CameraLeft;
  for (int32_t i = 0; i < 4; ++i) {
    // Four friends enter 100 columns left of the camera's left edge or 900 right of it, at heights
    // 50..400.
    const float x = WrapIntoWorld(g.rng.RandInt(2) == 0 ? left - 100.0 : left + 900.0);
    const float y = F32(50 + 350 * g.rng.Random());
    CreateUnit(g, TPoint2f{x, y}, TPoint2f{0, 0}, -1.57f, kind, kCodeFriendNoTarget);
  }
}

void StrikeFromSky(Game& g, TTimedEffect& e) {
  // Charges start at 4, and a strike fires once Elapsed passes 5 - Charges, so strikes come after
  // 1, 2, 3 and 4 seconds. A charge is spent even when no aircraft target exists.
  if (e.Charges <= 0 || !(e.Elapsed > 5 - e.Charges)) return;
  e.Charges -= 1;
  const int32_t target = FindNearestTarget(g.world, GameTypeOf(g.settings.GameMode), 0, kTargetAircraft);
  if (target < 0) return;
  TUnit& t = g.world.Units[target];
  t.Health = -100;
  const float x = t.X;
  // Lays a trail of small missile blasts every 2 rows from the top down to the target: a target at
  // Y 300 gives 150 blasts.
  for (int64_t i = 1, n = Round(0.5 * t.Y); i <= n; ++i) {
    const double r1 = g.rng.Random(), r2 = g.rng.Random();
    const int32_t frame = g.rng.RandInt(10);
    const double r3 = g.rng.Random();
    CreateBlast(g, TPoint2f{x, static_cast<float>(2 * i)}, kBlastMissileTrailSmall, frame,
                TPoint2f{F32(0.5 * r1 - 0.25), F32(0.5 * r2 - 0.25)}, F32(0.8 + 0.8 * r3));
  }
  SoundPlay(g, 0, "Plazma3", x);
}

// Where the craft's discharges leave it.
TPoint2f DischargePoint(const Game& g) {
  const TUnit& craft = g.world.Units[0];
  TPoint2f off{0, 0};
  // For the ships the offset rotates with the hull's tilt; the battleship's offset is fixed.
  switch (GameTypeOf(g.settings.GameMode)) {
    case GameType::Battleship: off = TPoint2f{5, 0}; break;
    case GameType::Cruiser: off = RotatePoint(35, -24, craft.Angle); break;
    case GameType::Gunboat: off = RotatePoint(-25, -24, craft.Angle); break;
    default: break;  // the battery has no place of its own
  }
  return TPoint2f{WrapIntoWorld(static_cast<double>(craft.X) + off.X), F32(static_cast<double>(craft.Y) + off.Y)};
}

void Discharge(Game& g, TTimedEffect& e) {
  if (g.frame.Paused) return;
  // SubClock gathers frame factor and resets to 0 once it reaches 5, dropping any excess. The
  // pause is spent even when no target is found or none is in reach.
  e.SubClock += g.frame.FrameFactor;
  if (e.SubClock < kDischargePause) return;
  e.SubClock = 0;
  const int32_t target = FindNearestTarget(g.world, GameTypeOf(g.settings.GameMode), 0, kTargetOrdnance);
  if (target < 0) return;
  TUnit& t = g.world.Units[target];
  const TPoint2f from = DischargePoint(g);
  // The bolt meets the target where it is about to be.
  const double step = static_cast<double>(g.frame.FrameFactor) * g.play.SpeedFactor;
  // With step 1, a target at X 100 moving at VX 3 is met at 103; dx is wrapped across the world
  // edge.
  const double dx = WrapDeltaX(F32(t.X + step * t.VX - from.X)), dy = t.Y + step * t.VY - from.Y;
  const double d = std::sqrt(dx * dx + dy * dy);
  if (!(d < kDischargeReach)) return;
  t.Health = -50;
  // Lays one beam blast per unit of distance, so a 300-unit bolt lays 300. A distance under 0.5
  // rounds to no blasts, so the division by d is never reached at zero.
  for (int64_t i = 0, n = Round(d); i < n; ++i) {
    const TPoint2f at{WrapIntoWorld(from.X + dx * i / d), F32(from.Y + dy * i / d)};
    CreateBlast(g, at, kBlastBeam, 0, TPoint2f{0, 0}, F32(2.5 + 2.5 * g.rng.Random()));
  }
  SoundPlay(g, -1200, "Plazma5", from.X);
}

void LaunchFromSea(Game& g, TTimedEffect& e) {
  // Charges start at 8, and a missile launches once Elapsed passes 9 - Charges, so one goes up
  // each second from 1 to 8. A charge is spent even when there is no target.
  if (e.Charges <= 0 || !(e.Elapsed > 9 - e.Charges)) return;
  e.Charges -= 1;
  const int32_t target = FindNearestTarget(g.world, GameTypeOf(g.settings.GameMode), 0, kTargetAircraft);
  if (target < 0) return;
  // The launch spot is on screen, 50 to 750 right of the camera's edge, 10 rows above that
  // column's water line.
  const float x = WrapIntoWorld(g.renderer.CameraLeft + 50 + 700 * g.rng.Random());
  const int32_t c = WorldColumn(x);
  const float y = F32(kCalmLine - static_cast<double>(g.sea.WaterLevel[static_cast<size_t>(c)]) - 10);
  const TUnit& t = g.world.Units[target];
  const float aim = VectorAngle(TPoint2f{WrapDeltaX(t.X - x), t.Y - y});
  CreateUnit(g, TPoint2f{x, y}, PolarVector(4, aim), aim, kSeaMissile, target);
  CreateSeaBlast(g, c, kSeaBlastWake, 5);
  CreateBlastUnit(g, TPoint2f{0, 0}, kTargetMarkerSprite, target, 0, TPoint2f{0, 0}, 0.5f, false);
}

void EndIfOver(Game& g, int32_t index, TTimedEffect& e) {
  // Ends the effect only once Elapsed exceeds Duration; slow motion then restores the music
  // volume.
  if (!(e.Elapsed > e.Duration)) return;
  e.Active = 0;
  if (index == kEffectSlowMotion) RestoreMusicVolume(g.audio, g.settings.MusicVolume);
}

void RunEffect(Game& g, int32_t index, TTimedEffect& e) {
  // The action switch runs before Advance, so actions see Elapsed 0 on an effect's first frame,
  // while slow motion and discharges act after the advance. Jammed engines zero the thrust on
  // every frame the effect lasts.
  switch (index) {
    case kEffectEnginesJammed:
      SparkOnEngines(g, e);
      g.world.Units[0].Thrust = 0;
      break;
    case kEffectElectricField: CrackleRoundCraft(g, e); break;
    case kEffectFriendlyFighters: CallFriends(g, e, kFriendlyFighter); break;
    case kEffectFriendlyHelicopters: CallFriends(g, e, kFriendlyHelicopter); break;
    case kEffectSkyStrikes: StrikeFromSky(g, e); break;
    case kEffectSeaMissiles: LaunchFromSea(g, e); break;
    default: break;  // the others mark a state other steps read
  }
  switch (index) {
    case kEffectSlowMotion:
      Advance(g, e);
      SlowTheWorld(g, e);
      break;
    case kEffectDischarges:
      Advance(g, e);
      Discharge(g, e);
      break;
    default: Advance(g, e); break;
  }
  EndIfOver(g, index, e);
}

}  // namespace

void StartTimedEffect(Game& g, int32_t index, bool lowerMusic) {
  // Indices outside the table are ignored.
  if (index < 0 || index >= kTimedEffectCount) return;
  TTimedEffect& e = Effect(g, index);
  // For example, at Elapsed 7 with Duration 10, Elapsed becomes 2, leaving 8 seconds instead of 3.
  // The music is not lowered again.
  if (index == kEffectSlowMotion && e.Active) {
    if (e.Elapsed > kEasing) e.Elapsed = kEasing;  // prolonged without easing in again
    return;
  }
  if (index == kEffectSlowMotion && lowerMusic && g.settings.MusicOn) LowerMusicVolume(g.audio, g.settings.MusicVolume);
  // Restarting any other effect, or starting slow motion fresh, resets its clock to 0 and refills
  // its charges; Duration is left unchanged.
  e.Active = 1;
  e.Elapsed = 0;
  if (index == kEffectSkyStrikes) e.Charges = 4;
  if (index == kEffectSeaMissiles) e.Charges = 8;
}

void TimedEffectsPass(Game& g) {
  // The flak battery's panel has the effect's box right of its equipment bay.
  const int32_t iconX = GameTypeOf(g.settings.GameMode) == GameType::FlakBattery ? kBatteryEffectIconX : kEffectIconX;
  for (int32_t i = 0; i < kTimedEffectCount; ++i) {
    TTimedEffect& e = Effect(g, i);
    if (!e.Active) continue;
    RunEffect(g, i, e);
    // All share one place: the highest running effect is the one seen.
    const EffectIcon& icon = kEffectIcons[i];
    // The icon is drawn after RunEffect, so an effect that ends this frame still shows its icon
    // once more.
    DrawIcon(g.assets.FrameSurface, g.assets, iconX, kIconTop, icon.Column, icon.Row);
  }
}

}  // namespace kelvarn
