#include "world/surface_effects.h"

#include <cmath>

#include "app/game.h"
#include "audio/sound_play.h"
#include "base/numeric.h"
#include "world/slot_list.h"
#include "world/unit_kinds.h"

namespace kelvarn {
namespace {

// Empties a list through its own deletion, as a walk from position 1 would.
template <typename DeleteFn>
void EmptyList(Game& g, int32_t& pos, const int32_t& count, DeleteFn deleteOne) {
  pos = 0;
  while (pos < count) {
    ++pos;
    deleteOne(g);
  }
}

}  // namespace

void CreateFoam(Game& g, TPoint2f pos, uint8_t kind, int32_t frame, TPoint2f vel, float rate) {
  World& w = g.world;
  if (w.FoamCount >= kFoamSlots) return;
  TFoam& f = w.Foams[ClaimSlot(w.Foams, w.FoamOrder, w.FoamCount, w.FreeFoamSlot, kFoamSlots)];
  f.X = pos.X;
  f.Rise = pos.Y;
  f.VX = vel.X;
  f.VY = vel.Y;
  f.Frame = static_cast<float>(frame);
  f.Rate = rate;
  f.Kind = kind;
  f.FrameCount = g.assets.BlastSprites[kind].FrameCount;
  if (kind == kBlastElectric) SoundPlay(g, -1500, "Electro2", f.X);
}

void CreateAlgae(Game& g, float thickness, float drift, float x, float amount) {
  World& w = g.world;
  if (w.AlgaeCount >= kAlgaeSlots || amount < 0.5f) return;
  TAlgae& a = w.AlgaePatches[ClaimSlot(w.AlgaePatches, w.AlgaeOrder, w.AlgaeCount, w.FreeAlgaeSlot, kAlgaeSlots)];
  a.Thickness = thickness;
  a.Drift = drift;
  a.X = x;
  a.Amount = amount;
}

void CreateIce(Game& g, int32_t x, float halfWidth, float mass) {
  World& w = g.world;
  if (w.IceCount >= kMaxIceFloes || mass < 0.5f) return;
  TIceFloe& f = w.IceFloes[ClaimSlot(w.IceFloes, w.IceOrder, w.IceCount, w.FreeIceSlot, kIceSlots)];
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
  if (w.WaveCount >= kWaveSlots || height < 0.1f || std::fabs(speed) < 0.1f) return;
  const int32_t c = ModPos(static_cast<int32_t>(Round(x)), 3200);  // a position rounding to 3200 is column 0
  float& water = g.sea.WaterLevel[static_cast<size_t>(c)];
  if (kind == 0 && !(water > 0)) return;
  TWave& wave = w.Waves[ClaimSlot(w.Waves, w.WaveOrder, w.WaveCount, w.FreeWaveSlot, kWaveSlots)];
  wave.Direction = speed > 0 ? 1 : -1;
  wave.Speed = std::fabs(speed);
  wave.X = x;
  wave.Ratio = F32(static_cast<double>(height) / std::fabs(speed));
  wave.Height = height;
  wave.Kind = kind;
  wave.Damped = damped;
  if (kind == 0) {  // the wave's water comes out of its column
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
  if (w.RisingCount >= kRisingSlots || height < 0.1f) return;
  TWaveUp& r = w.RisingWaves[ClaimSlot(w.RisingWaves, w.RisingOrder, w.RisingCount, w.FreeRisingSlot, kRisingSlots)];
  r.X = x;
  r.VX = vx;
  r.Height = height;
  r.VY = 0;
}

void CreateFire(Game& g, uint8_t colour, float x, float drift, float height, float fuel) {
  World& w = g.world;
  if (w.FireCount >= kFireSlots || height < 0.5f) return;
  TFire& f = w.Fires[ClaimSlot(w.Fires, w.FireOrder, w.FireCount, w.FreeFireSlot, kFireSlots)];
  f.Colour = colour;
  f.X = x;
  f.Drift = drift;
  f.Height = height;
  f.Fuel = fuel;
}

void DeleteFoam(Game& g) {
  World& w = g.world;
  ReleaseAtPos(w.Foams, w.FoamOrder, w.FoamCount, w.FreeFoamSlot, w.FoamPos);
}

void DeleteAlgae(Game& g) {
  World& w = g.world;
  ReleaseAtPos(w.AlgaePatches, w.AlgaeOrder, w.AlgaeCount, w.FreeAlgaeSlot, w.AlgaePos);
}

void DeleteIce(Game& g) {
  World& w = g.world;
  ReleaseAtPos(w.IceFloes, w.IceOrder, w.IceCount, w.FreeIceSlot, w.IcePos);
}

void DeleteWawe(Game& g) {
  World& w = g.world;
  ReleaseAtPos(w.Waves, w.WaveOrder, w.WaveCount, w.FreeWaveSlot, w.WavePos);
}

void DeleteWaweUp(Game& g) {
  World& w = g.world;
  ReleaseAtPos(w.RisingWaves, w.RisingOrder, w.RisingCount, w.FreeRisingSlot, w.RisingPos);
}

void DeleteFire(Game& g) {
  World& w = g.world;
  ReleaseAtPos(w.Fires, w.FireOrder, w.FireCount, w.FreeFireSlot, w.FirePos);
}

void DeleteAllSurfaceEffects(Game& g) {
  World& w = g.world;
  EmptyList(g, w.WavePos, w.WaveCount, DeleteWawe);
  EmptyList(g, w.RisingPos, w.RisingCount, DeleteWaweUp);
  EmptyList(g, w.FirePos, w.FireCount, DeleteFire);
  EmptyList(g, w.AlgaePos, w.AlgaeCount, DeleteAlgae);
  EmptyList(g, w.IcePos, w.IceCount, DeleteIce);
  EmptyList(g, w.FoamPos, w.FoamCount, DeleteFoam);
}

}  // namespace kelvarn
