#include "world/units.h"

#include <cmath>

#include "app/game.h"
#include "audio/sound_play.h"
#include "base/numeric.h"
#include "world/slot_list.h"
#include "world/unit_types.h"

namespace kelvarn {
namespace {

struct FiringSound {
  const char* Name;
  int32_t Volume;
};

// The sound a projectile makes when it is fired; Name null for silent kinds.
FiringSound FiringSoundOf(const TUnit& u) {
  const int32_t k = u.Kind;
  if (k == 79) return {"Gun1", -800};
  if (k == 80) return {"Gun2", -1400};
  if (KindIn(k, 81, 85)) return {"Gun4", -1500};
  if (k == 86) return {"Gun4", -1000};
  if (k == 87) {  // quieter when fired from something already moving fast
    const bool fastCarrier = 2.0 * u.Thrust < 0.8 * (std::fabs(u.VX) + std::fabs(u.VY));
    return {"Gun3", fastCarrier ? -3000 : -1400};
  }
  if (k == 88) return {"Plazma5", -800};
  if (k == 89 || k == 90) return {"Plazma4", -600};
  if (k == 91 || k == 92) return {"Plazma1", -400};
  if (k == 93) return {"Plazma2", -400};
  if (k == 94) return {"Plazma3", -400};
  if (k == 95) return {"Electro1", -500};
  if (KindIn(k, 131, 138)) return {"Bomb1", -1500};
  if (KindIn(k, 140, 146)) return {"Bomb2", -1200};
  switch (k) {
    case 147: case 150: return {"Missile3", -400};
    case 148: case 151: return {"Missile4", -400};
    case 149: case 152: case 153: return {"Missile1", -400};
    case 154: case 156: case 158: case 160: return {"Missile5", -600};
    case 155: case 157: case 159: return {"Missile2", -800};
    default: return {nullptr, 0};
  }
}

// Exhaust trail and the distance from the centre to the exhaust point.
void SetTrail(Game& g, TUnit& u, int32_t code, float size) {
  switch (u.Kind) {
    case 147: case 150:  // light missiles
      u.TrailKind = 0;
      u.TrailLevel = 0;
      u.TailLen = F32(size * 0.5);
      return;
    case 148: case 151: case 154: case 156: case 158: case 160:
      u.TrailKind = 1;
      u.TrailLevel = 1;
      u.TailLen = F32(size * 0.5);
      return;
    case 149: case 152: case 153: case 155: case 157: case 159:  // heavy missiles
      u.TrailKind = 2;
      u.TrailLevel = 2;
      u.TailLen = F32(size * 0.5);
      return;
    case kWreckPiece: {
      const bool faint = g.rng.RandInt(2) == 0;
      u.TrailKind = faint ? 3 : 4;
      u.TrailLevel = faint ? 0 : 1;
      u.TailLen = 0;
      u.Smoking = 1;
      u.Frame = static_cast<float>(code);
      u.Target = 0;
      return;
    }
    default:  // the trail kind comes when the unit starts smoking
      u.TrailLevel = 0;
      u.TailLen = F32(g.rng.Random() * size * 0.4 - size * 0.2);
      return;
  }
}

// How far a weapon reaches, by the family of what it fires.
void SetRange(Game& g, TUnitWeapon& w, int32_t kind) {
  const double r = KindIn(kind, 79, 160) ? g.rng.Random() : 0.0;
  if (IsShot(kind)) w.Range = F32(200 + 200 * r);
  else if (IsBonus(kind)) w.Range = F32(260 - 200 * r);
  else if (KindIn(kind, 118, 130)) w.Range = F32(350 + 200 * r);
  else if (IsBomb(kind)) w.Range = F32(350 - 100 * r);
  else if (IsMissile(kind)) w.Range = F32(400 - 100 * r);
  // an empty slot gets no range
}

}  // namespace

void CreateUnit(Game& g, TPoint2f pos, TPoint2f vel, float angle, uint8_t kind, int32_t code) {
  World& w = g.world;
  if (w.UnitCount >= kMaxUnits) return;
  const int32_t s = ClaimSlot(w.Units, w.UnitOrder, w.UnitCount, w.FreeUnitSlot, kMaxUnits);
  TUnit& u = w.Units[static_cast<size_t>(s)];

  u.VX = vel.X;
  u.VY = vel.Y;
  u.Angle = angle;
  u.WantAngle = angle;
  u.Spin = kind == kWreckPiece ? F32(2 * g.rng.Random() - 1) : 0;
  u.X = pos.X;
  u.Y = pos.Y;
  u.GoalX = u.X;
  u.GoalY = u.Y;

  const bool carried = IsBonus(kind) && code == kCodeCarriedBonus;
  u.Kind = carried ? static_cast<uint8_t>(kBonusCarrier) : kind;
  u.Target = carried ? 0 : code;
  const int32_t k = u.Kind;
  const TUnitType& type = UnitTypes[static_cast<size_t>(k)];
  const TUnitDC& sprite = g.assets.UnitSprites[type.Sprite];
  const float size = static_cast<float>(sprite.Size);

  for (size_t i = 0; i < 4; ++i) u.Hull[i] = sprite.ProbePoints[i];
  u.Wet = 0;
  u.Chute3 = IsBonus(k) ? 1 : 0;
  u.Chute2 = IsBonus(k) || k == 139 ? 1 : 0;
  u.Frame = 0;
  u.SubFrame = 0;
  u.SprayTimer = 10;
  u.HitByPlayer = 0;
  u.Attacking = 0;
  u.AttackReady = 1;
  u.BreakOff = 1;
  if (u.Target == 0) {
    u.AimDX = F32(160 * g.rng.Random() - 80);
    u.AimDY = F32(-28 * g.rng.Random() - 8);
  }
  u.Smoking = 0;
  u.Downed = 0;
  SetTrail(g, u, code, size);

  // Missiles 158 and 160 ignite later; missiles sent at anything but the
  // player's craft never fly slower than 0.55.
  u.Thrust = (k == 158 || k == 160) ? 0 : type.Thrust;
  if (u.Target != 0 && IsMissile(k) && u.Thrust < 0.55f) u.Thrust = 0.55f;

  u.TrailDist = 0;
  u.HasHit = 0;
  u.Facing = 1;
  if (k < 20) {
    u.Frame = 8;
    if (angle < 0) u.Facing = -1;
  }
  if (KindIn(k, 50, 75) && angle < 0) u.Facing = -1;

  // Side: opposite to the target's. Other negative codes than -2 are enemies.
  if (u.Target == kCodeFriendNoTarget)
    u.Friendly = 1;
  else if (u.Target < 0)
    u.Friendly = 0;
  else
    u.Friendly = w.Units[static_cast<size_t>(u.Target)].Friendly == 0 ? 1 : 0;
  if (k == kBonusCarrier) u.Friendly = 1;

  u.Radius = static_cast<int32_t>(Round(size * 0.6));
  u.Shield = type.Shield;
  u.Health = type.Health;
  if (u.Friendly == 1) {
    u.Shield *= 2;
    u.Health *= 2;
  }

  u.Timer1 = 0;
  u.Timer2 = 0;
  u.TimerRate = 1;
  u.Travel = 0;
  u.FrameRate = 0;
  u.LifeTime = 0;

  for (int32_t i = 1; i <= 2; ++i) {
    const TUnitTypeWeapon& tw = type.Weapons[i];
    TUnitWeapon& uw = u.Weapons[i];
    uw.Kind = tw.Kind;
    uw.Ammo = static_cast<int32_t>(Round(static_cast<double>(tw.Ammo) * g.play.AmmoFactor));
    if (!IsBonus(tw.Kind) && uw.Ammo > 0 && g.rng.RandInt(8) == 1) uw.Ammo += 1;
    uw.Reload = 0;
    SetRange(g, uw, tw.Kind);
  }
  u.Weapon = u.Weapons[1].Ammo != 0 ? 1 : 0;
  if (carried) u.Weapons[1].Kind = kind;  // the carrier's one shot releases that bonus

  const FiringSound sound = FiringSoundOf(u);
  if (sound.Name != nullptr) SoundPlay(g, sound.Volume, sound.Name, u.X);
}

void DeleteUnit(Game& g) {
  World& w = g.world;
  const int32_t a = ReleaseAtPos(w.Units, w.UnitOrder, w.UnitCount, w.FreeUnitSlot, w.UnitPos);
  for (int32_t p = 1; p <= w.UnitCount; ++p) {
    TUnit& u = w.Units[static_cast<size_t>(w.UnitOrder[static_cast<size_t>(p)])];
    if (u.Target == a) {
      u.Target = -1;
      u.Attacking = 0;
    }
  }
}

void DeleteAllUnits(Game& g) {
  World& w = g.world;
  w.UnitPos = 0;
  while (w.UnitPos < w.UnitCount) {
    ++w.UnitPos;
    DeleteUnit(g);
  }
}

}  // namespace kelvarn
