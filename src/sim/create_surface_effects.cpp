/*
 * Creates the sea's surface effects, each in its own pool: foam, algae, ice floes, waves, rising
 * waves and fires. Each creator first refuses when its pool is full or the effect is too small,
 * and only then fills the new record. A plain wave also changes the sea, taking its water out of
 * the column under it.
 */
#include "sim/create_surface_effects.h"

#include <cmath>

#include "base/numeric.h"
#include "sim/sound_play.h"
#include "world/unit_kinds.h"
#include "world/world_math.h"

namespace kelvarn {

void CreateFoam(Game& g, TPoint2f pos, uint8_t kind, int32_t frame, TPoint2f vel, float rate) {
  World& w = g.world;
  if (w.Foams.Full()) return;
  TFoam& f = w.Foams[w.Foams.Add()];
  f.X = pos.X;
  f.Rise = pos.Y;
  f.VX = vel.X;
  f.VY = vel.Y;
  f.Frame = static_cast<float>(frame);
  f.Rate = rate;
  f.Kind = kind;
  f.FrameCount = g.assets.BlastSprites[kind].FrameCount;
  // Only electric foam makes a sound.
  if (kind == kBlastElectric) SoundPlay(g, -1500, "Electro2", f.X);
}

void CreateAlgae(Game& g, float thickness, float drift, float x, float amount) {
  World& w = g.world;
  if (w.AlgaePatches.Full() || amount < 0.5f) return;
  TAlgae& a = w.AlgaePatches[w.AlgaePatches.Add()];
  a.Thickness = thickness;
  a.Drift = drift;
  a.X = x;
  a.Amount = amount;
}

void CreateIce(Game& g, int32_t x, float halfWidth, float mass) {
  World& w = g.world;
  // Ice is capped by kMaxIceFloes rather than by the pool being full.
  if (w.IceFloes.Count() >= kMaxIceFloes || mass < 0.5f) return;
  TIceFloe& f = w.IceFloes[w.IceFloes.Add()];
  f.HalfWidth = halfWidth;
  f.Mass = mass;
  f.X = static_cast<float>(x);
  f.Height = 0;
  f.VX = 0;
  f.VY = 0;
  f.Profile.Fill(0);  // the sea fills it as the floe spreads; nothing of an older floe stays
}

void CreateWawe(Game& g, uint8_t kind, uint8_t damped, float x, float speed, float height) {
  World& w = g.world;
  // Waves lower than 0.1, or slower than 0.1 in either direction, are refused.
  if (w.Waves.Full() || height < 0.1f || std::fabs(speed) < 0.1f) return;
  // A negative position also wraps: x -1.2 rounds to -1 and becomes column 3199.
  const int32_t c = ModPos(static_cast<int32_t>(Round(x)), kWorldWidth);  // a position rounding to 3200 is column 0
  float& water = g.sea.WaterLevel[static_cast<size_t>(c)];
  // The negated test also refuses a NaN water level.
  if (kind == 0 && !(water > 0)) return;
  TWave& wave = w.Waves[w.Waves.Add()];
  wave.Direction = speed > 0 ? 1 : -1;
  wave.Speed = std::fabs(speed);
  wave.X = x;
  // Ratio is height per unit of speed: height 3 at speed -1.5 gives 2.
  wave.Ratio = F32(static_cast<double>(height) / std::fabs(speed));
  wave.Height = height;
  wave.Kind = kind;
  wave.Damped = damped;
  if (kind == 0) {  // the wave's water comes out of its column
    // When the column holds less than the wave's height, the wave takes all of it and is lowered
    // to match, so the level never drops below 0. With water 1 and height 3, the wave becomes 1
    // and the water 0.
    if (water - height >= 0) {
      water -= height;
    } else {
      wave.Height = water;
      water = 0;
    }
  }
}

void CreateWaweUp(Game& g, float x, float vx, float height) {
  World& w = g.world;
  if (w.RisingWaves.Full() || height < 0.1f) return;
  TWaveUp& r = w.RisingWaves[w.RisingWaves.Add()];
  r.X = x;
  r.VX = vx;
  r.Height = height;
  r.VY = 0;
}

void CreateFire(Game& g, uint8_t colour, float x, float drift, float height, float fuel) {
  World& w = g.world;
  if (w.Fires.Full() || height < 0.5f) return;
  TFire& f = w.Fires[w.Fires.Add()];
  f.Colour = colour;
  f.X = x;
  f.Drift = drift;
  f.Height = height;
  f.Fuel = fuel;
}

}  // namespace kelvarn
