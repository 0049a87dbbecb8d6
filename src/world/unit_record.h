#pragma once
// The record every moving thing in the world shares, and the slot limits of
// the unit array.
#include <array>
#include <cstdint>

#include "base/offset_array.h"
#include "base/types.h"

namespace kelvarn {

constexpr int32_t kMaxUnits = 800;   // slots 1..800 hold units

// One weapon slot of a unit.
struct TUnitWeapon {
  uint8_t Kind = 0;  // unit type code of the projectile it fires
  float Reload = 0;  // time until the slot may fire again
  float Range = 0;   // horizontal distance within which it fires
  int32_t Ammo = 0;  // shots left
};

// Fields in the game's order. A freed slot keeps its values until reused;
// CreateUnit overwrites what a unit uses.
struct TUnit {
  float X = 0, Y = 0;          // centre, world coordinates
  float GoalX = 0, GoalY = 0;  // the point it steers toward
  float VX = 0, VY = 0;
  float AimDX = 0, AimDY = 0;  // aim offset from the player's position
  std::array<TPoint2f, 4> Hull{};  // body points, unrotated, from the sprite's probe points
  float Angle = 0;
  float WantAngle = 0;
  float Spin = 0;
  float Frame = 0;
  float SubFrame = 0;
  float FrameRate = 0;
  float AimSweep = 0;
  float Timer1 = 0;
  float Timer2 = 0;
  float TimerRate = 0;
  float LifeTime = 0;
  float SplashTimer = 0;
  float SprayTimer = 0;
  float Travel = 0;
  float Thrust = 0;  // 0: the unit falls
  float MaxThrust = 0;
  float TrailDist = 0;
  float Shield = 0;
  float Health = 0;  // above 0: intact; -1000 consumed by contact; -50 ran out of time
  float FrameGoal = 0;
  float TailLen = 0;
  uint8_t InUse = 0;
  uint8_t Wet = 0;
  uint8_t HasHit = 0;
  uint8_t Chute3 = 0;
  uint8_t Chute2 = 0;
  uint8_t Attacking = 0;
  uint8_t AttackReady = 0;
  uint8_t BreakOff = 0;
  uint8_t Smoking = 0;
  uint8_t Downed = 0;
  uint8_t HitByPlayer = 0;
  int32_t Radius = 0;
  int32_t Facing = 1;   // +1 or -1: the picture mirrored
  int32_t Target = -1;  // slot attacked; 0 the player's craft; negative none
  int32_t TrailLevel = 0;
  uint8_t Weapon = 0;   // weapon slot in use: 0 none, 1 or 2
  OffsetArray<TUnitWeapon, 1, 2> Weapons;
  uint8_t TrailKind = 0;
  uint8_t Friendly = 0;
  uint8_t Kind = 0;  // unit type code 0..160
};

}  // namespace kelvarn
