#include "app/autoplay/autoplay.h"

#include <algorithm>
#include <cmath>

#include "platform/virtual_keys.h"
#include "world/unit_kinds.h"
#include "world/world_math.h"

namespace kelvarn {

namespace {

constexpr float kWaterLine = 521;
constexpr float kGunboatShellSpeed = 28;  // the gunboat's shells, per time unit
constexpr double kShellSag = 0.25;        // half their gravity: how far they sink in a squared time unit

// What one frame's decisions read: the view, the time step, the craft.
struct View {
  const Game& g;
  GameType type;
  float left;   // world x of the screen's left edge
  float step;   // time units of a frame
  float speed;  // the difficulty's speed factor
  const TUnit& craft;
};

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

// Enemy mines, torpedoes, bombs and missiles on their way to the craft.
bool IsIncoming(const TUnit& u) { return IsOrdnance(u.Kind) && !u.Friendly && u.Target == 0 && u.Health > 0; }

// Bonuses worth striking in the battery game, where striking collects them.
bool CollectsByStriking(int32_t kind) {
  switch (kind) {
    case 96: case 97: case 99: case 103: case 106: case 108: case 109: case 110: case 111: case 112: case 113:
    case 114: case 115: case 117: return true;
    default: return false;
  }
}

// Where a unit will be when what is fired now reaches it. Bursts appear at the
// pointer in the same frame, so they lead by one frame's motion; the gunboat's
// shells fly, so they lead by their flight time as well.
TPoint2f LeadPoint(const View& v, const TUnit& u) {
  double t = v.step, drop = 0;
  if (v.type == GameType::Gunboat) {
    const double gunX = v.craft.X - 7, gunY = v.craft.Y - 40;
    for (int i = 0; i < 2; ++i) {
      const double dx = WrapDeltaX(F32(u.X + u.VX * v.speed * t - gunX)), dy = u.Y + u.VY * v.speed * t - gunY;
      const double flight = std::sqrt(dx * dx + dy * dy) / (kGunboatShellSpeed * v.speed);
      t = v.step + flight;
      drop = kShellSag * v.speed * flight * flight;  // the shells' path bends down on the way
    }
  }
  return TPoint2f{WrapX(F32(u.X + u.VX * v.speed * t)), F32(u.Y + u.VY * v.speed * t - drop)};
}

float DistanceToCraft(const View& v, const TUnit& u) {
  return std::fabs(WrapDeltaX(u.X - v.craft.X)) + std::fabs(u.Y - v.craft.Y);
}

// How much a unit matters now: what it can do to the craft, how soon, and
// for the battery how quickly it can be reached.
float Priority(const View& v, const TUnit& u, const AutoplayState& s, int32_t slot) {
  float p = 0;
  if (IsEnemyAircraft(u)) {
    p = IsBomber(u.Kind) ? 3.0f : IsFighter(u.Kind) ? 2.5f : 2.0f;
    if (u.Target == 0) p += 1.5f;  // it is going for the craft
    if (v.type == GameType::FlakBattery)
      p += 3 * 400 / (400 + std::fabs(ScreenX(v, u.X) - 400));  // the battery has only the clock to fear
    else
      p += 4 * 300 / (300 + DistanceToCraft(v, u));
  } else if (IsIncoming(u) && v.type != GameType::FlakBattery && !IsTorpedo(u.Kind) && u.Y < kWaterLine - 20) {
    // Ordnance in the air can be shot down before it arrives.
    const float d = DistanceToCraft(v, u);
    if (d > 450) return 0;
    p = 3 + 5 * 150 / (150 + d);
  } else if (IsBonus(u.Kind) && v.type == GameType::FlakBattery && !u.HitByPlayer && CollectsByStriking(u.Kind)) {
    p = u.Kind == 96 || u.Kind == 97 ? 6.0f + 300 / (30 + v.g.play.TimeLeft) : 4.0f;
  } else {
    return 0;
  }
  if (slot == s.AimSlot) p += 0.7f;  // keep on one target rather than sweep between two
  return p;
}

// Friendly aircraft and, outside the battery, the bonuses near a point: the
// guns' bursts would strike them too.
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

// The densest bunch of enemy aircraft on screen within a bomb's reach; the
// count of aircraft in it, and its middle.
int32_t FindCluster(const View& v, float reach, TPoint2f& middle) {
  const World& w = v.g.world;
  int32_t best = 0;
  for (int32_t p = 1; p <= w.Units.Count(); ++p) {
    const TUnit& a = w.Units.At(p);
    if (!IsEnemyAircraft(a)) continue;
    const TPoint2f at = LeadPoint(v, a);
    if (!OnScreen(v, at, 60)) continue;
    int32_t n = 0;
    double sx = 0, sy = 0;
    for (int32_t q = 1; q <= w.Units.Count(); ++q) {
      const TUnit& b = w.Units.At(q);
      if (!IsEnemyAircraft(b)) continue;
      const TPoint2f bt = LeadPoint(v, b);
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

// The pointer's place for a world point; the battery and the warship keep it
// off the edges, where the pointer scrolls the view.
void PointAt(const View& v, TPoint2f at, AutoplayIntent& out) {
  const int32_t edge = v.type == GameType::FlakBattery || v.type == GameType::Battleship ? 52 : 0;
  out.PointerX = std::clamp(static_cast<int32_t>(std::lround(ScreenX(v, at.X))), edge, 799 - edge);
  out.PointerY = std::clamp(static_cast<int32_t>(std::lround(at.Y)), 0, 599);
}

// The battery scrolls toward the target with the keys, the warship within its window.
int32_t ScrollToward(const View& v, float worldX) {
  const float x = ScreenX(v, worldX);
  if (x > 560) return +1;
  if (x < 240) return -1;
  return 0;
}

// Bursts of fire with short pauses, as a person gives them; the gunboat's
// shorter, to spare its ammunition.
bool BurstAllows(const View& v, AutoplayState& s) {
  const bool boat = v.type == GameType::Gunboat;
  s.BurstClock += v.step;
  if (s.BurstClock > (s.BurstOn ? (boat ? 22.0f : 40.0f) : (boat ? 8.0f : 6.0f))) {
    s.BurstOn = !s.BurstOn;
    s.BurstClock = 0;
  }
  return s.BurstOn;
}

void Aim(const View& v, AutoplayState& s, AutoplayIntent& out) {
  const World& w = v.g.world;
  int32_t best = -1, bestAnywhere = -1;
  float bestP = 0, bestAnywhereP = 0;
  for (int32_t p = 1; p <= w.Units.Count(); ++p) {
    const int32_t slot = w.Units.Order(p);
    const TUnit& u = w.Units[slot];
    const float pr = Priority(v, u, s, slot);
    if (pr <= 0) continue;
    if (pr > bestAnywhereP) {
      bestAnywhereP = pr;
      bestAnywhere = slot;
    }
    if (pr > bestP && OnScreen(v, LeadPoint(v, u), 55)) {
      bestP = pr;
      best = slot;
    }
  }
  if (v.type == GameType::FlakBattery || v.type == GameType::Battleship)
    out.Steer = bestAnywhere >= 0 ? ScrollToward(v, w.Units[bestAnywhere].X) : 0;
  s.AimSlot = best;
  const bool burst = BurstAllows(v, s);
  if (best < 0) {
    out.PointerX = 400;
    out.PointerY = 200;
    return;
  }
  const TUnit& u = w.Units[best];
  const TPoint2f at = LeadPoint(v, u);
  PointAt(v, at, out);
  out.Fire = burst && SparesFriends(v, at);
  if (v.type == GameType::Gunboat && out.Fire) {
    // Far shots miss more often: with little ammunition left keep it for near ones.
    const float full = 45.0f * v.g.player.Equipment(kEquipGuns).Grade + 55;
    if (v.g.player.BoatAmmo < 0.3f * full && DistanceToCraft(v, u) > 350) out.Fire = false;
  }
}

// A gun nearly empty in a quiet moment is emptied, so that it refills before
// the next attack rather than during it.
void ReloadInLull(const View& v, AutoplayIntent& out) {
  if (v.type != GameType::Gunboat || out.Fire || v.g.player.Reloading) return;
  const float full = 45.0f * v.g.player.Equipment(kEquipGuns).Grade + 55;
  if (v.g.player.BoatAmmo > 0.35f * full) return;
  const World& w = v.g.world;
  for (int32_t p = 1; p <= w.Units.Count(); ++p) {
    const TUnit& u = w.Units.At(p);
    if ((IsEnemyAircraft(u) && DistanceToCraft(v, u) < 700) || IsIncoming(u)) return;
  }
  out.PointerX = 400;
  out.PointerY = 60;
  out.Fire = true;
}

void DropBombs(const View& v, AutoplayState& s, AutoplayIntent& out) {
  s.BombClock += v.step;
  const TEquipment& bombs = v.g.player.Equipment(kEquipBombs);
  if (bombs.Grade <= 0 || bombs.Stock < 1 || s.BombClock < 30) return;
  const float reach = (40.0f * bombs.Grade + 50) * 0.4f;
  TPoint2f middle{};
  const int32_t n = FindCluster(v, reach, middle);
  if (n >= 3 || (n >= 2 && bombs.Stock >= 4)) {
    PointAt(v, middle, out);
    out.Bomb = true;
    s.BombClock = 0;
  }
}

}  // namespace

AutoplayIntent DecideAutoplay(const Game& g, AutoplayState& s) {
  AutoplayIntent out;
  out.PointerX = g.frame.MouseX;
  out.PointerY = g.frame.MouseY;
  if (!g.frame.InGame || g.frame.GameOver || g.frame.ExitConfirm) return out;
  const View v = ViewOf(g);
  Aim(v, s, out);
  ReloadInLull(v, out);
  DropBombs(v, s, out);
  if (Sails(v.type)) out.Steer = SteerToward(g, ChooseShipGoal(g, s));
  return out;
}

int32_t AutoplayEvents(const Game& g, const AutoplayIntent& in, std::array<ScriptEvent, kMaxAutoplayEvents>& out) {
  using T = ScriptEvent::Type;
  int32_t n = 0;
  auto add = [&](T kind, bool right = false, int32_t key = 0) {
    ScriptEvent& e = out[static_cast<size_t>(n++)];
    e = ScriptEvent{};
    e.Kind = kind;
    e.Right = right;
    e.Key = key;
    e.X = in.PointerX;
    e.Y = in.PointerY;
  };
  const FrameState& s = g.frame;
  if (in.PointerX != s.MouseX || in.PointerY != s.MouseY) add(T::Move);
  if (in.Bomb) {
    add(T::Down, true);
    add(T::Up, true);
  }
  if (in.Fire != s.LeftHeld) add(in.Fire ? T::Down : T::Up);
  const bool left = in.Steer < 0, right = in.Steer > 0;
  if (left != s.KeysHeld[kVkLeft]) add(left ? T::Hold : T::Release, false, kVkLeft);
  if (right != s.KeysHeld[kVkRight]) add(right ? T::Hold : T::Release, false, kVkRight);
  return n;
}

}  // namespace kelvarn
