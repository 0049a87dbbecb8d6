#include "app/autoplay/tactics.h"

#include <algorithm>
#include <cmath>

#include "sim/units/calm_sea.h"
#include "world/world_math.h"

namespace kelvarn {

namespace {

constexpr float kGunboatShellSpeed = 28;  // the gunboat's shells, per time unit
constexpr double kShellSag = 0.25;        // half their gravity: how far they sink in a squared time unit

// Bonuses worth striking in the battery game, where striking collects them.
bool CollectsByStriking(int32_t kind) {
  switch (kind) {
    case 96: case 97: case 99: case 103: case 106: case 108: case 109: case 110: case 111: case 112: case 113:
    case 114: case 115: case 117: return true;
    default: return false;
  }
}

}  // namespace

View ViewOf(const Game& g) {
  const float step = g.frame.FrameFactor > 0 ? g.frame.FrameFactor : 0.5f;
  return View{g, GameTypeOf(g.settings.GameMode), static_cast<float>(g.renderer.CameraLeft), step,
              g.play.SpeedFactor > 0 ? g.play.SpeedFactor : 1.0f, g.world.Units[0]};
}

float ScreenX(const View& v, float worldX) { return WrapDeltaX(worldX - v.left); }

bool OnScreen(const View& v, TPoint2f p, float margin) {
  const float x = ScreenX(v, p.X);
  return x >= margin && x <= 799 - margin && p.Y >= 5 && p.Y <= 594;
}

bool IsEnemyAircraft(const TUnit& u) { return IsAircraft(u.Kind) && !u.Friendly && u.Health > 0 && !u.Downed; }

bool IsIncoming(const TUnit& u) { return IsOrdnance(u.Kind) && !u.Friendly && u.Target == 0 && u.Health > 0; }

bool IsBonusToStrike(const View& v, const TUnit& u) {
  return IsBonus(u.Kind) && v.type == GameType::FlakBattery && !u.HitByPlayer && CollectsByStriking(u.Kind);
}

// Bursts appear at the pointer in the same frame, so they lead by one frame's
// motion; the gunboat's shells fly, so they lead by their flight time as well.
TPoint2f LeadPoint(const View& v, const TUnit& u, float vx, float vy) {
  double t = v.step, drop = 0;
  if (v.type == GameType::Gunboat) {
    const double gunX = v.craft.X - 7, gunY = v.craft.Y - 40;
    for (int i = 0; i < 2; ++i) {
      const double dx = WrapDeltaX(F32(u.X + vx * v.speed * t - gunX)), dy = u.Y + vy * v.speed * t - gunY;
      const double flight = std::sqrt(dx * dx + dy * dy) / (kGunboatShellSpeed * v.speed);
      t = v.step + flight;
      drop = kShellSag * v.speed * flight * flight;  // the shells' path bends down on the way
    }
  }
  return TPoint2f{WrapX(F32(u.X + vx * v.speed * t)), F32(u.Y + vy * v.speed * t - drop)};
}

float DistanceToCraft(const View& v, const TUnit& u) {
  return std::fabs(WrapDeltaX(u.X - v.craft.X)) + std::fabs(u.Y - v.craft.Y);
}

// What it can do to the craft, how soon, and for the battery how quickly it can be reached.
float Priority(const View& v, const TUnit& u, int32_t aimed, int32_t slot) {
  float p = 0;
  if (IsEnemyAircraft(u)) {
    p = IsBomber(u.Kind) ? 3.0f : IsFighter(u.Kind) ? 2.5f : 2.0f;
    if (u.Target == 0) p += 1.5f;  // it is going for the craft
    if (v.type == GameType::FlakBattery)
      p += 3 * 400 / (400 + std::fabs(ScreenX(v, u.X) - 400));  // the battery has only the clock to fear
    else
      p += 4 * 300 / (300 + DistanceToCraft(v, u));
  } else if (IsIncoming(u) && v.type != GameType::FlakBattery && !IsTorpedo(u.Kind) && u.Y < kBaseWaterLine - 20) {
    // Ordnance in the air can be shot down before it arrives.
    const float d = DistanceToCraft(v, u);
    if (d > 450) return 0;
    p = 3 + 5 * 150 / (150 + d);
  } else if (IsBonusToStrike(v, u)) {
    p = u.Kind == 96 || u.Kind == 97 ? 6.0f + 300 / (30 + v.g.play.TimeLeft) : 4.0f;
  } else {
    return 0;
  }
  if (slot == aimed) p += 0.7f;  // keep on one target rather than sweep between two
  return p;
}

int32_t ChooseTarget(const View& v, int32_t aimed, const Sight* sight, float bonusInterest, int32_t& anywhere) {
  const World& w = v.g.world;
  int32_t best = -1;
  float bestP = 0, anywhereP = 0;
  anywhere = -1;
  for (int32_t p = 1; p <= w.Units.Count(); ++p) {
    const int32_t slot = w.Units.Order(p);
    if (sight && !sight->Seen(slot)) continue;
    const TUnit& u = w.Units[slot];
    float pr = Priority(v, u, aimed, slot);
    if (IsBonus(u.Kind)) pr *= bonusInterest;
    if (pr <= 0) continue;
    if (pr > anywhereP) {
      anywhereP = pr;
      anywhere = slot;
    }
    if (pr > bestP && OnScreen(v, LeadPoint(v, u), 55)) {
      bestP = pr;
      best = slot;
    }
  }
  return best;
}

// Friendly aircraft and, outside the battery, the bonuses near a point.
bool SparesFriends(const View& v, TPoint2f at) {
  const World& w = v.g.world;
  for (int32_t p = 1; p <= w.Units.Count(); ++p) {
    const TUnit& u = w.Units.At(p);
    const bool spare = (IsAircraftOrCarrier(u.Kind) && u.Friendly) ||
                       (IsBonus(u.Kind) && v.type != GameType::FlakBattery);
    if (spare && std::fabs(WrapDeltaX(u.X - at.X)) < 55 && std::fabs(u.Y - at.Y) < 55) return false;
  }
  return true;
}

int32_t FindCluster(const View& v, float reach, TPoint2f& middle, const Sight* sight) {
  const World& w = v.g.world;
  auto counts = [&](int32_t p) {
    const TUnit& u = w.Units.At(p);
    return IsEnemyAircraft(u) && (!sight || sight->Seen(w.Units.Order(p)));
  };
  int32_t best = 0;
  for (int32_t p = 1; p <= w.Units.Count(); ++p) {
    if (!counts(p)) continue;
    const TPoint2f at = LeadPoint(v, w.Units.At(p));
    if (!OnScreen(v, at, 60)) continue;
    int32_t n = 0;
    double sx = 0, sy = 0;
    for (int32_t q = 1; q <= w.Units.Count(); ++q) {
      if (!counts(q)) continue;
      const TPoint2f bt = LeadPoint(v, w.Units.At(q));
      const float dx = WrapDeltaX(bt.X - at.X);
      if (std::fabs(dx) < reach && std::fabs(bt.Y - at.Y) < reach) {
        ++n;
        sx += dx;
        sy += bt.Y;
      }
    }
    if (n > best) {
      best = n;
      middle = TPoint2f{WrapX(F32(at.X + sx / n)), F32(sy / n)};
    }
  }
  return best;
}

float BombReach(const View& v) { return (40.0f * v.g.player.Equipment(kEquipBombs).Grade + 50) * 0.4f; }

void PointAt(const View& v, TPoint2f at, int32_t& x, int32_t& y) {
  const int32_t edge = v.type == GameType::FlakBattery || v.type == GameType::Battleship ? 52 : 0;
  x = std::clamp(static_cast<int32_t>(std::lround(ScreenX(v, at.X))), edge, 799 - edge);
  y = std::clamp(static_cast<int32_t>(std::lround(at.Y)), 0, 599);
}

int32_t ScrollToward(const View& v, float worldX) {
  const float x = ScreenX(v, worldX);
  if (x > 560) return +1;
  if (x < 240) return -1;
  return 0;
}

// The gunboat's bursts are shorter, to spare its ammunition.
bool BurstAllows(const View& v, AutoplayState& s) {
  const bool boat = v.type == GameType::Gunboat;
  s.BurstClock += v.step;
  if (s.BurstClock > (s.BurstOn ? (boat ? 22.0f : 40.0f) : (boat ? 8.0f : 6.0f))) {
    s.BurstOn = !s.BurstOn;
    s.BurstClock = 0;
  }
  return s.BurstOn;
}

// The gunboat's gun nearly empty, nothing near, and not firing.
bool WantsReloadInLull(const View& v, bool firing) {
  if (v.type != GameType::Gunboat || firing || v.g.player.Reloading) return false;
  const float full = 45.0f * v.g.player.Equipment(kEquipGuns).Grade + 55;
  if (v.g.player.BoatAmmo > 0.35f * full) return false;
  const World& w = v.g.world;
  for (int32_t p = 1; p <= w.Units.Count(); ++p) {
    const TUnit& u = w.Units.At(p);
    if ((IsEnemyAircraft(u) && DistanceToCraft(v, u) < 700) || IsIncoming(u)) return false;
  }
  return true;
}

}  // namespace kelvarn
