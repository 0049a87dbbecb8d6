#pragma once
// The player's craft beyond its unit record: equipment, timed effects, guns.
#include <array>
#include <cstddef>
#include <cstdint>

#include "base/offset_array.h"
#include "sim/player/gun_mounts.h"
#include "world/unit_kinds.h"

namespace kelvarn {

// The twelve timed effects, by what they do.
enum TimedEffectIndex : int32_t {
  kEffectEnginesJammed = 0,        // an engine-stopping weapon hit the craft
  kEffectElectricField = 1,
  kEffectHeavyShells = 2,
  kEffectSlowMotion = 3,
  kEffectFriendlyFighters = 4,     // four fighters come to help
  kEffectFriendlyHelicopters = 5,  // four helicopters come to help
  kEffectMissileJamming = 6,       // enemy missiles wander
  kEffectMissileCapture = 7,       // enemy missiles turn on their own side
  kEffectSkyStrikes = 8,
  kEffectDischarges = 9,           // bolts at the nearest enemy ordnance
  kEffectSeaMissiles = 10,
  kEffectDirectSteering = 11,
};
constexpr int32_t kTimedEffectCount = 12;

struct TTimedEffect {
  float Elapsed = 0;   // seconds since the effect started
  float Duration = 0;  // seconds the effect lasts
  float SubClock = 0;  // effect 9: time units since its last discharge
  int32_t Charges = 0;  // effects 8 and 10: strikes still to come
  uint8_t Active = 0;
};

// One piece of the craft's equipment, numbered by the bonus kind that upgrades it.
struct TEquipment {
  int32_t Grade = 0;     // 0..5; 0 means not fitted
  int32_t Capacity = 0;  // cannon: the largest charge
  uint8_t Active = 0;    // launcher: a salvo is under way; cannon: firing
  float Clock = 0;
  float Factor = 1;  // armour: damage factor; gun grade: gun factor
  float Stock = 0;   // launcher: missiles of this salvo; cannon: charge; bombs: carried
};

// A point along a sailing ship's hull, where the sea's forces are gathered.
struct THullPoint {
  float ForceX = 0, ForceY = 0;  // gathered this sub-step
  float RelX = 0, RelY = 0;      // from the craft's centre
  float WorldX = 0, WorldY = 0;  // where the point will be after this sub-step
  uint8_t InWater = 0;           // decided in the first sub-step of every frame
  uint8_t OnIce = 0;             // decided in the first sub-step of frames with spray checks
};

// A square of damage the player's guns or bombs lay down for one frame.
struct TStrikeZone {
  float X = 0, Y = 0;     // centre, world coordinates
  float Power = 0;        // hit points taken from each unit inside
  int32_t HalfSize = 0;   // half the square's side
  float Angle = 0;        // direction the sparks fly from a struck unit
};

// Every gun of every game type fires a few bursts a frame at most; bombs add one zone.
constexpr int32_t kMaxStrikeZones = 256;

constexpr int32_t kEquipArmour = kFirstEquipmentBonus, kEquipGuns = kEquipArmour + 1, kEquipShield = kEquipArmour + 2,
                  kEquipLauncher = kEquipArmour + 3, kEquipCannon = kEquipArmour + 4, kEquipBombs = kLastEquipmentBonus;

struct Player {
  std::array<TTimedEffect, kTimedEffectCount> TimedEffects{};
  std::array<TEquipment, kLastEquipmentBonus - kFirstEquipmentBonus + 1> EquipmentSlots{};

  // This frame's strike zones: emptied at the start of every game frame,
  // filled by the guns and bombs, read by the unit pass.
  std::array<TStrikeZone, kMaxStrikeZones> StrikeZones{};
  int32_t StrikeZoneCount = 0;

  bool Reloading = false;  // the gunboat's gun refills and cannot fire until full
  float BoatAmmo = 0;      // the gunboat's gun ammunition

  TEquipment& Equipment(int32_t kind) { return EquipmentSlots[static_cast<std::size_t>(kind - kEquipArmour)]; }
  const TEquipment& Equipment(int32_t kind) const {
    return EquipmentSlots[static_cast<std::size_t>(kind - kEquipArmour)];
  }

  // The guns of every craft; their aim and part-shots carry from frame to frame.
  std::array<TGunMount, kGunMountCount> GunMounts = kGunMountTable;
  // Points along the sailing ships' hulls, bow at +5, where the sea acts.
  OffsetArray<THullPoint, -5, 5> HullPoints;
  // Counts time units; the spray, foam and ice checks run in frames where it reaches 1.
  float HullTimer = 0;
  bool Firing = false;  // a gun fired this frame

  bool EffectActive(int32_t index) const { return TimedEffects[static_cast<std::size_t>(index)].Active != 0; }
};

}  // namespace kelvarn
