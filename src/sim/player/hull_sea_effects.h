#pragma once
// What one hull point of a sailing ship does to the sea and the sea to it
// during a sub-step of the ship's motion: ice, burning fuel, the splash and
// bow wave of entering the water, foam and the waves it leaves.
#include <cstdint>

#include "game.h"

namespace kelvarn {

// One hull point in one sub-step.
struct HullPointMotion {
  int32_t K = 0;        // -5 (stern) .. 5 (bow)
  float Vx = 0, Vy = 0;  // the point's velocity
  int32_t C = 0;        // world column of its predicted position
  int32_t J = 0;        // screen column of C
  float Depth = 0;      // how far below the water it will be; above 0 in the water
  float Spacing = 0;    // between hull points
};

// Pushes the point off the ice floes under it and the floes away; throws ice
// chips on the first contact. Decides OnIce.
void TouchIce(Game& g, THullPoint& p, const HullPointMotion& m);
// Burning fuel under the point scorches the hull; it may crackle when `sound`.
void BurnHull(Game& g, const HullPointMotion& m, bool sound);
// Droplets, burning spray and a splash sound as the point enters the water.
void SplashOnEntry(Game& g, const HullPointMotion& m);
// Foam now and then round the point, more the faster it moves.
void ThrowFoam(Game& g, const HullPointMotion& m);
// Water thrown up on both sides as the point enters.
void RaiseBowWave(Game& g, const THullPoint& p, const HullPointMotion& m);
// The waves the bow and stern leave as the ship moves.
void RaiseTravellingWaves(Game& g, const THullPoint& p, const HullPointMotion& m);

}  // namespace kelvarn
