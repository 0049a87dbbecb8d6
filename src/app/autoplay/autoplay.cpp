/*
 * Turns the game's state into one frame's wishes, then those wishes into input events.
 * DecideAutoplay starts from the present pointer and leaves it there outside a running game.
 * Otherwise the frame goes to the perfect player here or to DecideHuman. AutoplayEvents then emits
 * only what differs from the frame's pointer, buttons and keys.
 */
#include "app/autoplay/autoplay.h"

#include <cmath>

#include "app/autoplay/human_player.h"
#include "app/autoplay/tactics.h"
#include "platform/virtual_keys.h"

namespace kelvarn {

namespace {

// The perfect player: it sees everything at once and points at the very spot.

void Aim(const View& v, AutoplayState& s, AutoplayIntent& out) {
  const World& w = v.g.world;
  int32_t bestAnywhere = -1;
  // Passing the last aim slot lets ChooseTarget keep it; bestAnywhere, also filled by the call, is
  // what the battery and the battleship scroll toward, -1 leaving them still.
  const int32_t best = ChooseTarget(v, s.AimSlot, nullptr, 1, bestAnywhere);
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
  PointAt(v, at, out.PointerX, out.PointerY);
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
  // This runs after Aim because it reads the fire wish Aim set.
  if (!WantsReloadInLull(v, out.Fire)) return;
  out.PointerX = 400;
  out.PointerY = 60;
  out.Fire = true;
}

void DropBombs(const View& v, AutoplayState& s, AutoplayIntent& out) {
  s.BombClock += v.step;
  const TEquipment& bombs = v.g.player.Equipment(kEquipBombs);
  if (bombs.Grade <= 0 || bombs.Stock < 1 || s.BombClock < 30) return;
  TPoint2f middle{};
  const int32_t n = FindCluster(v, BombReach(v), middle, nullptr);
  // Three targets in reach, or two with at least four bombs in stock, earn a bomb; the clock
  // restarts only when one drops.
  if (n >= 3 || (n >= 2 && bombs.Stock >= 4)) {
    PointAt(v, middle, out.PointerX, out.PointerY);
    out.Bomb = true;
    s.BombClock = 0;
  }
}

AutoplayIntent DecidePerfect(const Game& g, AutoplayState& s, AutoplayIntent out) {
  const View v = ViewOf(g);
  Aim(v, s, out);
  ReloadInLull(v, out);
  DropBombs(v, s, out);
  // Steering is decided last, so for sailing types it replaces any scroll Aim set.
  if (Sails(v.type)) out.Steer = SteerToward(g, ChooseShipGoal(g, s, nullptr));
  return out;
}

}  // namespace

AutoplayIntent DecideAutoplay(const Game& g, AutoplayState& s) {
  AutoplayIntent out;
  out.PointerX = g.frame.MouseX;
  out.PointerY = g.frame.MouseY;
  if (!g.frame.InGame || g.frame.GameOver || g.frame.ExitConfirm) return out;
  return s.Level == Skill::Perfect ? DecidePerfect(g, s, out) : DecideHuman(g, s, out);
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
  // Button and keys change only when the wish differs from what is held, so at most six of the
  // eight slots are used.
  if (in.Fire != s.LeftHeld) add(in.Fire ? T::Down : T::Up);
  const bool left = in.Steer < 0, right = in.Steer > 0;
  if (left != s.KeysHeld[kVkLeft]) add(left ? T::Hold : T::Release, false, kVkLeft);
  if (right != s.KeysHeld[kVkRight]) add(right ? T::Hold : T::Release, false, kVkRight);
  return n;
}

}  // namespace kelvarn
