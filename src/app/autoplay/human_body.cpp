#include "app/autoplay/human_body.h"

#include <algorithm>
#include <cmath>

#include "world/world_math.h"

namespace kelvarn {

namespace {

// A unit further from where it was a frame ago than this is another one in the same slot.
constexpr float kJumpIsNewUnit = 80;
// Across a stroke a hand scatters about half as much as along it.
constexpr float kSideScatter = 0.5f;
// A stroke shorter than a quarter of the target is not made: the hand waits and looks again.
constexpr float kStillWithin = 0.25f;

}  // namespace

float DrawNormal(Rng& dice) {
  // Box-Muller; 1 - Random() is never 0.
  const double u = 1.0 - dice.Random(), w = dice.Random();
  return static_cast<float>(std::sqrt(-2.0 * std::log(u)) * std::cos(6.283185307179586 * w));
}

float DrawDelay(Rng& dice, float mean, float spread) {
  const float sigma2 = std::log(1 + spread * spread);
  return mean * std::exp(std::sqrt(sigma2) * DrawNormal(dice) - sigma2 / 2);
}

void LookAround(const View& v, HumanState& h, const HumanLimits& limits, float seconds) {
  Sight& e = h.Eyes;
  e.Now += seconds;
  const World& w = v.g.world;
  std::array<uint8_t, kMaxUnits + 1> present{};
  for (int32_t p = 1; p <= w.Units.Count(); ++p) {
    const auto slot = static_cast<size_t>(w.Units.Order(p));
    const TUnit& u = w.Units[static_cast<int32_t>(slot)];
    const TPoint2f at{u.X, u.Y};
    const bool same = e.Tracked[slot] && e.Kind[slot] == u.Kind &&
                      std::fabs(WrapDeltaX(u.X - e.LastSeenAt[slot].X)) + std::fabs(u.Y - e.LastSeenAt[slot].Y) <
                          kJumpIsNewUnit;
    if (!same) {
      e.Tracked[slot] = 0;
      if (!OnScreen(v, at, 0)) continue;  // noticed only once it shows
      e.Tracked[slot] = 1;
      e.Kind[slot] = u.Kind;
      e.NoticedAt[slot] = e.Now + DrawDelay(h.Dice, limits.ReactionMean, limits.ReactionSpread);
      e.SpeedError[slot] = limits.SpeedMisjudge * DrawNormal(h.Dice);
    }
    e.LastSeenAt[slot] = at;
    present[slot] = 1;
  }
  for (size_t slot = 1; slot < present.size(); ++slot)
    if (!present[slot]) e.Tracked[slot] = 0;
}

void MoveHand(Hand& hand, float seconds) {
  hand.Elapsed += seconds;
  const float t = hand.Duration > 0 ? std::min(1.0f, hand.Elapsed / hand.Duration) : 1.0f;
  // A reaching hand's path in time: the smoothest from rest to rest (minimum jerk).
  const float s = t * t * t * (10 - 15 * t + 6 * t * t);
  hand.X = hand.FromX + (hand.ToX - hand.FromX) * s;
  hand.Y = hand.FromY + (hand.ToY - hand.FromY) * s;
}

bool HandAtRest(const Hand& hand) { return hand.Elapsed >= hand.Duration; }

void StartStroke(HumanState& h, const HumanLimits& limits, float x, float y, float vx, float vy, float width) {
  Hand& hand = h.Mouse;
  hand.FromX = hand.X;
  hand.FromY = hand.Y;
  hand.Elapsed = 0;
  auto fitts = [&](float distance) {
    return limits.FittsIntercept + limits.FittsSlope * std::log2(distance / width + 1);
  };
  // The target moves on while the hand travels: aim where it will be when the stroke ends.
  float duration = fitts(std::hypot(x - hand.X, y - hand.Y));
  float toX = x + vx * duration, toY = y + vy * duration;
  float dx = toX - hand.X, dy = toY - hand.Y;
  float distance = std::hypot(dx, dy);
  if (distance < kStillWithin * width) {
    hand.ToX = hand.X;
    hand.ToY = hand.Y;
    hand.Duration = limits.FittsIntercept;
    return;
  }
  duration = fitts(distance);
  toX = x + vx * duration;
  toY = y + vy * duration;
  dx = toX - hand.X;
  dy = toY - hand.Y;
  distance = std::max(1.0f, std::hypot(dx, dy));
  // Where the stroke stops: past or short of the aim along it, a little aside across it; the
  // farther and the faster, the wider.
  const float scatter = limits.SpreadOfDistance * distance + limits.StopJitter * distance / duration;
  const float along = limits.Overshoot * distance + scatter * DrawNormal(h.Dice);
  const float across = kSideScatter * scatter * DrawNormal(h.Dice);
  const float ux = dx / distance, uy = dy / distance;
  hand.ToX = toX + ux * along - uy * across;
  hand.ToY = toY + uy * along + ux * across;
  hand.Duration = duration;
}

}  // namespace kelvarn
