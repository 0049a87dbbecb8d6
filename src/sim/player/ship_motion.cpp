#include "sim/player/ship_motion.h"

#include <cmath>
#include <cstdlib>

#include "sim/game_passes.h"
#include "sim/player/hull_sea_effects.h"
#include "sim/player/sea_columns.h"

namespace kelvarn {

namespace {

constexpr int32_t kSubSteps = 5;
constexpr int32_t kPropellerPoint = -4;

struct SubStep {
  bool First;       // the first of the frame: InWater is decided, ice and fire are checked
  bool SprayFrame;  // HullTimer has reached 1: foam, ice and the waves it leaves
};

// Gathers the sea's and the engine's forces on hull point k and returns them
// with the turn they give the hull (already scaled by the lever |k| / 8).
void FeelPoint(Game& g, const ShipBuild& build, const SubStep& step, int32_t k, float& torque, float& fx, float& fy) {
  TUnit& craft = g.world.Units[0];
  THullPoint& p = g.player.HullPoints[k];
  const float ff = g.frame.FrameFactor;
  const double s = static_cast<double>(build.Spacing) * k;

  p.RelX = F32(s * std::cos(static_cast<double>(craft.Angle)));
  p.RelY = F32(s * std::sin(static_cast<double>(craft.Angle)));
  const double turned = static_cast<double>(craft.Angle) + craft.Spin;
  HullPointMotion m;
  m.K = k;
  m.Spacing = build.Spacing;
  m.Vx = F32(s * std::cos(turned) - p.RelX + craft.VX);
  m.Vy = F32(s * std::sin(turned) - p.RelY + craft.VY);
  p.WorldX = F32(static_cast<double>(craft.X) + p.RelX + static_cast<double>(ff) * m.Vx);
  p.WorldY = F32(static_cast<double>(craft.Y) + p.RelY + static_cast<double>(ff) * m.Vy);
  p.ForceX = p.ForceY = 0;
  m.C = WorldColumn(p.WorldX);
  m.J = ScreenColumn(m.C, g.renderer.CameraLeft);

  if (step.First && step.SprayFrame) TouchIce(g, p, m);

  const Sea& sea = g.sea;
  m.Depth = F32(static_cast<double>(p.WorldY) - (kCalmLine - sea.WaterLevel[static_cast<size_t>(m.C)]));
  if (m.Depth > 0) {
    const bool entering = !p.InWater && m.Vy > 0;
    if (step.First && SurfaceAt(sea, m.J, m.C).State != kSurfaceIce) BurnHull(g, m, step.SprayFrame);
    if (entering) SplashOnEntry(g, m);
    if (step.First && step.SprayFrame) ThrowFoam(g, m);
    if (entering) RaiseBowWave(g, p, m);
    if (step.First && step.SprayFrame) RaiseTravellingWaves(g, p, m);
    if (k == kPropellerPoint && std::fabs(craft.Thrust) > 0.1f && !g.player.EffectActive(kEffectEnginesJammed)) {
      p.ForceX = F32(p.ForceX + craft.Thrust * std::cos(static_cast<double>(craft.Angle)));
      p.ForceY = F32(p.ForceY + craft.Thrust * std::sin(static_cast<double>(craft.Angle)));
    }
    const double d = std::fmin(m.Depth, 15.0);
    const double algae = FloatingLayer(sea, m.J);
    p.ForceX = F32(p.ForceX - m.Vx / (20 - d) - 0.03 * algae * m.Vx + WavePush(sea, m.C) / 50.0);
    p.ForceY = F32(p.ForceY - m.Vy / 4.0 - m.Depth / 9.0);
    if (step.First) p.InWater = 1;
  } else {
    p.ForceX = F32(p.ForceX - 0.01 * m.Vx);
    p.ForceY = F32(p.ForceY - 0.01 * m.Vy);
    if (step.First) p.InWater = 0;
  }

  // Gravity, then the lever: the ends of the hull turn it most.
  p.ForceY += 0.5f;
  const double lever = std::abs(k) / 8.0;
  p.ForceX = F32(p.ForceX * lever);
  p.ForceY = F32(p.ForceY * lever);
  p.RelX += p.ForceX;
  p.RelY += p.ForceY;
  float turn = VectorAngle(TPoint2f{p.RelY, -std::fabs(p.RelX)});
  if (k < 0) turn = -turn;
  if (k != 0) {
    torque += turn;
    fx += p.ForceX;
    fy += p.ForceY;
  }
}

}  // namespace

void RideWaves(Game& g, const ShipBuild& build) {
  Player& pl = g.player;
  TUnit& craft = g.world.Units[0];
  const double ff = g.frame.FrameFactor;
  const double speed = g.play.SpeedFactor;
  pl.HullTimer += g.frame.FrameFactor;
  const bool sprayFrame = pl.HullTimer >= 1;
  for (int32_t i = 0; i < kSubSteps; ++i) {
    const SubStep step{i == 0, sprayFrame};
    float torque = 0, fx = 0, fy = 0;
    for (int32_t k = -5; k <= 5; ++k) FeelPoint(g, build, step, k, torque, fx, fy);
    // The points' mean turn less the hull's own tilt is what the sea wants of it.
    torque = F32(0.1 * torque - craft.Angle);
    craft.VX = F32(craft.VX + 0.02 * ff * fx);
    craft.VY = F32(craft.VY + 0.02 * ff * fy);
    craft.X = F32(craft.X + 0.2 * ff * speed * craft.VX);
    craft.Y = F32(craft.Y + 0.2 * ff * speed * craft.VY);
    if (craft.VX > 0) craft.Angle = F32(craft.Angle - ff * craft.VX * 0.015 * 0.0174);  // the bow lifts under way
    craft.Spin = F32(craft.Spin + 0.2 * ff * torque);
    craft.Angle = ClampAbs(build.TiltLimit, F32(craft.Angle + 0.2 * ff * craft.Spin));
  }
  craft.X = WrapIntoWorld(craft.X);
  if (pl.HullTimer >= 1) pl.HullTimer = 0;
}

void MoveShipOnWaves(Game& g) {
  switch (GameTypeOf(g.settings.GameMode)) {
    case GameType::Cruiser: RideWaves(g, kCruiserBuild); break;
    case GameType::Gunboat: RideWaves(g, kGunboatBuild); break;
    default: break;
  }
}

}  // namespace kelvarn
