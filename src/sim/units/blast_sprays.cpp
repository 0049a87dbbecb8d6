/*
 * Each helper turns a Spray row or a kind range into CreateBlast calls, drawing every random value
 * from g.rng. ThrowBlasts only repeats ThrowBlast, so a spray of n blasts uses that many sets of
 * draws.
 */
#include "sim/units/blast_sprays.h"

#include "base/numeric.h"
#include "world/blasts.h"
#include "world/world_math.h"
#include "sim/create_blast.h"

namespace kelvarn {

void ThrowBlast(Game& g, TPoint2f at, const Spray& s, float base) {
  const int32_t frame = s.Frames > 0 ? g.rng.RandInt(s.Frames) : 0;
  TPoint2f vel{};
  // A zero Speed skips both the speed and direction draws, so a resting spray uses two fewer
  // random numbers per blast.
  if (s.Speed != 0) {
    const double speed = s.Speed * g.rng.Random();
    const double direction = base + s.Spread * g.rng.Random() + s.Turn;
    vel = PolarVector(F32(speed), F32(direction));
  }
  // A zero RateSpread also skips its draw and keeps Rate exactly.
  const float rate = s.RateSpread != 0 ? F32(s.Rate + s.RateSpread * g.rng.Random()) : s.Rate;
  CreateBlast(g, at, s.Kind, frame, vel, rate);
}

void ThrowBlasts(Game& g, int32_t count, TPoint2f at, const Spray& s, float base) {
  for (int32_t i = 0; i < count; ++i) ThrowBlast(g, at, s, base);
}

void OneExplosion(Game& g, TPoint2f at, uint8_t first, int32_t choices, float rate) {
  const auto kind = static_cast<uint8_t>(first + g.rng.RandInt(choices));
  CreateBlast(g, at, kind, 0, TPoint2f{}, rate);
}

float RandomDirection(Game& g) { return F32(kAnyDirectionSpread * g.rng.Random() + kAnyDirectionTurn); }

}  // namespace kelvarn
