#include "sim/player/steering.h"

#include "sim/game_passes.h"
#include "world/world_math.h"
#include "sim/steering_keys.h"

namespace kelvarn {

namespace {

// The engine winds down by itself.
void DecayThrust(TUnit& craft, float ff) {
  if (craft.Thrust > 0)
    craft.Thrust = F32(craft.Thrust - 0.09 * ff);
  else
    craft.Thrust = F32(craft.Thrust + 0.09 * ff);
}

void SteerCruiser(TUnit& craft, float ff, bool direct, bool left, bool right) {
  if (!direct) {
    if (right) craft.Thrust += ff;
    if (left) craft.Thrust -= ff;
    craft.Thrust = ClampAbs(craft.MaxThrust, craft.Thrust);
  } else {
    // Direct steering turns the ship about at once and drives it twice as hard.
    if (right) {
      if (craft.VX < 0) craft.VX = craft.MaxThrust;
      craft.Thrust = 2 * craft.MaxThrust;
    }
    if (left) {
      if (craft.VX > 0) craft.VX = -craft.MaxThrust;
      craft.Thrust = -2 * craft.MaxThrust;
    }
  }
  DecayThrust(craft, ff);
}

// A reversal's kick: one frame of eightfold thrust before the next clamp, as
// at 50 frames a second, whose frame factor is 0.5. A frame of another length
// gets the thrust that gives the same push over its own step.
float ReversalThrust(const TUnit& craft, float ff) {
  constexpr float kFrameFactorAt50 = 0.5f;
  const float scale = ff > 0 ? kFrameFactorAt50 / ff : 1.0f;
  return 8 * craft.MaxThrust * scale;
}

void SteerGunboat(TUnit& craft, float ff, bool direct, bool left, bool right) {
  if (!direct) craft.Thrust = ClampAbs(craft.MaxThrust, craft.Thrust);
  DecayThrust(craft, ff);
  if (!direct) {
    if (right) {
      if (craft.VX < 0) craft.Thrust = ReversalThrust(craft, ff);
      craft.Thrust += ff;
    }
    if (left) {
      if (craft.VX > 0) craft.Thrust = -ReversalThrust(craft, ff);
      craft.Thrust -= ff;
    }
  } else {
    if (right) {
      if (craft.VX < 0) craft.VX = F32(0.8 * craft.MaxThrust);
      craft.Thrust = 2 * craft.MaxThrust;
    }
    if (left) {
      if (craft.VX > 0) craft.VX = F32(-0.8 * craft.MaxThrust);
      craft.Thrust = -2 * craft.MaxThrust;
    }
  }
}

}  // namespace

void SteerShip(Game& g, bool left, bool right) {
  TUnit& craft = g.world.Units[0];
  const float ff = g.frame.FrameFactor;
  const bool direct = g.player.EffectActive(kEffectDirectSteering);
  // After the game has ended the ship no longer answers the keys.
  if (g.frame.GameOver) left = right = false;
  switch (GameTypeOf(g.settings.GameMode)) {
    case GameType::Cruiser: SteerCruiser(craft, ff, direct, left, right); break;
    case GameType::Gunboat: SteerGunboat(craft, ff, direct, left, right); break;
    default: break;
  }
}

void SteerPlayer(Game& g) { SteerShip(g, SteerLeftHeld(g), SteerRightHeld(g)); }

}  // namespace kelvarn
