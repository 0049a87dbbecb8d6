/*
 * Turns a blow into effects: a flash with blue sparks where a shield stopped a projectile, or a
 * hit effect on the struck body chosen by the shooter's kind. ShieldFlashOf picks a flash size
 * from the shooter's family, and falls back to a list of kinds for anything its family switch
 * leaves over. HitLookOf sorts the shooter's kind, and for flak shells whether the hit was direct,
 * into one HitLook. ShowBodyHit then plays that look out with sprays, flashes riding on the
 * target, sounds or score. Sprays aimed with `back` fly the reverse way of the shooter's heading.
 */
#include "sim/units/hit_effects.h"

#include "base/numeric.h"
#include "sim/sound_play.h"
#include "sim/units/blast_sprays.h"
#include "world/blasts.h"
#include "world/unit_kinds.h"
#include "world/unit_types.h"
#include "world/world_math.h"
#include "sim/create_blast.h"

namespace kelvarn {
namespace {

// Sprite kinds of the blasts attached to a struck unit.
constexpr uint8_t kElectricCrackle = 7;
constexpr uint8_t kSmallShieldFlash = 10, kShieldFlash = 11, kBigShieldFlash = 12;
constexpr uint8_t kRedHit = 13, kSmallPlasmaHit = 15, kBigPlasmaHit = 16, kLaserHit = 17;

constexpr float kBehind = 3.14f;  // added to a heading: the way back along it

// --- Shield flashes --------------------------------------------------------

struct ShieldFlash {
  // ShowShieldBlow returns at once on Sprite 0, so kinds mapped to kNoFlash make no flash and no
  // sparks.
  uint8_t Sprite;              // 0: none
  int32_t Sparks, MoreSparks;  // Sparks + RandInt(MoreSparks)
  float Spread;                // of the sparks' directions round the blow
};

constexpr ShieldFlash kNoFlash{0, 0, 0, 0};
constexpr ShieldFlash kSmallFlash{kSmallShieldFlash, 5, 5, 0.2f};
constexpr ShieldFlash kMediumFlash{kShieldFlash, 8, 8, 0.2f};
constexpr ShieldFlash kBigFlash{kBigShieldFlash, 12, 12, 0.4f};

// The family switch runs first, so only kinds whose family reaches its default ever get to the
// kind list below. Among shots, kinds up to 85 and kind 87 flash small; the rest, such as the
// heavy flak shell 86, flash medium.
ShieldFlash ShieldFlashOf(int32_t kind) {
  switch (FamilyOf(kind)) {
    case Family::Helicopter:
    case Family::Fighter:
    case Family::Bomber:
    case Family::BonusCarrier: return kBigFlash;
    case Family::WreckPiece: return kMediumFlash;
    case Family::Shot: return kind <= 85 || kind == 87 ? kSmallFlash : kMediumFlash;
    case Family::Bonus:
    case Family::None: return kNoFlash;
    default: break;
  }
  // Only these listed kinds get the medium flash; any other kind that falls through to here gets
  // the big one.
  switch (kind) {  // ordnance: the light pieces flash less
    case 118:
    case 119:
    case 128:
    case 129:
    case 131:
    case 132:
    case 147:
    case 148:
    case 150: return kMediumFlash;
    default: return kBigFlash;
  }
}

// --- Body hits ---------------------------------------------------------------

enum class HitLook : uint8_t {
  Crash,      // aircraft and anything without a look of its own: one explosion
  Bullet,     // gun shots and a flak shell's direct hit
  FlakBurst,  // a flak shell gone off near its target
  HeavyFlak,  // the heavy shell's direct hit
  HeavyFlakBurst,
  Laser,
  SmallPlasma,
  BigPlasma,
  Electric,
  Bonus,
  Ordnance,       // the light mines, torpedoes, bombs and missiles
  HeavyOrdnance,  // wreck pieces and every other weapon
};

// The kind cases are tested before IsBonus and IsOrdnance, so a listed kind keeps its own look
// whatever those tests would say. A kind that matches nothing here gets Crash.
HitLook HitLookOf(int32_t kind, bool direct) {
  switch (kind) {
    case 79:
    case 80:
    case 87: return HitLook::Bullet;
    case 81:
    case 82:
    case 83:
    case 84:
    // For kinds 81 to 85, a true `direct` gives the bullet look and false the flak burst.
    case 85: return direct ? HitLook::Bullet : HitLook::FlakBurst;
    case 86: return direct ? HitLook::HeavyFlak : HitLook::HeavyFlakBurst;
    case 88:
    case 91:
    case 93: return HitLook::Laser;
    case 89:
    case 92: return HitLook::SmallPlasma;
    case 90:
    case 94: return HitLook::BigPlasma;
    case 95: return HitLook::Electric;
    case 118:
    case 128:
    case 131:
    case 147:
    case 150: return HitLook::Ordnance;
    default: break;
  }
  if (IsBonus(kind)) return HitLook::Bonus;
  if (kind == kWreckPiece || IsOrdnance(kind)) return HitLook::HeavyOrdnance;
  return HitLook::Crash;
}

// The sprays of the hit effects: kind, frames, speed, direction spread and turn, rate.
constexpr Spray kBulletSparks{kBlastFireSparkRed, 40, 8, 0.2f, -0.1f, 0.8f, 0.8f};    // back along the shot
constexpr Spray kBulletWhites{kBlastWhiteSpark, 45, 5, 3.14f, -1.57f, 1.2f, 1.2f};    // upward
constexpr Spray kBulletEmbers{kBlastFireSparkRed, 45, 8, 3.14f, -1.57f, 1.2f, 1.2f};  // upward
constexpr Spray kFlakPuff{kBlastSmallExplosion + 4, 0, 0.5f, 3.14f, -1.57f, 1, 1};
constexpr Spray kHeavySparks{kBlastFireSparkRed, 50, 8, 0.8f, -0.4f, 1, 1};  // back along the shot
constexpr Spray kHeavyFlames{kBlastMuzzleFlash, 25, 8, 0.8f, -0.4f, 1, 1};
constexpr Spray kHeavyFlakPuff{kBlastMuzzleFlash, 0, 0.8f, 3.14f, -1.57f, 1, 1};
constexpr Spray kSmallPlasmaSparks{kBlastFireSparkBlue, 28, 8, 6.28f, -3.14f, 0.8f, 0.8f};
constexpr Spray kBigPlasmaSparks{kBlastFireSparkBlue, 10, 12, 6.28f, -3.14f, 0.8f, 0.8f};
constexpr Spray kOrdnanceSparks{kBlastFireSparkRed, 50, 8, 0.8f, -0.4f, 1, 1};
constexpr Spray kOrdnanceFlames{kBlastMuzzleFlash, 25, 8, 0.8f, -0.4f, 1, 1};
constexpr Spray kHeavyOrdnanceSparks{kBlastFireSparkRed, 50, 12, 0.8f, -0.4f, 1, 1};
constexpr Spray kHeavyOrdnanceFlames{kBlastMuzzleFlash, 25, 12, 0.8f, -0.4f, 1, 1};

// A flash riding on the struck unit at the blow, with its sound.
void AttachFlash(Game& g, uint8_t sprite, int32_t target, TPoint2f offset) {
  // Each flash gets its own playback rate, drawn around 1, so flashes from repeated hits do not
  // animate in step.
  const float rate = F32(0.8 + 0.4 * g.rng.Random());
  CreateBlastUnit(g, offset, sprite, target, 0, TPoint2f{}, rate, true);
}

// One of three bangs of a flak burst, at the shell.
void PlayFlakBang(Game& g, float x) {
  // Values 0 and 1 play Blast1 at two settings; any other value plays Blast2.
  switch (g.rng.RandInt(3)) {
    case 0: SoundPlay(g, -1000, "Blast1", x); break;
    case 1: SoundPlay(g, -800, "Blast1", x); break;
    default: SoundPlay(g, -700, "Blast2", x); break;
  }
}

// Light ordnance bursts with `pairs` spark and flame pairs, then one explosion.
void BurstOrdnance(Game& g, TPoint2f at, float back, int32_t pairs, const Spray& sparks, const Spray& flames,
                   uint8_t firstExplosion, int32_t choices) {
  // Each pair throws one spark and then one flame, both aimed by `back`. The single explosion
  // comes only after all pairs.
  for (int32_t i = 0; i < pairs; ++i) {
    ThrowBlast(g, at, sparks, back);
    ThrowBlast(g, at, flames, back);
  }
  OneExplosion(g, at, firstExplosion, choices, 1);
}

}  // namespace

void ShowShieldBlow(Game& g, const TUnit& shooter, int32_t target, float a) {
  const ShieldFlash flash = ShieldFlashOf(shooter.Kind);
  if (flash.Sprite == 0) return;
  const TUnit& t = g.world.Units[target];
  // The flash sits at 85% of the target's radius in direction a. For example, a radius of 20 gives
  // a reach of 17, just inside the rim.
  const float reach = F32(t.Radius * 0.85);
  // The flash is made against slot `target` with an offset, while each spark below gets a world
  // position. The flash therefore rides with the unit and the sparks stay where they were thrown.
  CreateBlastUnit(g, PolarVector(reach, a), flash.Sprite, target, 0, TPoint2f{}, 1, true);
  const int32_t sparks = g.rng.RandInt(flash.MoreSparks) + flash.Sparks;
  for (int32_t i = 0; i < sparks; ++i) {
    // Directions are centred on a. A Spread of 0.4 gives headings from a-0.2 up to a+0.2, and the
    // sparks fly outward along them.
    const float b = F32(a + flash.Spread * g.rng.Random() - flash.Spread * 0.5);
    const TPoint2f rim = PolarVector(reach, b);
    const int32_t frame = g.rng.RandInt(28);
    const TPoint2f vel = PolarVector(F32(8 * g.rng.Random()), b);
    const float rate = F32(0.8 + 0.8 * g.rng.Random());
    CreateBlast(g, TPoint2f{t.X + rim.X, t.Y + rim.Y}, kBlastFireSparkBlue, frame, vel, rate);
  }
}

void ShowBodyHit(Game& g, const TUnit& shooter, int32_t target, const HitSpot& spot, bool direct) {
  const TPoint2f at = spot.Origin;
  // Adding 3.14 turns the shooter's heading round, so sprays given `back` fly back along the shot.
  const float back = F32(shooter.Angle + static_cast<double>(kBehind));
  switch (HitLookOf(shooter.Kind, direct)) {
    // The crash look attaches nothing to the target and throws no sprays: one medium explosion at
    // the spot.
    case HitLook::Crash: CreateBlast(g, at, kBlastMediumExplosion + 1, 0, TPoint2f{}, 1); break;
    case HitLook::Bullet:
      AttachFlash(g, kRedHit, target, spot.Offset);
      ThrowBlasts(g, g.rng.RandInt(10) + 10, at, kBulletSparks, back);
      ThrowBlasts(g, g.rng.RandInt(8) + 8, at, kBulletWhites);
      ThrowBlasts(g, g.rng.RandInt(5) + 2, at, kBulletEmbers);
      break;
    case HitLook::FlakBurst:
      ThrowBlasts(g, g.rng.RandInt(4) + 4, at, kFlakPuff);
      PlayFlakBang(g, shooter.X);
      break;
    case HitLook::HeavyFlak: {
      // Each round throws three blasts: sparks and flames aimed back along the shot, and embers
      // with no direction given.
      const int32_t triples = g.rng.RandInt(10) + 10;
      for (int32_t i = 0; i < triples; ++i) {
        ThrowBlast(g, at, kHeavySparks, back);
        ThrowBlast(g, at, kHeavyFlames, back);
        ThrowBlast(g, at, kBulletEmbers);
      }
      PlayFlakBang(g, shooter.X);
      break;
    }
    case HitLook::HeavyFlakBurst: {
      const int32_t puffs = g.rng.RandInt(4) + 4;
      for (int32_t i = 0; i < puffs; ++i) {  // scattered within a unit of the burst
        const double r1 = g.rng.Random(), r2 = g.rng.Random();
        // Each puff is moved by up to one unit on each axis from the burst, so the puffs do not
        // all start from one point.
        ThrowBlast(g, TPoint2f{F32(at.X + 2 * r1 - 1), F32(at.Y + 2 * r2 - 1)}, kHeavyFlakPuff);
      }
      PlayFlakBang(g, shooter.X);
      break;
    }
    case HitLook::Laser: AttachFlash(g, kLaserHit, target, spot.Offset); break;
    case HitLook::SmallPlasma:
      AttachFlash(g, kSmallPlasmaHit, target, spot.Offset);
      ThrowBlasts(g, g.rng.RandInt(20) + 20, at, kSmallPlasmaSparks);
      break;
    case HitLook::BigPlasma:
      AttachFlash(g, kBigPlasmaHit, target, spot.Offset);
      ThrowBlasts(g, g.rng.RandInt(40) + 40, at, kBigPlasmaSparks);
      break;
    case HitLook::Electric: {
      // This stops the engine of the unit in slot 0, not that of `target`.
      g.world.Units[0].Thrust = 0;  // the crackle stops the craft's engine
      const int32_t frame = g.rng.RandInt(5);
      const double r1 = g.rng.Random(), r2 = g.rng.Random(), r3 = g.rng.Random();
      CreateBlastUnit(g, spot.Offset, kElectricCrackle, target, frame, TPoint2f{F32(4 * r1 - 2), F32(r2)},
                      F32(0.8 + 0.4 * r3), true);
      break;
    }
    case HitLook::Bonus:
      SoundPlay(g, 1400, "Bonus", shooter.X);
      // The score rises by the bonus kind's type Health, except in the flak battery game type.
      if (GameTypeOf(g.settings.GameMode) != GameType::FlakBattery) g.play.Score += UnitTypes[shooter.Kind].Health;
      break;
    case HitLook::Ordnance:
      // Light ordnance throws 10 pairs plus RandInt(10) at speed 8. It ends in one explosion
      // chosen among 3, starting at the medium explosion.
      BurstOrdnance(g, at, back, g.rng.RandInt(10) + 10, kOrdnanceSparks, kOrdnanceFlames, kBlastMediumExplosion, 3);
      break;
    case HitLook::HeavyOrdnance:
      // Heavy ordnance throws twice as many pairs, at speed 12. Its explosion is chosen among 4,
      // starting three kinds past the medium explosion.
      BurstOrdnance(g, at, back, g.rng.RandInt(20) + 20, kHeavyOrdnanceSparks, kHeavyOrdnanceFlames,
                    kBlastMediumExplosion + 3, 4);
      break;
  }
}

}  // namespace kelvarn
