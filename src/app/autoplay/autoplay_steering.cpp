// The computer's helm for the cruiser and the gunboat: weigh the places along
// the sea near the ship by what will land there, then sail for the best one.
#include <algorithm>
#include <cmath>

#include "app/autoplay/autoplay.h"
#include "sim/units/calm_sea.h"
#include "world/unit_kinds.h"
#include "world/world_math.h"

namespace kelvarn {

namespace {

constexpr int32_t kPlaces = 29;  // candidate places, 25 apart, centred on the ship
constexpr float kPlaceStep = 25;
constexpr float kBonusWeight = -2.5f;  // a bonus falling is worth sailing under

// Where and how soon something reaches the sea near the ship, and how much it matters.
struct Landing {
  float X = 0;
  float Weight = 0;  // positive: to be avoided; negative: to be met
};

// A falling thing's landing place and time (time units), from its motion as
// judged: `judged` times its speed (1 for the truth).
Landing FallingLanding(const TUnit& u, float speed, float judged, float weight) {
  const float vy = std::max(u.VY, 0.3f) * judged;
  const float t = std::max(0.0f, kBaseWaterLine - 15 - u.Y) / (vy * speed);
  return Landing{WrapX(F32(u.X + u.VX * judged * speed * t)), weight * 60 / (60 + t)};
}

// Where a unit will land or run, and how much that matters; false for what does not.
bool LandingOf(const TUnit& u, float speed, float judged, float bonusWeight, Landing& out) {
  if (u.Health <= 0 || u.Friendly) return false;
  switch (FamilyOf(u.Kind)) {
    case Family::Bomb:
      if (u.Target != 0 || u.Y > kBaseWaterLine) return false;
      out = FallingLanding(u, speed, judged, 3);
      return true;
    case Family::Missile:
      if (u.Target != 0) return false;
      out = Landing{WrapX(F32(u.X + u.VX * judged * speed * 15)), 1.5f};
      return true;
    case Family::Mine:
    case Family::Torpedo:
      // Something in the water ahead: keep out of the way it runs.
      out = Landing{WrapX(F32(u.X + u.VX * judged * speed * 20)), 2};
      return true;
    case Family::Bomber:
      if (u.Downed) return false;
      out = Landing{WrapX(F32(u.X + u.VX * judged * speed * 20)), 0.6f};  // it drops its load from above
      return true;
    case Family::Bonus:
      out = FallingLanding(u, speed, judged, bonusWeight);
      return true;
    default: return false;
  }
}

// Burning fuel along the hull at a place: the flames of every layer in the
// screen columns the hull would cover there.
float FireAlong(const Game& g, float worldX, float halfLength) {
  const float left = WrapDeltaX(worldX - halfLength - g.renderer.CameraLeft);
  float flames = 0;
  for (float x = left; x <= left + 2 * halfLength; x += 5) {
    const int32_t column = static_cast<int32_t>(x);
    if (column < 0 || column > 799) continue;
    for (const TSeaStrip& layer : g.sea.ColumnFire[column]) flames += layer.Height;
  }
  return flames;
}

}  // namespace

float ChooseShipGoal(const Game& g, AutoplayState& s, HumanState* human) {
  const TUnit& craft = g.world.Units[0];
  const float speed = g.play.SpeedFactor > 0 ? g.play.SpeedFactor : 1.0f;
  const float reach = GameTypeOf(g.settings.GameMode) == GameType::Gunboat ? 50.0f : 80.0f;
  float cost[kPlaces];
  for (int32_t i = 0; i < kPlaces; ++i) {
    const float offset = (i - kPlaces / 2) * kPlaceStep;
    cost[i] = 0.0015f * std::fabs(offset);  // every move costs a little
    cost[i] += 0.0015f * std::fabs(WrapDeltaX(craft.X + offset - s.DodgeX));  // and so does changing one's mind
  }
  for (int32_t i = 0; i < kPlaces; ++i)
    cost[i] += 0.02f * FireAlong(g, craft.X + (i - kPlaces / 2) * kPlaceStep, reach);  // a burning sea eats the hull
  const World& w = g.world;
  const HumanLimits* limits = human ? &LimitsOf(s.Level) : nullptr;
  int32_t threats = 0;
  for (int32_t p = 1; p <= w.Units.Count(); ++p) {
    Landing l;
    const int32_t slot = w.Units.Order(p);
    float judged = 1, bonusWeight = kBonusWeight;
    if (human) {
      if (!human->Eyes.Seen(slot)) continue;
      judged += human->Eyes.SpeedError[static_cast<size_t>(slot)];
      bonusWeight *= limits->BonusInterest;
    }
    if (!LandingOf(w.Units[slot], speed, judged, bonusWeight, l)) continue;
    const float d0 = WrapDeltaX(l.X - craft.X);
    if (std::fabs(d0) > 500) continue;
    // One thing at a time: beside the first threat, a person may miss the others.
    if (human && l.Weight > 0 && threats++ > 0 && human->Dice.Random() < limits->OverlookChance) continue;
    const float spread = l.Weight < 0 ? 0.6f * reach : reach;
    for (int32_t i = 0; i < kPlaces; ++i) {
      const float d = (d0 - (i - kPlaces / 2) * kPlaceStep) / spread;
      cost[i] += l.Weight * std::exp(-0.5f * d * d);
    }
  }
  const int32_t best = static_cast<int32_t>(std::min_element(cost, cost + kPlaces) - cost);
  s.DodgeX = WrapX(craft.X + (best - kPlaces / 2) * kPlaceStep);
  return s.DodgeX;
}

int32_t SteerToward(const Game& g, float goal) {
  const TUnit& craft = g.world.Units[0];
  const float dx = WrapDeltaX(goal - craft.X);
  const float want = std::clamp(dx / 20, -8.0f, 8.0f);  // slow down while closing in
  if (craft.VX < want - 0.5f) return +1;
  if (craft.VX > want + 0.5f) return -1;
  return 0;
}

}  // namespace kelvarn
