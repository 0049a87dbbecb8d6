#include "sim/units/floating_bodies.h"

#include <algorithm>
#include <cmath>

#include "base/numeric.h"
#include "render/sprite_renderer.h"
#include "sim/units/calm_sea.h"
#include "sim/units/water_surface.h"
#include "world/blasts.h"
#include "world/difficulty_tables.h"
#include "sim/sea_blasts.h"
#include "world/unit_kinds.h"
#include "world/world_math.h"
#include "sim/create_blast.h"

namespace kelvarn {
namespace {

constexpr uint8_t kParachuteBomb = 139;  // goes off when it touches the sea
constexpr uint8_t kParachuteSprite = 6;
constexpr int32_t kChuteLeft = 2, kChuteRight = 3;  // the hull points the parachutes hang from
constexpr float kChuteDragFrom = 15;                // the canopy brakes once it has opened past this frame
constexpr float kChuteDropLine = 480;               // a body this low is on the water and loses its parachutes
constexpr float kChuteSpread = 0.28f;               // two canopies lean apart by this much each
constexpr int32_t kChuteDroplets = 10;

// Mines that are made to sink rather than float.
constexpr bool Sinks(int32_t kind) { return kind == 124 || kind == 127; }

constexpr int32_t kScreenColumns = 800;

// The screen column of a world column, 0..3199; below 800 it is on screen.
int32_t ScreenColumnOf(const Game& g, int32_t column) {
  return static_cast<int32_t>(WrapX(static_cast<float>(column - g.renderer.CameraLeft)));
}

// A hull point of the body turned to its heading, and the velocity the point
// has from the body's motion and its spin.
struct BodyPointMotion {
  TPoint2f Offset;  // from the centre
  TPoint2f Velocity;
};

BodyPointMotion MotionOfBodyPoint(const TUnit& u, int32_t k) {
  const TPoint2f h = u.Hull[static_cast<size_t>(k)];
  const TPoint2f p0 = RotatePoint(h.X, h.Y, u.Angle);
  const TPoint2f p1 = RotatePoint(h.X, h.Y, F32(static_cast<double>(u.Angle) + u.Spin));
  return {p0, TPoint2f{F32(static_cast<double>(u.VX) + p1.X - p0.X), F32(static_cast<double>(u.VY) + p1.Y - p0.Y)}};
}

bool HangsParachute(const TUnit& u, int32_t k) {
  return (k == kChuteLeft && u.Chute2 != 0) || (k == kChuteRight && u.Chute3 != 0);
}

// The surface used for floating: the smoothed sea and its algae on screen,
// the calm height of the column off it.
float FloatingSurfaceY(const Game& g, int32_t x, int32_t c) {
  if (c < kScreenColumns)
    return F32(kBaseWaterLine - static_cast<double>(g.sea.ColumnWater[c]) - g.sea.AlgaeDepth[c].Height);
  return CalmSurfaceY(g, x);
}

// Ice chips thrown up where a body scrapes along a floe.
void ThrowIceSpray(Game& g, TUnit& u, const UnitStep& step, TPoint2f v, int32_t x, int32_t c) {
  const int32_t sprayLimit = DetailLevelOf(g.settings.GraphicLevel).SprayLimit;
  if (!(u.SprayTimer > sprayLimit * 0.5) || step.RemoveUnit || c >= kScreenColumns) return;
  const double q = std::fabs(v.X) * 0.5 + std::fabs(v.Y);
  const int32_t m = static_cast<int32_t>(std::min<int64_t>(Round(q * 2.5), 24));
  if (!(q > 1)) return;
  u.SprayTimer = 0;
  const float row = static_cast<float>(g.sea.SurfaceLine[c].Y);
  for (int32_t i = -2; i <= 2; ++i) {
    const int32_t frame = g.rng.RandInt(m) + 24 - m;
    const double r1 = g.rng.Random(), r2 = g.rng.Random(), r3 = g.rng.Random();
    CreateBlast(g, TPoint2f{WrapX(static_cast<float>(x + i)), row}, kBlastIceChip, frame,
                TPoint2f{F32(r1 * v.X * 0.5 + 4 * r2 - 2), F32(-r3 * q)}, 0);
  }
}

// The first floe under the point that it has sunk into pushes it back up;
// a hard landing on the ice destroys anything but a bonus.
void TouchIce(Game& g, TUnit& u, const UnitStep& step, TPoint2f p, TPoint2f v, int32_t x, int32_t c, TPoint2f& f) {
  World& w = g.world;
  for (int32_t pos = 1; pos <= w.IceFloes.Count(); ++pos) {
    const TIceFloe& floe = w.IceFloes.At(pos);
    const auto e = static_cast<int32_t>(Round(WrapDeltaX(F32(floe.X - x))));
    if (!(std::abs(e) < floe.HalfWidth) || !IceProfile::InRange(-e)) continue;
    const double top = kBaseWaterLine - static_cast<double>(floe.Height) - floe.Profile[-e];
    const int64_t n = Round(p.Y - top);
    if (n <= 0) continue;

    f.X = F32(f.X - v.X * 0.1);
    f.Y = F32(f.Y - v.Y);
    const double s = std::min(static_cast<double>(n) * 0.5, 2.5);
    f.Y = F32(f.Y - s);
    if (s > 0.5) u.Y = F32(u.Y - (s - 0.5) * 0.25);  // lifted out of the ice at once
    if ((std::fabs(u.VX) + std::fabs(u.VY)) * 0.8 > 8 && !IsBonus(u.Kind)) u.Health = 0;
    ThrowIceSpray(g, u, step, v, x, c);
    return;
  }
}

}  // namespace

void MoveFloatingBody(Game& g, TUnit& u, UnitStep& step) {
  const float ff = g.frame.FrameFactor;
  const int32_t sprayLimit = DetailLevelOf(g.settings.GraphicLevel).SprayLimit;
  const bool splashDue = u.SplashTimer > sprayLimit - 1;
  const float depthScale = u.Hull[0].Y;  // hull point 0 says how deep the body reaches
  double sumX = 0, sumY = 0, turn = 0;

  for (int32_t k = 0; k < 4; ++k) {
    const BodyPointMotion m = MotionOfBodyPoint(u, k);
    const TPoint2f v = m.Velocity;
    const TPoint2f p{F32(u.X + m.Offset.X + static_cast<double>(ff) * v.X),
                     F32(u.Y + m.Offset.Y + static_cast<double>(ff) * v.Y)};
    const int32_t x = WorldColumn(p.X);
    const int32_t c = ScreenColumnOf(g, x);
    step.WaterColumn = x;
    TPoint2f f{};

    if (HangsParachute(u, k) && u.SubFrame > kChuteDragFrom) {
      const int32_t times = u.Kind == kParachuteBomb ? 2 : 1;  // the bomb's canopy is made to brake hard
      const double drag = 0.4 * (u.SubFrame - 14.0) * 0.2;
      for (int32_t i = 0; i < times; ++i) {
        f.X = F32(f.X - v.X * drag);
        f.Y = F32(f.Y - v.Y * drag);
      }
    }

    if (u.Kind == kParachuteBomb) {
      if (UnderWater(g, p)) u.Health = 0;  // goes off on touching the sea
    } else {
      TouchIce(g, u, step, p, v, x, c, f);
    }

    const float depth = std::min(F32(p.Y - FloatingSurfaceY(g, x, c)), 10.0f);
    if (depth > 0) {
      if (IsTorpedo(u.Kind)) {
        f.X = F32(f.X - v.X * 0.1);
        f.Y = F32(f.Y - 0.4);
        if (k < 2) {  // the engine drives the nose
          const TPoint2f drive = PolarVector(u.Thrust, u.Angle);
          f.X += drive.X;
          f.Y += drive.Y;
        }
      }
      if (u.Wet == 0) {
        const double s = std::min(std::fabs(v.X) * 0.4 + std::fabs(v.Y) * 0.4, 5.0);
        if (u.Kind != kParachuteBomb) CreateSeaBlast(g, static_cast<int32_t>(Round(u.X)), kSeaBlastFall, F32(s));
        u.Wet = 1;
      }
      if (splashDue && !Sinks(u.Kind)) CreateSeaBlast(g, static_cast<int32_t>(Round(u.X)), kSeaBlastSpray, 0);
      if (c < kScreenColumns) f.X = F32(f.X - g.sea.AlgaeDepth[c].Height * v.X * 0.03);  // algae hold the body back
      f.X = F32(f.X - static_cast<double>(v.X) * depth * 0.05);
      f.X = F32(f.X + g.sea.Current[static_cast<size_t>(x / 10)] / 50.0);
      const double lift = depthScale != 0 ? depth / static_cast<double>(depthScale) : 0;
      f.Y = F32(f.Y - (v.Y * 0.4 + lift));
      if (Sinks(u.Kind)) f.Y = F32(f.Y + 0.8);
    } else {
      f.X = F32(f.X - v.X * 0.02);
      f.Y = F32(f.Y - v.Y * 0.02);
    }
    f.Y = F32(f.Y + 0.5);  // gravity
    if (u.Wet == 0 && UnderWater(g, p)) u.Wet = 1;

    const float a0 = VectorAngle(m.Offset);
    const float a1 =
        VectorAngle(TPoint2f{F32(m.Offset.X + static_cast<double>(f.X)), F32(m.Offset.Y + static_cast<double>(f.Y))});
    turn += WrapAngle(F32(static_cast<double>(a1) - a0));
    sumX += f.X;
    sumY += f.Y;
  }

  if (splashDue) u.SplashTimer = 0;
  u.VX = F32(u.VX + ff * sumX * 0.25);
  u.VY = F32(u.VY + ff * sumY * 0.25);
  u.Spin = F32(u.Spin + ff * turn / 4);
  u.Angle = WrapAngle(F32(u.Angle + static_cast<double>(ff) * u.Spin));
}

void DrawOrCutParachutes(Game& g, TUnit& u, UnitStep& step) {
  const TUnitDC& canopy = g.assets.UnitSprites[kParachuteSprite];
  const bool gunboat = GameTypeOf(g.settings.GameMode) == GameType::Gunboat;
  for (int32_t k = kChuteLeft; k <= kChuteRight; ++k) {
    if (!HangsParachute(u, k)) continue;
    const BodyPointMotion m = MotionOfBodyPoint(u, k);
    const TPoint2f a{u.X + m.Offset.X, u.Y + m.Offset.Y};
    float b = WrapAngle(F32(VectorAngle(m.Velocity) + 3.14));  // the canopy trails the motion
    if (u.Chute2 != 0 && u.Chute3 != 0) b = WrapAngle(F32(b + (k == kChuteLeft ? kChuteSpread : -kChuteSpread)));
    const TPoint2f rim = PolarVector(static_cast<float>(canopy.Radius), b);
    const TPoint2f c{a.X + rim.X, a.Y + rim.Y};

    bool cut = false;
    const Player& pl = g.player;
    for (int32_t z = 0; z < pl.StrikeZoneCount && !cut; ++z) {
      const TStrikeZone& zone = pl.StrikeZones[static_cast<size_t>(z)];
      cut = std::fabs(c.X - zone.X) < zone.HalfSize && std::fabs(c.Y - zone.Y) < zone.HalfSize;
    }
    if (gunboat) {
      // The gunboat's shells cut the lines they fly through, and the one that
      // does is spent, whether or not a strike zone cut them as well.
      const TPoint2f toCentre = PolarVector(F32(0.84 * canopy.Size), b);
      const TPoint2f centre{a.X + toCentre.X, a.Y + toCentre.Y};
      World& w = g.world;
      bool shellCut = false;
      for (int32_t pos = 1; pos <= w.Units.Count() && !shellCut; ++pos) {
        TUnit& shell = w.Units.At(pos);
        if (!IsFlakShell(shell.Kind)) continue;
        if ((std::fabs(WrapDeltaX(shell.X - centre.X)) + std::fabs(shell.Y - centre.Y)) * 0.8 < 10) {
          shell.Health = 0;
          shellCut = true;
        }
      }
      cut = cut || shellCut;
    }

    if ((u.Y > kChuteDropLine && u.Kind != kParachuteBomb) || step.RemoveUnit || cut) {
      for (int32_t i = 0; i < kChuteDroplets; ++i) {
        const int32_t frame = g.rng.RandInt(24);
        const double r1 = g.rng.Random(), r2 = g.rng.Random();
        CreateBlast(g, c, kBlastParachuteDrop, frame, TPoint2f{F32(8 * r1 - 4), F32(8 * r2 - 4)}, 0);
      }
      (k == kChuteLeft ? u.Chute2 : u.Chute3) = 0;
    } else {
      DrawUnit(g.renderer, g.assets, c, static_cast<int32_t>(Trunc(u.SubFrame)), b, kParachuteSprite, 1, kUnitBottomRow);
    }
  }
}

}  // namespace kelvarn
