// When a unit leaves the world: anything far above or below the screen, and
// aircraft that have lost touch with the fight. Shots and weapons end by
// their range, life time or contact, and leave here only by the bounds.
#include <cmath>

#include "sim/units/unit_steps.h"
#include "world/world_math.h"

namespace kelvarn {

namespace {

constexpr float kLowestY = 650, kHighestY = -400;
constexpr float kOutOfReach = 800;        // from the player's craft
constexpr float kUnarmedOutOfView = 500;  // from the middle of the screen
constexpr float kScreenMiddle = 400;

// A sailing craft leaves behind the aircraft that hunt it: once the craft
// runs fast and has pushed the view ahead of it, an attacker this far behind
// the middle of the screen gives up.
struct LeftBehindRule {
  float AheadRight;  // the craft's screen x beyond which it runs to the right
  float AheadLeft;   // and below which it runs to the left
  float Speed;       // the craft's speed that counts as running
  float Behind;      // how far behind the middle of the screen
};
constexpr LeftBehindRule kCruiserLeavesBehind{400, 400, 5, 440};
constexpr LeftBehindRule kGunboatLeavesBehind{480, 320, 5, 440};

bool LeftBehind(const Game& g, const TUnit& u, const LeftBehindRule& rule) {
  const TUnit& craft = g.world.Units[0];
  const float d = WrapDeltaX(u.X - (static_cast<float>(g.renderer.CameraLeft) + kScreenMiddle));
  const float s = WrapX(craft.X - g.play.CameraX);
  return (s > rule.AheadRight && craft.VX > rule.Speed && d < -rule.Behind) ||
         (s < rule.AheadLeft && craft.VX < -rule.Speed && d > rule.Behind);
}

bool Leaves(const Game& g, const TUnit& u) {
  if (u.Y > kLowestY || u.Y < kHighestY) return true;
  if (!IsAircraftOrCarrier(u.Kind)) return false;
  const GameType type = GameTypeOf(g.settings.GameMode);
  if (u.Target == 0) {
    if (type != GameType::FlakBattery && std::fabs(WrapDeltaX(g.world.Units[0].X - u.X)) > kOutOfReach) return true;
    if (type == GameType::Cruiser && LeftBehind(g, u, kCruiserLeavesBehind)) return true;
    if (type == GameType::Gunboat && LeftBehind(g, u, kGunboatLeavesBehind)) return true;
  }
  // Out of ammunition, it flies home once out of view.
  return u.Weapon == 0 &&
         std::fabs(WrapDeltaX(static_cast<float>(g.renderer.CameraLeft) + kScreenMiddle - u.X)) > kUnarmedOutOfView;
}

}  // namespace

void LeaveWorld(Game& g, TUnit& u, UnitStep& step) {
  if (!step.RemoveUnit && Leaves(g, u)) step.RemoveUnit = true;
}

}  // namespace kelvarn
