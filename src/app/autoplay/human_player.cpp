#include "app/autoplay/human_player.h"

#include <algorithm>
#include <cmath>

#include "app/autoplay/autoplay.h"
#include "app/autoplay/human_body.h"
#include "app/autoplay/tactics.h"
#include "world/world_math.h"

namespace kelvarn {

namespace {

// The pointer is thought to be on the target within this many of its widths, and the button goes down.
constexpr float kFireWithinWidths = 1.0f;
// A burst's square reaches this far round its point.
constexpr float kBurstReach = 12;

// How wide a target is to the hand: its body and the burst's reach round the pointer.
float TargetWidth(const TUnit& u) { return 2 * (std::max(u.Radius, 6) + kBurstReach); }

// The player's picture of where to point at a unit: it leads it by its judged
// speed, and sees it as it was a moment ago, which the same judged speed makes up for.
TPoint2f JudgedAim(const View& v, const HumanState& h, const HumanLimits& limits, int32_t slot, float& vx, float& vy) {
  const TUnit& u = v.g.world.Units[slot];
  const float judged = 1 + h.Eyes.SpeedError[static_cast<size_t>(slot)];
  vx = u.VX * judged;
  vy = u.VY * judged;
  const TPoint2f lead = LeadPoint(v, u, vx, vy);
  const float late = limits.SeeingDelay * kTimeUnitsPerSecond * v.speed;
  return TPoint2f{WrapX(lead.X + (vx - u.VX) * late), lead.Y + (vy - u.VY) * late};
}

// The eyes move to a new target; the hand follows after the switch.
void Attend(HumanState& h, const HumanLimits& limits, int32_t target) {
  if (target == h.Attended) return;
  h.Attended = target;
  h.SwitchLeft = target >= 0 ? DrawDelay(h.Dice, limits.SwitchDelay, limits.ReactionSpread) : 0;
}

// The screen point of a world point, kept off the scrolling edges.
void ScreenPoint(const View& v, TPoint2f at, float& x, float& y) {
  int32_t px = 0, py = 0;
  PointAt(v, at, px, py);
  x = static_cast<float>(px);
  y = static_cast<float>(py);
}

void Aim(const View& v, AutoplayState& s, const HumanLimits& limits, AutoplayIntent& out) {
  HumanState& h = s.Human;
  int32_t known = -1;
  const int32_t target = ChooseTarget(v, h.Attended, &h.Eyes, limits.BonusInterest, known);
  Attend(h, limits, target);
  s.AimSlot = h.Attended;
  const bool burst = BurstAllows(v, s);
  if (v.type == GameType::FlakBattery || v.type == GameType::Battleship) {
    // With nothing known to shoot the battery looks round, one way.
    out.Steer = known >= 0 ? ScrollToward(v, v.g.world.Units[known].X) : v.type == GameType::FlakBattery ? h.ScrollSide : 0;
  }
  if (h.Attended < 0 || h.SwitchLeft > 0 || h.Bombing) return;
  float vx = 0, vy = 0;
  const TPoint2f at = JudgedAim(v, h, limits, h.Attended, vx, vy);
  float x = 0, y = 0;
  ScreenPoint(v, at, x, y);
  const TUnit& u = v.g.world.Units[h.Attended];
  const float width = TargetWidth(u);
  const float perSecond = kTimeUnitsPerSecond * v.speed;
  if (HandAtRest(h.Mouse)) StartStroke(h, limits, x, y, vx * perSecond, vy * perSecond, width);
  const bool onTarget = std::hypot(h.Mouse.X - x, h.Mouse.Y - y) < kFireWithinWidths * width;
  out.Fire = burst && onTarget && SparesFriends(v, at);
  if (v.type == GameType::Gunboat && out.Fire) {
    // Far shots miss more often: with little ammunition left keep it for near ones.
    const float full = 45.0f * v.g.player.Equipment(kEquipGuns).Grade + 55;
    if (v.g.player.BoatAmmo < 0.3f * full && DistanceToCraft(v, u) > 350) out.Fire = false;
  }
}

// The gunboat's gun emptied into the sky in a quiet moment, once the hand is up there.
void ReloadInLull(const View& v, HumanState& h, const HumanLimits& limits, AutoplayIntent& out) {
  if (h.Bombing || !WantsReloadInLull(v, out.Fire)) return;
  constexpr float kSkyX = 400, kSkyY = 60, kWide = 200;
  if (HandAtRest(h.Mouse) && std::hypot(h.Mouse.X - kSkyX, h.Mouse.Y - kSkyY) > kWide / 2)
    StartStroke(h, limits, kSkyX, kSkyY, 0, 0, kWide);
  out.Fire = std::hypot(h.Mouse.X - kSkyX, h.Mouse.Y - kSkyY) < kWide / 2;
}

// Now and then the player thinks of the bombs; a bunch big enough then gets
// one, once the hand has reached it.
void DropBombs(const View& v, AutoplayState& s, const HumanLimits& limits, AutoplayIntent& out) {
  HumanState& h = s.Human;
  s.BombClock += v.step;
  const TEquipment& bombs = v.g.player.Equipment(kEquipBombs);
  if (bombs.Grade <= 0 || bombs.Stock < 1 || s.BombClock < 30) {
    h.Bombing = false;
    return;
  }
  if (!h.Bombing) {
    if (h.Eyes.Now < h.NextBombThought) return;
    h.NextBombThought = h.Eyes.Now + DrawDelay(h.Dice, 1 / limits.BombThoughts, 0.5f);
  }
  const float reach = BombReach(v);
  TPoint2f middle{};
  const int32_t n = FindCluster(v, reach, middle, &h.Eyes);
  h.Bombing = n >= limits.BombBunch || (n >= limits.BombBunch - 1 && bombs.Stock >= 4);
  if (!h.Bombing) return;
  float x = 0, y = 0;
  ScreenPoint(v, middle, x, y);
  const bool there = std::hypot(h.Mouse.X - x, h.Mouse.Y - y) < reach / 2;
  if (there) {
    out.Bomb = true;
    h.Bombing = false;
    s.BombClock = 0;
  } else if (HandAtRest(h.Mouse)) {
    StartStroke(h, limits, x, y, 0, 0, reach);
  }
  out.Fire = false;  // the hand is busy with the bomb
}

// The ship: where to go is chosen now and then, the keys follow at a human pace.
void Sail(const Game& g, AutoplayState& s, const HumanLimits& limits, AutoplayIntent& out) {
  HumanState& h = s.Human;
  if (h.Eyes.Now >= h.NextSteerChoice) {
    ChooseShipGoal(g, s, &h);
    float wait = DrawDelay(h.Dice, limits.SteerInterval, limits.ReactionSpread);
    if (h.Dice.Random() < limits.LateChance) wait += DrawDelay(h.Dice, limits.ReactionMean, limits.ReactionSpread);
    h.NextSteerChoice = h.Eyes.Now + wait;
  }
  out.Steer = SteerToward(g, s.DodgeX);
}

// A key is pressed or let go only at a human pace.
void PaceKeys(HumanState& h, const HumanLimits& limits, AutoplayIntent& out) {
  if (out.Steer != h.Keys && h.Eyes.Now >= h.NextKeyChange) {
    h.Keys = out.Steer;
    h.NextKeyChange = h.Eyes.Now + DrawDelay(h.Dice, limits.KeyInterval, limits.ReactionSpread);
  }
  out.Steer = h.Keys;
}

}  // namespace

uint64_t HumanDiceSeed(uint64_t seed) { return seed ^ 0x6A09E667F3BCC909ull; }

AutoplayIntent DecideHuman(const Game& g, AutoplayState& s, AutoplayIntent out) {
  const HumanLimits& limits = LimitsOf(s.Level);
  HumanState& h = s.Human;
  const View v = ViewOf(g);
  const float seconds = 1 / std::clamp(g.frame.Fps, 10.0f, 200.0f);
  if (!h.HandPlaced) {  // the hand takes the mouse where the pointer is
    h.Mouse = Hand{};
    h.Mouse.X = h.Mouse.ToX = static_cast<float>(g.frame.MouseX);
    h.Mouse.Y = h.Mouse.ToY = static_cast<float>(g.frame.MouseY);
    h.HandPlaced = true;
  }
  LookAround(v, h, limits, seconds);
  h.SwitchLeft = std::max(0.0f, h.SwitchLeft - seconds);
  MoveHand(h.Mouse, seconds);
  Aim(v, s, limits, out);
  ReloadInLull(v, h, limits, out);
  DropBombs(v, s, limits, out);
  if (Sails(v.type)) Sail(g, s, limits, out);
  PaceKeys(h, limits, out);
  out.PointerX = std::clamp(static_cast<int32_t>(std::lround(h.Mouse.X)), 0, 799);
  out.PointerY = std::clamp(static_cast<int32_t>(std::lround(h.Mouse.Y)), 0, 599);
  return out;
}

}  // namespace kelvarn
