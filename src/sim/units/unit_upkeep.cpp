// The bookkeeping at the start of every unit's step: the side count, the
// engine sounds and the clocks.
#include "sim/chance_per_second.h"
#include "sim/sound_play.h"
#include "sim/units/unit_sprite_kinds.h"
#include "sim/units/unit_steps.h"
#include "world/difficulty_tables.h"
#include "world/unit_types.h"

namespace kelvarn {

namespace {

constexpr float kChuteOpen = 19;  // the parachute's last opening frame

}  // namespace

// The bonus carrier is not counted: the level neither waits for it nor lets
// it take an enemy's or a friend's place.
void CountSide(Game& g, TUnit& u, UnitStep&) {
  if (IsAircraft(u.Kind)) ++g.play.SideCount[u.Friendly ? 1 : 0];
}

void PlayEngineSound(Game& g, TUnit& u, UnitStep&) {
  if (g.frame.Paused || u.Kind > kLastFighter || !OneInAt50(g.rng, g.frame, 250)) return;
  if (HasRotorFrames(UnitTypes[u.Kind].Sprite))
    SoundPlay(g, -200, "Helicopter", u.X);
  else
    SoundPlay(g, -400, "Fighter", u.X);
}

void AdvanceTimers(Game& g, TUnit& u, UnitStep&) {
  const float f = g.frame.FrameFactor;
  if ((u.Chute2 || u.Chute3) && u.SubFrame < kChuteOpen) {
    u.SubFrame += f;
    if (u.SubFrame > kChuteOpen) u.SubFrame = kChuteOpen;
  }
  u.SplashTimer += f;
  const int32_t sprayLimit = DetailLevels[static_cast<size_t>(g.settings.GraphicLevel)].SprayLimit;
  if (u.SprayTimer < sprayLimit * 0.5 + 1) u.SprayTimer += f;
  if (IsAircraftOrCarrier(u.Kind)) {
    u.Timer1 = F32(u.Timer1 + static_cast<double>(f) * u.TimerRate);
    u.Timer2 = F32(u.Timer2 + static_cast<double>(f) * u.TimerRate);
  }
}

}  // namespace kelvarn
