/*
 * Geometry queries over the unit pool. FindNearestTarget walks the pool in order and keeps the
 * closest unit that qualifies. PointHitsUnit tests a point in stages: a rough distance gate, then
 * a hull ellipse, or for slot 0 the texels of the craft's sprite. UnitHitsTarget places the
 * shooter's four rotated hull points at p and tests each against its target, leaving its findings
 * in World::HitPoint and World::DirectHit for the next call to overwrite.
 */
#include "world/hit_tests.h"

#include <cmath>

#include "world/unit_types.h"
#include "world/world_math.h"

namespace kelvarn {
namespace {

// Only the aircraft and ordnance classes demand the other side and positive health; kTargetAnyBody
// accepts either side and any health.
bool Qualifies(const TUnit& searcher, const TUnit& c, int32_t targetClass) {
  switch (targetClass) {
    case kTargetAircraft:
      return c.Friendly != searcher.Friendly && c.Health > 0 && IsAircraft(c.Kind);
    case kTargetOrdnance:
      return c.Friendly != searcher.Friendly && c.Health > 0 && IsOrdnance(c.Kind);
    case kTargetAnyBody:
      return !IsShot(c.Kind);
    default:
      return false;
  }
}

// Whether p lies inside the ellipse round the unit's first two body points,
// whose string length is `reach`.
bool InHullEllipse(const TUnit& u, TPoint2f p, double reach) {
  // Turning Hull[0] and Hull[1] by Angle and adding the centre gives the ellipse's two foci in
  // world space.
  const TPoint2f h0 = RotatePoint(u.Hull[0].X, u.Hull[0].Y, u.Angle);
  const TPoint2f h1 = RotatePoint(u.Hull[1].X, u.Hull[1].Y, u.Angle);
  const float f1x = u.X + h0.X, f1y = u.Y + h0.Y;
  const float f2x = u.X + h1.X, f2y = u.Y + h1.Y;
  return WrappedDistance(p.X, p.Y, f1x, f1y) + WrappedDistance(p.X, p.Y, f2x, f2y) < reach;
}

// A texel of frame 0 of a craft's prepared sprite is solid when not fully
// transparent. Outside the stored picture nothing is solid.
bool CraftTexelSolid(const Assets& a, int32_t spriteKind, int64_t column, int64_t row) {
  const TUnitDC& sprite = a.UnitSprites[static_cast<size_t>(spriteKind)];
  // A missing frame 0 or any index outside the picture counts as empty, so callers may pass any
  // offset.
  if (!sprite.HasFrame(0) || column < 0 || row < 0 || column >= sprite.Columns || row >= sprite.Rows) return false;
  return sprite.At(0, static_cast<int32_t>(column), static_cast<int32_t>(row)).T != 255;
}

// The ships roll: the point is turned into the ship's own frame, and the
// picture is stored at eight times the world scale.
bool PointHitsRollingShip(const World& w, const Assets& a, float dx, float dy, int32_t spriteKind, float outer,
                          float innerLeft, float innerRight, float innerTop, int32_t column0, int32_t row0) {
  // A cheap square reject comes before the trigonometry.
  if (!(dx > -outer && dx < outer && dy > -outer && dy < outer)) return false;
  // Turning by minus the craft's angle undoes its roll.
  const double turn = -static_cast<double>(w.Units[0].Angle);
  const double c = std::cos(turn), s = std::sin(turn);
  const float rx = F32(dx * c - dy * s);
  const float ry = F32(dx * s + dy * c);
  // Only points above the craft's centre row (ry < 0) can hit.
  if (!(rx > innerLeft && rx < innerRight && ry > innerTop && ry < 0)) return false;
  // Example for the cruiser: rx = 10 and ry = -5 give column 80 + 728 = 808 and row -40 + 336 =
  // 296.
  return CraftTexelSolid(a, spriteKind, Round(8.0 * rx) + column0, Round(8.0 * ry) + row0);
}

bool PointHitsCraft(const World& w, const Assets& a, GameType type, TPoint2f p) {
  const TUnit& craft = w.Units[0];
  const float dx = WrapDeltaX(p.X - craft.X);
  const float dy = p.Y - craft.Y;
  switch (type) {
    case GameType::Battleship:  // lies still and does not turn
      // The battleship maps at world scale with no turn: dx = 0, dy = 0 reads column 90, row 54.
      if (dx > -90 && dx < 89 && dy > -54 && dy < 54) return CraftTexelSolid(a, 2, Round(dx) + 90, Round(dy) + 54);
      return false;
    case GameType::Cruiser:
      return PointHitsRollingShip(w, a, dx, dy, 0, 90, -90, 89, -42, 728, 336);
    case GameType::Gunboat:
      return PointHitsRollingShip(w, a, dx, dy, 1, 50, -50, 49, -28, 408, 224);
    case GameType::FlakBattery:  // there is no craft to hit
      break;
  }
  return false;
}

}  // namespace

int32_t FindNearestTarget(const World& w, GameType type, int32_t slot, int32_t targetClass) {
  const TUnit& u = w.Units[slot];
  const bool craftIsCandidate =
      type != GameType::FlakBattery && !(targetClass == kTargetAnyBody && type == GameType::Gunboat);
  float best = kWorldWidth;
  int32_t result = -1;
  // Order turns an order position into a slot; positions run from 0 through Count() inclusive.
  for (int32_t pos = craftIsCandidate ? 0 : 1; pos <= w.Units.Count(); ++pos) {
    const int32_t s = w.Units.Order(pos);
    const TUnit& c = w.Units[s];
    if (!Qualifies(u, c, targetClass)) continue;
    // Candidates are ranked by RoughDistance, the same measure as PointHitsUnit's first gate.
    const float d = RoughDistance(c.X, c.Y, u.X, u.Y);
    if (d < best) {
      best = d;
      result = s;
    }
  }
  return result;
}

bool PointHitsUnit(const World& w, const Assets& a, GameType type, TPoint2f p, int32_t slot) {
  if (slot == 0) return PointHitsCraft(w, a, type, p);
  const TUnit& u = w.Units[slot];
  const float r = static_cast<float>(u.Radius);
  // The point must be within the unit's Radius by rough distance before any finer test.
  if (!(r > RoughDistance(p.X, p.Y, u.X, u.Y))) return false;
  // The ellipse's string is 1.7 radii for aircraft and carriers and 1.9 for torpedoes and
  // missiles; with radius 10 these are 17 and 19.
  if (IsAircraftOrCarrier(u.Kind)) return InHullEllipse(u, p, 1.7 * r);
  if (IsTorpedo(u.Kind) || IsMissile(u.Kind)) return InHullEllipse(u, p, 1.9 * r);
  return true;  // the rough diamond is the whole test
}

bool UnitHitsTarget(World& w, const Assets& a, GameType type, int32_t slot, TPoint2f p, bool shieldTest) {
  const TUnit& u = w.Units[slot];
  const TUnit& t = w.Units[u.Target];
  // Set up front, so DirectHit stays 1 on every return except the proximity fuse.
  w.DirectHit = 1;
  // A shield weaker than the shot's damage counts as touched at once, and HitPoint is then left as
  // it was.
  if (shieldTest && t.Shield < UnitTypes[u.Kind].Damage) return true;
  for (int32_t i = 0; i < 4; ++i) {
    // Each hull point is turned by the shooter's angle, placed at p and tested in turn; the first
    // contact returns.
    const TPoint2f h = RotatePoint(u.Hull[static_cast<size_t>(i)].X, u.Hull[static_cast<size_t>(i)].Y, u.Angle);
    w.HitPoint = TPoint2f{p.X + h.X, p.Y + h.Y};
    if (shieldTest) {
      // Contact with the shield means lying within 0.84 of the target's radius from its centre.
      if (WrappedDistance(w.HitPoint.X, w.HitPoint.Y, t.X, t.Y) < 0.84 * t.Radius) return true;
      continue;
    }
    // The fuse is checked only at i == 1, after hull point 0 has already failed the direct test.
    if (i == 1 && IsFlakShell(u.Kind)) {  // the proximity fuse; the heaviest shell reaches further
      const double d = WrappedDistance(p.X, p.Y, t.X, t.Y);
      // With radius 20, the last flak shell fires within 16 and the other shells within 9.
      const double fuse = u.Kind == kLastFlakShell ? 0.8 : 0.45;
      if (d < fuse * u.Radius) {
        w.DirectHit = 0;
        const TPoint2f h0 = RotatePoint(u.Hull[0].X, u.Hull[0].Y, u.Angle);
        // A fuse hit reports hull point 0's position, not the point being tested.
        w.HitPoint = TPoint2f{p.X + h0.X, p.Y + h0.Y};
        return true;
      }
    }
    if (PointHitsUnit(w, a, type, w.HitPoint, u.Target)) return true;
  }
  return false;
}

}  // namespace kelvarn
