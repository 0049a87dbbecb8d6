#pragma once
// Explosions, sparks and smoke are thrown as many small free blasts of one
// form each. A Spray row says how one such blast is drawn; the random draws
// follow the order of CreateBlast's arguments: start frame, speed, direction,
// frame rate.
#include <cstdint>

#include "base/types.h"
#include "game.h"

namespace kelvarn {

struct Spray {
  uint8_t Kind;    // blast kind
  int32_t Frames;  // start frame RandInt(Frames); 0: frame 0
  float Speed;     // speed Speed x r; 0: at rest
  float Spread;    // direction: the base direction + Spread x r + Turn
  float Turn;
  float Rate;  // frame rate Rate + RateSpread x r
  float RateSpread;
};

// Directions used as the base of a spray.
constexpr float kUp = 0;
constexpr float kAnyDirectionSpread = 6.2831f, kAnyDirectionTurn = -3.1415f;  // 6.2831r - 3.1415

// One blast of the row at `at`, thrown round direction `base`.
void ThrowBlast(Game& g, TPoint2f at, const Spray& s, float base = kUp);
// `count` of them.
void ThrowBlasts(Game& g, int32_t count, TPoint2f at, const Spray& s, float base = kUp);

// One unmoving explosion of kind first + RandInt(choices).
void OneExplosion(Game& g, TPoint2f at, uint8_t first, int32_t choices, float rate);

// A heading drawn uniformly from all round: 6.2831r - 3.1415.
float RandomDirection(Game& g);

}  // namespace kelvarn
