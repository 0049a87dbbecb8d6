#pragma once
// Helicopters, fighters and bombers of either side, in the unit pass.
// An aircraft patrols toward a goal point, starts a new manoeuvre at
// intervals, makes an attack run on its target when the target is ahead and
// within reach of its weapon, and pulls up when it comes too low over the
// water. It only chooses its goal point, wanted heading, thrust and frames;
// the common turn and thrust rules (turn_and_thrust.h) then fly it. Each
// family has its own file; what they share is here.
#include <cstdint>

#include "game.h"
#include "sim/units/unit_step.h"

namespace kelvarn {

// The behaviour of the unit's family, for aircraft and the bonus carrier.
void FlyAircraft(Game& g, TUnit& u, UnitStep& step);

void FlyHelicopter(Game& g, TUnit& u, UnitStep& step);
void FlyFighter(Game& g, TUnit& u, UnitStep& step);
void FlyBomber(Game& g, TUnit& u, UnitStep& step);  // also the bonus carrier

// What an aircraft makes of its target at the start of its step. It looks at
// the target's lead point, where the target will be after a twentieth of the
// rough distance to it in time units.
struct AircraftSight {
  int32_t Target;  // slot, or -1 without one
  float DX;        // x from the aircraft to the lead point; 1500 without a target
  float Dist;      // distance to the lead point; 1500 without a target
  float Floor;     // the lowest y the aircraft accepts
};

// The floor is 400 while the player's shield is up, else this.
AircraftSight LookAtTarget(const Game& g, const TUnit& u, float floorWithoutShield);

// Where a run aims: where the target will be when the current weapon's shot
// gets there, and, at the player's craft, off by the aircraft's aim offset.
struct AircraftAim {
  TPoint2f Point;  // (0, 0) without a target
  float Angle;     // heading from the aircraft to Point
  float Error;     // Angle less the heading, mirrored with the picture
};
AircraftAim AimRun(const Game& g, const TUnit& u, const AircraftSight& sight);

// Heads 400 on once the goal point is reached.
void Patrol(TUnit& u);
// Breaks off a run or a manoeuvre that has come too low: full thrust, and a
// fresh goal 280 on and 80 + r x floor x spread down from the top.
void PullUp(Game& g, TUnit& u, float floor, float spread);
// Starts a run when armed, ready, and the target is ahead, farther than 100
// and within the weapon's range. The first shot leaves without waiting.
void TryStartRun(Game& g, TUnit& u, const AircraftSight& sight);
// Ends a run that came too close, lost its range or its target, or was
// stopped while firing; the next manoeuvre follows at once and does not arm.
void EndRunWhenDone(TUnit& u, const AircraftSight& sight, float range);
// The turn-back clock: true, every time it reaches 2, when the target flies
// the same way close under the aircraft (the aircraft should come round).
bool TurnBackDue(const Game& g, TUnit& u, const AircraftSight& sight);
// Sets the goal 400 behind the target as it flies.
void GoBehindTarget(const Game& g, TUnit& u, int32_t target);
// The manoeuvre clock: true, every time it reaches 1, after starting a new
// manoeuvre's common part (arming, clock rate).
bool BeginManoeuvre(Game& g, TUnit& u);
// An armed aircraft that has left its target more than 280 behind turns for
// a goal 400 beyond the target.
void ComeBackForTarget(const Game& g, TUnit& u, const AircraftSight& sight);

// How the shots of this frame leave the current weapon slot.
enum class ShotVelocity : uint8_t {
  Carried,      // dropped with the aircraft's own velocity
  Along,        // at the shot type's speed along Direction
  AlongSpread,  // the same, scattered by up to 0.025 either way
};
struct FiringSetup {
  bool Fires = false;
  TPoint2f Muzzle{};  // from the aircraft's centre
  ShotVelocity Velocity = ShotVelocity::Carried;
  float Direction = 0;
  float ShotAngle = 0;
};

// Where the muzzle flashes of plasma guns run from.
enum class FlashLine : uint8_t {
  AlongNose,  // fighters and fixed-gun helicopters: out along the heading
  FromPod,    // helicopters that aim freely: from the gun pod toward the aim
};

// Firing of helicopters and fighters: the aim sweeps across the player's
// craft, the slot reloads and fires, plasma guns flash, and an empty slot
// makes way for the other (the run ends).
void FireWeapon(Game& g, TUnit& u, UnitStep& step, const FiringSetup& setup, const AircraftAim& aim, FlashLine line);
// The time between shots of the current slot: its period scaled by the difficulty.
float ReloadPeriod(const Game& g, const TUnit& u);
// From an empty slot to the other when it has ammunition, else unarmed.
void SwitchWeaponSlot(TUnit& u);
// The muzzle flashes of one frame of plasma fire.
void FlashMuzzle(Game& g, const TUnit& u, int32_t slot, uint8_t weaponKind, FlashLine line, float aimAngle);

}  // namespace kelvarn
