// Exhaust and smoke trails: a glow at the exhaust every frame, and puffs laid
// evenly along the last move once enough distance has gathered for them.
#include <algorithm>
#include <cmath>

#include "sim/units/unit_steps.h"
#include "world/blasts.h"
#include "world/difficulty_tables.h"
#include "world/world_math.h"
#include "sim/create_blast.h"

namespace kelvarn {

namespace {

constexpr float kGlowRate = 100;  // the glow lasts the one frame

constexpr bool LeavesTrail(const TUnit& u) {
  if (IsAircraftOrCarrier(u.Kind) || u.Kind == kWreckPiece) return u.Smoking != 0;
  return IsMissile(u.Kind) && u.Thrust != 0;
}

TPoint2f PuffDrift(Game& g, double speedFactor) {
  const double r1 = g.rng.Random(), r2 = g.rng.Random();
  return TPoint2f{F32((r1 - 0.5) * speedFactor * 0.5), F32((r2 - 0.5) * speedFactor * 0.5)};
}

// Burning aircraft throw flames among the smoke, more of them the heavier it is.
void AddFlames(Game& g, const TUnit& u, TPoint2f at, TPoint2f step, double speedFactor) {
  const int32_t flames = g.rng.RandInt(2);
  for (int32_t k = 0; k < flames; ++k) {
    const int32_t frame = g.rng.RandInt(25) - u.TrailLevel * 2 + 4;
    const TPoint2f drift = PuffDrift(g, speedFactor);
    CreateBlast(g, at, kBlastMuzzleFlash, frame, drift, F32(0.8 + 0.8 * g.rng.Random()));
  }
  if (u.TrailLevel != 2) return;
  const TPoint2f between{F32(at.X - step.X * 0.5), F32(at.Y - step.Y * 0.5)};
  const int32_t frame = g.rng.RandInt(5);
  const TPoint2f drift = PuffDrift(g, speedFactor);
  CreateBlast(g, between, kBlastMuzzleFlash, frame, drift, F32(1.2 + 1.2 * g.rng.Random()));
}

}  // namespace

void LayExhaustTrail(Game& g, TUnit& u, UnitStep& step) {
  if (!LeavesTrail(u)) return;
  const double f = g.frame.FrameFactor, speedFactor = g.play.SpeedFactor;
  const TPoint2f tail = PolarVector(-u.TailLen, u.Angle);
  TPoint2f e{F32(u.X + static_cast<double>(tail.X)), F32(u.Y + static_cast<double>(tail.Y))};

  const double vx = u.VX, vy = u.VY;
  u.TrailDist = F32(u.TrailDist + std::sqrt(vx * vx + vy * vy) * f * speedFactor * 1.2);
  if (!g.frame.Paused) {
    const TPoint2f glow{F32(e.X + f * speedFactor * vx), F32(e.Y + f * speedFactor * vy)};
    CreateBlast(g, glow, kBlastMissileFlame, u.TrailLevel, TPoint2f{}, kGlowRate);
  }

  // Puffs are laid about half their size apart.
  const int32_t size = std::max(1, g.assets.BlastSprites[u.TrailKind].Size);
  const auto n = static_cast<int32_t>(Round(u.TrailDist / (size * 0.5)));
  if (n > 0) {
    u.TrailDist = 0;
    const int32_t puffRate = DetailLevels[static_cast<size_t>(g.settings.GraphicLevel)].PuffRate;
    const float rate = std::max(1.0f, F32(puffRate * n * 0.15));
    const TPoint2f along{F32(f * speedFactor * vx / n), F32(f * speedFactor * vy / n)};
    for (int32_t i = 1; i <= n; ++i) {
      e = TPoint2f{F32(e.X + static_cast<double>(along.X)), F32(e.Y + static_cast<double>(along.Y))};
      CreateBlast(g, e, u.TrailKind, n - i, PuffDrift(g, speedFactor), rate);
      if (IsAircraftOrCarrier(u.Kind)) AddFlames(g, u, e, along, speedFactor);
    }
  }
  step.Exhaust = e;
  step.HasExhaust = true;
}

}  // namespace kelvarn
