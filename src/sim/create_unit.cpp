#include "sim/create_unit.h"

#include <cmath>

#include "base/numeric.h"
#include "sim/sound_play.h"
#include "world/unit_types.h"

namespace kelvarn {

namespace {

struct FiringSound {
  uint8_t First, Last;  // the kinds of the row
  const char* Name;
  int32_t Volume;
};

// The sound of each projectile kind as it is fired; the kinds not listed are silent.
constexpr FiringSound kFiringSounds[] = {
    {79, 79, "Gun1", -800},       {80, 80, "Gun2", -1400},      {81, 85, "Gun4", -1500},
    {86, 86, "Gun4", -1000},      {87, 87, "Gun3", -1400},      {88, 88, "Plazma5", -800},
    {89, 90, "Plazma4", -600},    {91, 92, "Plazma1", -400},    {93, 93, "Plazma2", -400},
    {94, 94, "Plazma3", -400},    {95, 95, "Electro1", -500},   {131, 138, "Bomb1", -1500},
    {140, 146, "Bomb2", -1200},   {147, 147, "Missile3", -400}, {148, 148, "Missile4", -400},
    {149, 149, "Missile1", -400}, {150, 150, "Missile3", -400}, {151, 151, "Missile4", -400},
    {152, 153, "Missile1", -400}, {154, 154, "Missile5", -600}, {155, 155, "Missile2", -800},
    {156, 156, "Missile5", -600}, {157, 157, "Missile2", -800}, {158, 158, "Missile5", -600},
    {159, 159, "Missile2", -800}, {160, 160, "Missile5", -600},
};
constexpr uint8_t kQuietWhenFast = 87;  // quieter when fired from something already moving fast
constexpr uint8_t kBombOnOneChute = 139;  // floats down on a single parachute

// Missiles that are dropped first and ignite later.
constexpr bool IgnitesLater(int32_t kind) { return kind == 158 || kind == 160; }

void PlayFiringSound(Game& g, const TUnit& u) {
  for (const FiringSound& row : kFiringSounds) {
    if (!KindIn(u.Kind, row.First, row.Last)) continue;
    int32_t volume = row.Volume;
    if (u.Kind == kQuietWhenFast && 2.0 * u.Thrust < 0.8 * (std::fabs(u.VX) + std::fabs(u.VY))) volume = -3000;
    SoundPlay(g, volume, row.Name, u.X);
    return;
  }
}

// The missiles' exhaust: trail kind and trail level are the same, 0 light to 2 heavy.
constexpr uint8_t kMissileTrails[kLastMissile - kFirstMissile + 1] = {0, 1, 2, 0, 1, 2, 2, 1, 2, 1, 2, 1, 2, 1};

// Exhaust trail and the distance from the centre to the exhaust point.
void SetTrail(Game& g, TUnit& u, int32_t code, float size) {
  switch (FamilyOf(u.Kind)) {
    case Family::Missile: {
      const uint8_t trail = kMissileTrails[u.Kind - kFirstMissile];
      u.TrailKind = trail;
      u.TrailLevel = trail;
      u.TailLen = F32(size * 0.5);
      return;
    }
    case Family::WreckPiece: {
      const bool faint = g.rng.OneIn(2);
      u.TrailKind = faint ? kBlastSmokeSmall : kBlastSmokeMedium;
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
  if (!IsProjectile(kind)) return;  // an empty slot gets no range
  const double r = g.rng.Random();
  switch (FamilyOf(kind)) {
    case Family::Shot: w.Range = F32(200 + 200 * r); break;
    case Family::Bonus: w.Range = F32(260 - 200 * r); break;
    case Family::Mine: case Family::Torpedo: w.Range = F32(350 + 200 * r); break;
    case Family::Bomb: w.Range = F32(350 - 100 * r); break;
    default: w.Range = F32(400 - 100 * r); break;  // missiles
  }
}

}  // namespace

void CreateUnit(Game& g, TPoint2f pos, TPoint2f vel, float angle, uint8_t kind, int32_t code) {
  World& w = g.world;
  if (w.Units.Full()) return;
  TUnit& u = w.Units[w.Units.Add()];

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
  u.Chute2 = IsBonus(k) || k == kBombOnOneChute ? 1 : 0;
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

  // Some missiles ignite later; missiles sent at anything but the player's
  // craft never fly slower than 0.55.
  u.Thrust = IgnitesLater(k) ? 0 : type.Thrust;
  if (u.Target != 0 && IsMissile(k) && u.Thrust < 0.55f) u.Thrust = 0.55f;

  u.TrailDist = 0;
  u.HasHit = 0;
  u.Facing = 1;
  if (IsHelicopter(k)) {
    u.Frame = 8;
    if (angle < 0) u.Facing = -1;
  }
  if ((IsBomber(k) || k == kBonusCarrier) && angle < 0) u.Facing = -1;

  // Side: opposite to the target's. Other negative codes than -2 are enemies.
  if (u.Target == kCodeFriendNoTarget)
    u.Friendly = 1;
  else if (u.Target < 0)
    u.Friendly = 0;
  else
    u.Friendly = w.Units[u.Target].Friendly == 0 ? 1 : 0;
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

  PlayFiringSound(g, u);
}

}  // namespace kelvarn
