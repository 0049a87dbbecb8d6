// The end of a unit's step: it leaves the world, or it is drawn.
#include "render/sprite_renderer.h"
#include "sim/units/unit_sprite_kinds.h"
#include "sim/units/unit_steps.h"
#include "world/blasts.h"
#include "world/unit_types.h"
#include "world/units.h"
#include "sim/create_blast.h"

namespace kelvarn {

namespace {

// Which frame of its sprite a unit shows.
enum class FrameRule : uint8_t {
  AnimationFrame,  // the unit's Frame
  TurnAndRotor,    // the turn frame with the rotor frame inside it
  Still,           // the one picture
  Hidden,          // not a unit sprite: the craft, flashes, hits, markers
};

struct FrameRow {
  uint8_t First, Last;
  FrameRule Rule;
};

// Sprite kinds without a row show their animation frame.
constexpr FrameRow kFrameRows[] = {
    {0, 8, FrameRule::Hidden},
    {10, 17, FrameRule::Hidden},
    {kSpriteRotorHelicopter, kSpriteRotorHelicopterAlt, FrameRule::TurnAndRotor},
    {35, 48, FrameRule::Still},
    {52, 63, FrameRule::Still},
    {66, 96, FrameRule::Still},
    {99, 255, FrameRule::Hidden},
};

constexpr FrameRule FrameRuleOf(uint8_t sprite) {
  for (const FrameRow& row : kFrameRows)
    if (sprite >= row.First && sprite <= row.Last) return row.Rule;
  return FrameRule::AnimationFrame;
}

constexpr float kFriendMarkerRate = 100;  // shown for the one frame

}  // namespace

int32_t UnitDrawFrame(const TUnit& u) {
  switch (FrameRuleOf(UnitTypes[u.Kind].Sprite)) {
    case FrameRule::Hidden: return -1;
    case FrameRule::Still: return 0;
    case FrameRule::AnimationFrame: return static_cast<int32_t>(Trunc(u.Frame));
    case FrameRule::TurnAndRotor:
      return static_cast<int32_t>(Trunc(u.Frame)) * kRotorFrames + static_cast<int32_t>(Trunc(u.SubFrame));
  }
  return -1;
}

void RemoveOrDraw(Game& g, TUnit& u, UnitStep& step) {
  if (step.RemoveUnit) {
    // An enemy that got away alive comes back later in the level.
    if (IsAircraftOrCarrier(u.Kind) && !u.Friendly && u.Health > 0) ++g.play.SpawnQueue[u.Kind];
    DeleteUnit(g.world);
    return;
  }
  const int32_t frame = UnitDrawFrame(u);
  if (frame >= 0) DrawUnit(g.renderer, g.assets, TPoint2f{u.X, u.Y}, frame, u.Angle, UnitTypes[u.Kind].Sprite, u.Facing, kUnitBottomRow);
  if (IsAircraftOrCarrier(u.Kind) && u.Friendly && !g.frame.Paused)
    CreateBlast(g, TPoint2f{u.X, u.Y}, kBlastFriendMarker, 0, TPoint2f{}, kFriendMarkerRate);
}

}  // namespace kelvarn
