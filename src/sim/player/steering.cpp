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
// at 50 frames a second. A shorter frame gets proportionally more, so that its
// shorter step gives the same push; the world slowed down (a smaller step at
// the same rate) gets the smaller push it always had.
float ReversalThrust(const TUnit& craft, float fps) { return 8 * craft.MaxThrust * (fps / 50); }

void SteerGunboat(TUnit& craft, float ff, float fps, bool direct, bool left, bool right) {
  if (!direct) craft.Thrust = ClampAbs(craft.MaxThrust, craft.Thrust);
  DecayThrust(craft, ff);
  if (!direct) {
    if (right) {
      if (craft.VX < 0) craft.Thrust = ReversalThrust(craft, fps);
      craft.Thrust += ff;
    }
    if (left) {
      if (craft.VX > 0) craft.Thrust = -ReversalThrust(craft, fps);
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
    case GameType::Gunboat: SteerGunboat(craft, ff, g.frame.Fps, direct, left, right); break;
    default: break;
  }
}

void SteerPlayer(Game& g) { SteerShip(g, SteerLeftHeld(g), SteerRightHeld(g)); }

}  // namespace kelvarn
