#pragma once
// The guns of the four crafts: where each sits on its craft, how far it
// turns and what a burst of it does.
#include <array>
#include <cstdint>

#include "world/unit_kinds.h"

namespace kelvarn {

struct TGunMount {
  float OffsetX = 0, OffsetY = 0;  // place on the craft, in the craft's own frame
  uint8_t CanFire = 0;             // this frame the pointer lies within the arc
  float Barrel = 0;                // from the mount to the muzzle
  float AimAngle = 0;              // current aim, 0 up, clockwise
  float MinAngle = 0, MaxAngle = 0;  // the arc, relative to the craft's tilt
  float FireRate = 0;              // shots per time unit
  float ShotAccum = 0;             // shots begun but not yet whole
  int32_t HalfSize = 0;            // half side of a burst's square
  int32_t Spread = 0;              // side of the square bursts scatter over round the pointer
  float Power = 0;                 // a burst's damage before the gun grade
};

constexpr int32_t kGunMountCount = 12;

// OffsetX, OffsetY, CanFire, Barrel, AimAngle, MinAngle, MaxAngle, FireRate, ShotAccum, HalfSize, Spread, Power.
inline constexpr std::array<TGunMount, kGunMountCount> kGunMountTable{{
    {44, -22, 0, 16, 0, -6.28f, 6.28f, 1, 0, 15, 50, 2.5f},  // cruiser: the turret amidships turns all round
    {-75.5f, -23, 0, 16, 0, -1.5926f, 0.7156f, 1, 0, 10, 60, 2.5f},
    {55, -20.5f, 0, 19, 0, -1.1781f, 1.3199f, 1, 0, 20, 60, 2.5f},
    {-45.5f, -1, 0, 19, 0, -1.789f, 1.4181f, 1, 0, 10, 60, 2.5f},  // battleship
    {-13, -5.5f, 0, 19, 0, -1.309f, 1.309f, 1, 0, 15, 40, 2.5f},
    {27.5f, -5.5f, 0, 19, 0, -1.309f, 1.309f, 1, 0, 15, 40, 2.5f},
    {60.5f, -1, 0, 19, 0, -1.4181f, 1.789f, 1, 0, 10, 60, 2.5f},
    {0, 0, 0, 0, 0, 0, 0, 1, 0, 10, 40, 2},  // flak battery: four guns without a place
    {0, 0, 0, 0, 0, 0, 0, 1, 0, 10, 50, 2},
    {0, 0, 0, 0, 0, 0, 0, 1, 0, 10, 55, 2},
    {0, 0, 0, 0, 0, 0, 0, 1, 0, 10, 60, 2},
    {-7, -18.5f, 0, 26, 0, -6.28f, 6.28f, 0.8f, 0, 15, 50, 2.5f},  // gunboat: one gun firing shells
}};

// The mounts of one game type, First..Last inclusive.
struct MountRange {
  int32_t First, Last;
};

constexpr MountRange MountsOf(GameType type) {
  switch (type) {
    case GameType::FlakBattery: return {7, 10};
    case GameType::Battleship: return {3, 6};
    case GameType::Cruiser: return {0, 2};
    case GameType::Gunboat: return {11, 11};
  }
  return {0, -1};
}

}  // namespace kelvarn
