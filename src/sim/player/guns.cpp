/*
 * Aims and fires the player's guns each frame. FirePlayerGuns walks the mounts of the current game
 * type and aims each at the pointer within its arc. While the left button is held, it turns the
 * accumulated fire rate into whole shots. The cruiser, battleship and flak battery fire bursts
 * that become strike zones round the pointer, shown by a flak blast or a sea blast. The gunboat
 * fires shell units from its ammunition gauge and reloads once the gauge runs dry. Muzzle flashes
 * and a paced gun sound go with the firing.
 */
#include "sim/player/guns.h"

#include <algorithm>

#include "sim/game_passes.h"
#include "sim/player/equipment.h"
#include "sim/player/sea_columns.h"
#include "sim/player/strike_zones.h"
#include "sim/sound_play.h"
#include "world/blasts.h"
#include "sim/sea_blasts.h"
#include "world/units.h"
#include "sim/create_blast.h"
#include "sim/create_unit.h"

namespace kelvarn {

namespace {

constexpr int32_t kFlashBlasts = 25;
constexpr float kShellSpeed = 28;
constexpr uint8_t kHeaviestShell = kLastFlakShell;

TPoint2f MountPoint(const TUnit& craft, const TGunMount& m) {
  // The mount's offset is in the craft's own frame, so it is rotated by the craft's tilt before
  // being added to the craft's position.
  const TPoint2f off = RotatePoint(m.OffsetX, m.OffsetY, craft.Angle);
  return TPoint2f{F32(static_cast<double>(craft.X) + off.X), F32(static_cast<double>(craft.Y) + off.Y)};
}

TPoint2f Along(TPoint2f from, float length, float angle) {
  const TPoint2f v = PolarVector(length, angle);
  return TPoint2f{F32(static_cast<double>(from.X) + v.X), F32(static_cast<double>(from.Y) + v.Y)};
}

void MuzzleFlash(Game& g, TPoint2f mount, const TGunMount& m) {
  for (int32_t i = 0; i < kFlashBlasts; ++i) {
    const float reach = F32(22 * g.rng.Random());
    // Flashes farther from the muzzle start later in their animation.
    const auto frame = static_cast<int32_t>(Round(2 * g.rng.Random() + reach));
    CreateBlast(g, Along(mount, m.Barrel + reach, m.AimAngle), kBlastMuzzleFlash, frame, TPoint2f{0, 0}, 100);
  }
}

void FireShell(Game& g, TPoint2f mount, const TGunMount& m) {
  Player& pl = g.player;
  pl.BoatAmmo -= 1;
  const TPoint2f muzzle = Along(mount, F32(22 * g.rng.Random() + m.Barrel), m.AimAngle);
  const TPoint2f at{muzzle.X + 0.5f, muzzle.Y + 0.5f};
  const TPoint2f vel = PolarVector(kShellSpeed, F32(m.AimAngle + 0.02 * g.rng.Random() - 0.01));
  // The gun grade is clamped to 1..5 to pick the shell. Grade 3 fires kFirstFlakShell + 2, and the
  // heavy-shells effect always fires kHeaviestShell.
  const int32_t grade = std::clamp(pl.Equipment(kEquipGuns).Grade, 1, kMaxEquipmentGrade);
  const auto kind = static_cast<uint8_t>(pl.EffectActive(kEffectHeavyShells) ? kHeaviestShell
                                                                            : kFirstFlakShell + grade - 1);
  CreateUnit(g, at, vel, m.AimAngle, kind, kCodeFriendNoTarget);
}

// A burst round the pointer: a strike zone, and where it shows a flak burst,
// or under the water a sea blast with the zone lifted to the surface.
void FireBurst(Game& g, const TGunMount& m) {
  Player& pl = g.player;
  const bool heavy = pl.EffectActive(kEffectHeavyShells);
  const int32_t cameraLeft = g.renderer.CameraLeft;
  // Heavy shells double the spread, the half size and the power, and slow motion multiplies the
  // power by 4. For example, Power 2.5 with gun factor 1 gives 2.5, heavy gives 5, and heavy with
  // slow motion gives 20.
  const double spread = heavy ? 2.0 * m.Spread : m.Spread;
  TStrikeZone zone;
  zone.X = WrapIntoWorld(g.frame.MouseX + cameraLeft + spread * g.rng.Random() - spread / 2);
  zone.Y = F32(g.frame.MouseY + spread * g.rng.Random() - spread / 2);
  double power = static_cast<double>(m.Power) * pl.Equipment(kEquipGuns).Factor;
  if (heavy) power *= 2;
  if (pl.EffectActive(kEffectSlowMotion)) power *= 4;
  zone.Power = F32(power);
  zone.HalfSize = heavy ? 2 * m.HalfSize : m.HalfSize;
  // The sparks fly roughly back along the line of fire, within ±0.8 radians of the opposite
  // direction.
  zone.Angle = WrapAngle(F32(m.AimAngle - 3.14 + 1.6 * g.rng.Random() - 0.8));

  const int32_t c = WorldColumn(zone.X);
  const int32_t j = ScreenColumn(c, cameraLeft);
  // A burst off the screen's columns shows nothing, but its zone is still added.
  if (j < kScreenWidth) {
    const TSurfacePoint surface = SurfaceAt(g.sea, j, c);
    if (static_cast<float>(surface.Y) >= zone.Y) {
      int32_t kind = kBlastSmallExplosion + g.rng.RandInt(kExplosionSizes);
      if (heavy) {
        const int32_t draw = g.rng.RandInt(5);
        // A heavy burst shows on 3 draws in 5, as a medium or larger explosion.
        kind = draw < 3 ? kBlastMediumExplosion + draw : -1;  // heavy bursts show now and then, bigger
      }
      if (kind >= 0) CreateBlast(g, TPoint2f{zone.X, zone.Y}, static_cast<uint8_t>(kind), 0, TPoint2f{0, 0}, 1);
    } else {
      CreateSeaBlast(g, c, kSeaBlastLightFlak, 0);
      // Under the water, the zone is moved to the surface ±5, so it strikes there.
      zone.Y = static_cast<float>(surface.Y + g.rng.RandInt(10) - 5);
    }
  }
  AddStrikeZone(pl, zone);
}

// The guns sound at a steady pace however many of them fire.
void PaceGunSound(Game& g) {
  // The timer rises by 3 × frame factor and resets after passing 5. At factor 1 the timer runs 0,
  // 3, 6 → 0, so the sound plays every second frame.
  float& timer = g.frame.GunSoundTimer;
  if (timer > 5) timer = 0;
  if (timer == 0) SoundPlay(g, -1500, "Gun4", g.world.Units[0].X);
  timer += 3 * g.frame.FrameFactor;
}

}  // namespace

void AimMount(Game& g, int32_t index) {
  TGunMount& m = g.player.GunMounts[static_cast<size_t>(index)];
  // CanFire is set before the battery's early return, so the battery's placeless guns can always
  // fire and keep their aim.
  m.CanFire = 1;
  if (GameTypeOf(g.settings.GameMode) == GameType::FlakBattery) return;
  const TUnit& craft = g.world.Units[0];
  const TPoint2f at = MountPoint(craft, m);
  const float dx = WrapDeltaX(F32(g.frame.MouseX + g.renderer.CameraLeft - static_cast<double>(at.X)));
  const float dy = F32(g.frame.MouseY - static_cast<double>(at.Y));
  m.AimAngle = VectorAngle(TPoint2f{dx, dy});
  // The arc moves with the craft's tilt. An aim outside it is held at the edge it passed, and that
  // mount does not fire this frame.
  const float low = m.MinAngle + craft.Angle, high = m.MaxAngle + craft.Angle;
  if (m.AimAngle < low || m.AimAngle > high) {
    m.CanFire = 0;
    m.AimAngle = WrapAngle(m.AimAngle < low ? low : high);
  }
}

void ReloadBoatGun(Game& g, TGunMount& m) {
  Player& pl = g.player;
  // Reloading starts once the gauge is empty and continues until the gauge is full; the gun cannot
  // fire in between.
  if (!(pl.BoatAmmo > 0)) pl.Reloading = true;
  if (!pl.Reloading) return;
  m.CanFire = 0;
  const float full = BoatAmmoFull(pl);
  const double grade = pl.Equipment(kEquipGuns).Grade;
  // At grade 1 the gauge refills 2.8 per unit of frame factor. Filling 100 from empty takes about
  // 36 frames at factor 1.
  pl.BoatAmmo = F32(pl.BoatAmmo + (0.4 * grade + 0.6) * 2.8 * g.frame.FrameFactor);
  if (pl.BoatAmmo >= full) {
    pl.BoatAmmo = full;
    pl.Reloading = false;
  }
}

void FirePlayerGuns(Game& g) {
  Player& pl = g.player;
  const GameType type = GameTypeOf(g.settings.GameMode);
  const TUnit& craft = g.world.Units[0];
  // Firing is cleared each frame and set when any mount fires.
  pl.Firing = false;
  const MountRange mounts = MountsOf(type);
  for (int32_t i = mounts.First; i <= mounts.Last; ++i) {
    TGunMount& m = pl.GunMounts[static_cast<size_t>(i)];
    AimMount(g, i);
    if (type == GameType::Gunboat) ReloadBoatGun(g, m);
    if (!g.frame.LeftHeld || !m.CanFire) continue;
    pl.Firing = true;
    const TPoint2f at = MountPoint(craft, m);
    if (type != GameType::FlakBattery) MuzzleFlash(g, at, m);
    // ShotAccum carries the fractions over. With FireRate 0.8 at factor 1, it goes 0.8 (no shot),
    // then 1.6 (one shot, leaving 0.6), then 1.4 (one shot, leaving 0.4).
    m.ShotAccum = F32(m.ShotAccum + static_cast<double>(g.frame.FrameFactor) * m.FireRate);
    for (int64_t shots = Trunc(m.ShotAccum); shots > 0; --shots) {
      m.ShotAccum -= 1;
      if (type != GameType::Gunboat)
        FireBurst(g, m);
      else if (pl.BoatAmmo > 0)  // an empty gauge fires nothing, even within a frame
        FireShell(g, at, m);
    }
  }
  // The gunboat's shells make no paced gun sound.
  if (type != GameType::Gunboat && pl.Firing) PaceGunSound(g);
}

}  // namespace kelvarn
