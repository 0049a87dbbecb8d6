#pragma once
// Names for the numbers the whole game tests against: the code ranges of the
// unit types and the families they make, the kinds of free blasts and of sea
// blasts, and the four game types. The range bounds are written here and
// nowhere else.
#include <cstdint>

namespace kelvarn {

// Code ranges of the unit type table, each inclusive. The boundaries are exact.
constexpr int32_t kFirstHelicopter = 0, kLastHelicopter = 19;
constexpr int32_t kFirstFighter = 20, kLastFighter = 49;
constexpr int32_t kFirstBomber = 50, kLastBomber = 74;
constexpr int32_t kBonusCarrier = 75;  // a bomber carrying a bonus; always on the player's side
constexpr int32_t kWreckPiece = 76;    // a burning piece of a downed aircraft
// 77 and 78 are empty rows of the table; nothing creates them.
constexpr int32_t kFirstShot = 79, kLastShot = 95;            // gun and plasma shots
constexpr int32_t kFirstFlakShell = 81, kLastFlakShell = 86;  // the player's; 86 the heaviest
constexpr int32_t kFirstBonus = 96, kLastBonus = 117;
constexpr int32_t kFirstEquipmentBonus = 98, kLastEquipmentBonus = 103;  // each upgrades one piece of equipment
constexpr int32_t kFirstMine = 118, kLastMine = 127;
constexpr int32_t kFirstTorpedo = 128, kLastTorpedo = 130;
constexpr int32_t kFirstBomb = 131, kLastBomb = 146;
constexpr int32_t kFirstMissile = 147, kLastMissile = 160;
constexpr int32_t kUnitTypeCount = kLastMissile + 1;

// Everything below the bonus carrier flies and fights: helicopters, fighters, bombers.
constexpr int32_t kAircraftTypes = kBonusCarrier;
// A level's queue counts the aircraft and the bonuses: types 0..117.
constexpr int32_t kQueuedTypes = kLastBonus + 1;

enum class Family : uint8_t {
  Helicopter,
  Fighter,
  Bomber,
  BonusCarrier,
  WreckPiece,
  Shot,
  Bonus,
  Mine,
  Torpedo,
  Bomb,
  Missile,
  None,  // 77, 78 and codes past the table
};

constexpr bool KindIn(int32_t kind, int32_t first, int32_t last) { return kind >= first && kind <= last; }

constexpr Family FamilyOf(int32_t kind) {
  if (KindIn(kind, kFirstHelicopter, kLastHelicopter)) return Family::Helicopter;
  if (KindIn(kind, kFirstFighter, kLastFighter)) return Family::Fighter;
  if (KindIn(kind, kFirstBomber, kLastBomber)) return Family::Bomber;
  if (kind == kBonusCarrier) return Family::BonusCarrier;
  if (kind == kWreckPiece) return Family::WreckPiece;
  if (KindIn(kind, kFirstShot, kLastShot)) return Family::Shot;
  if (KindIn(kind, kFirstBonus, kLastBonus)) return Family::Bonus;
  if (KindIn(kind, kFirstMine, kLastMine)) return Family::Mine;
  if (KindIn(kind, kFirstTorpedo, kLastTorpedo)) return Family::Torpedo;
  if (KindIn(kind, kFirstBomb, kLastBomb)) return Family::Bomb;
  if (KindIn(kind, kFirstMissile, kLastMissile)) return Family::Missile;
  return Family::None;
}

constexpr bool IsHelicopter(int32_t kind) { return FamilyOf(kind) == Family::Helicopter; }
constexpr bool IsFighter(int32_t kind) { return FamilyOf(kind) == Family::Fighter; }
constexpr bool IsBomber(int32_t kind) { return FamilyOf(kind) == Family::Bomber; }
// Helicopters, fighters and bombers: what the nearest-target search calls aircraft.
constexpr bool IsAircraft(int32_t kind) { return kind >= 0 && kind < kAircraftTypes; }
// Aircraft and the bonus carrier, which is drawn and hit like one.
constexpr bool IsAircraftOrCarrier(int32_t kind) { return kind >= 0 && kind <= kBonusCarrier; }
constexpr bool IsShot(int32_t kind) { return FamilyOf(kind) == Family::Shot; }
constexpr bool IsFlakShell(int32_t kind) { return KindIn(kind, kFirstFlakShell, kLastFlakShell); }
constexpr bool IsBonus(int32_t kind) { return FamilyOf(kind) == Family::Bonus; }
constexpr bool IsMine(int32_t kind) { return FamilyOf(kind) == Family::Mine; }
constexpr bool IsTorpedo(int32_t kind) { return FamilyOf(kind) == Family::Torpedo; }
constexpr bool IsBomb(int32_t kind) { return FamilyOf(kind) == Family::Bomb; }
constexpr bool IsMissile(int32_t kind) { return FamilyOf(kind) == Family::Missile; }
// Mines, torpedoes, bombs and missiles: what the player's defences search for.
constexpr bool IsOrdnance(int32_t kind) { return kind >= kFirstMine; }
// What a weapon slot can fire: shots, bonuses and ordnance.
constexpr bool IsProjectile(int32_t kind) { return KindIn(kind, kFirstShot, kLastMissile); }

// Kinds of free blasts: indices of BlastSprites, named by what they show.
enum BlastKind : uint8_t {
  kBlastMissileTrailSmall = 0,
  kBlastMissileTrailMedium = 1,
  kBlastMissileTrailBig = 2,
  kBlastSmokeSmall = 3,
  kBlastSmokeMedium = 4,
  kBlastSmokeBig = 5,
  kBlastSmallExplosion = 6,    // 6..10, five small explosions
  kBlastMediumExplosion = 11,  // 11..15, five medium ones
  kBlastBigExplosion = 16,     // 16..20, five big ones
  kBlastFoam = 21,
  kBlastParachuteDrop = 22,
  kBlastAlgaeDrop = 23,
  kBlastIceChip = 24,
  kBlastWaterDrop = 25,
  kBlastWreckSpark = 26,
  kBlastMuzzleFlash = 27,
  kBlastElectric = 28,
  kBlastMissileFlame = 29,
  kBlastFriendMarker = 30,
  kBlastAimingMark = 31,
  kBlastMenuPointer = 32,
  kBlastBeam = 33,
  kBlastFireSparkRed = 34,    // fire colour 0
  kBlastFireSparkGreen = 35,  // fire colour 2
  kBlastFireSparkBlue = 36,   // fire colour 1
  kBlastWhiteSpark = 37,
};
constexpr int32_t kExplosionSizes = 5;  // explosions of each size, smallest first

// Kinds of sea blasts, by what meets the water.
enum SeaBlastKind : uint8_t {
  kSeaBlastOrdnance = 0,   // bomb, missile, mine, torpedo or sinking bonus going off
  kSeaBlastShot = 1,       // gun and plasma shots
  kSeaBlastHeavyShot = 2,
  kSeaBlastWreck = 3,      // a burning wreck piece
  kSeaBlastAircraft = 4,   // an aircraft destroyed on the water
  kSeaBlastFall = 5,       // a body falling in; strength from its speed
  kSeaBlastSpray = 6,      // the small splash of a floating body
  kSeaBlastWake = 7,       // a body leaping out of the water
  kSeaBlastFireRed = 8,    // fire bomb sparks, fire colour 0
  kSeaBlastFireGreen = 9,  // fire colour 2
  kSeaBlastFireBlue = 10,  // fire colour 1
  kSeaBlastFlak = 11,      // the player's flak shells
  kSeaBlastLightFlak = 12,
};
constexpr int32_t kSeaBlastKinds = kSeaBlastLightFlak + 1;

// The four games, each with its own craft. Stored as the setting GameMode.
enum class GameType : int32_t {
  FlakBattery = 0,  // the whole sea against the clock
  Battleship = 1,   // lies still
  Cruiser = 2,      // sails and rolls on the waves
  Gunboat = 3,      // small, sails and rolls
};

constexpr int32_t kGameTypes = 4;

constexpr GameType GameTypeOf(int32_t gameMode) { return static_cast<GameType>(gameMode); }
// The two ships that sail and follow the camera.
constexpr bool Sails(GameType type) { return type == GameType::Cruiser || type == GameType::Gunboat; }

}  // namespace kelvarn
