#pragma once
// The short-lived things on and just above the water: foam, algae patches,
// ice floes, waves, rising waves and burning fuel.
#include <cstdint>

#include "base/offset_array.h"

namespace kelvarn {

// A little animation riding the surface.
struct TFoam {
  float X = 0;     // world x
  float Rise = 0;  // offset from the water surface, positive downward
  float VX = 0, VY = 0;
  uint8_t Kind = 0;  // blast kind of BlastSprites
  uint8_t InUse = 0;
  int32_t FrameCount = 0;
  float Rate = 0;  // frames per time unit
  float Frame = 0;
};

struct TAlgae {
  uint8_t InUse = 0;
  float Thickness = 0;  // layer thickness in pixels
  float X = 0;          // world x
  float Drift = 0;      // horizontal speed
  float Amount = 0;     // algae left to grow from
};

// The underside of a floe relative to its Height, at column offsets -128..127.
using IceProfile = OffsetArray<float, -128, 127>;

struct TIceFloe {
  float HalfWidth = 0;
  float Mass = 0;  // ice still to spread
  uint8_t InUse = 0;
  float X = 0;       // world x of the centre
  float Height = 0;  // of the floe's reference level above the base line 521
  float VX = 0, VY = 0;
  IceProfile Profile;
};

// A wave running along the surface. Direction 0 marks a free slot.
struct TWave {
  int32_t Direction = 0;  // +1 or -1
  float X = 0;            // world x
  float Speed = 0;        // 0.1 or more
  float Height = 0;
  uint8_t Kind = 0;  // 0: a plain water wave whose height was taken out of the sea
  uint8_t Damped = 0;
  float Ratio = 0;  // height divided by speed at creation
};

inline bool SlotInUse(const TWave& w) { return w.Direction != 0; }
inline void MarkSlot(TWave& w, bool inUse) { w.Direction = inUse ? 1 : 0; }

// Water thrown up by a bow or a splash.
struct TWaveUp {
  float X = 0;  // world x
  float VX = 0;
  float VY = 0;
  uint8_t InUse = 0;
  float Height = 0;
};

// Burning fuel on the water.
struct TFire {
  uint8_t InUse = 0;
  uint8_t Colour = 0;  // 0..2, which of the three flame colours
  float X = 0;         // world x
  float Drift = 0;     // horizontal speed
  float Height = 0;    // flame height
  float Fuel = 0;
};

constexpr int32_t kFoamSlots = 5000;
constexpr int32_t kAlgaeSlots = 5000;
constexpr int32_t kIceSlots = 100;
constexpr int32_t kMaxIceFloes = 10;
constexpr int32_t kWaveSlots = 5000;
constexpr int32_t kRisingSlots = 5000;
constexpr int32_t kFireSlots = 5000;

}  // namespace kelvarn
