// Helicopters and fighters firing on a run: the aim sweep, reloading, the
// shot, and switching to the other weapon when a slot runs dry.
#include "sim/units/aircraft.h"
#include "world/unit_types.h"
#include "world/units.h"
#include "world/world_math.h"
#include "sim/create_unit.h"

namespace kelvarn {

namespace {

constexpr float kSweepEnd = 120;  // the aim offset sweeps across the craft to here

// At the player's craft the aim walks across it while the run lasts, so the
// shots rake it instead of striking one spot; the run ends past its far side.
void SweepAim(Game& g, TUnit& u) {
  const float sweep = g.frame.FrameFactor * u.AimSweep;
  u.AimDX = u.VX > 0 ? u.AimDX + sweep : u.AimDX - sweep;
  if (u.AimDX < -kSweepEnd || u.AimDX > kSweepEnd) u.Attacking = 0;
}

TPoint2f ShotVelocityOf(Game& g, const TUnit& u, const FiringSetup& setup, uint8_t weaponKind) {
  const float speed = UnitTypes[weaponKind].Thrust;
  switch (setup.Velocity) {
    case ShotVelocity::Along: return PolarVector(speed, setup.Direction);
    case ShotVelocity::AlongSpread:
      return PolarVector(speed, WrapAngle(F32(setup.Direction + 0.05 * g.rng.Random() - 0.025)));
    case ShotVelocity::Carried: break;
  }
  return TPoint2f{u.VX, u.VY};
}

}  // namespace

float ReloadPeriod(const Game& g, const TUnit& u) {
  return F32(UnitTypes[u.Kind].Weapons[u.Weapon].Period * static_cast<double>(g.play.ReloadFactor));
}

void SwitchWeaponSlot(TUnit& u) {
  const uint8_t other = u.Weapon == 1 ? 2 : 1;
  u.Weapon = u.Weapons[other].Ammo > 0 ? other : 0;
}

void FireWeapon(Game& g, TUnit& u, UnitStep& step, const FiringSetup& setup, const AircraftAim& aim, FlashLine line) {
  if (!setup.Fires || !(u.Health > 0) || u.Weapon == 0) return;
  if (u.Target == 0) SweepAim(g, u);
  TUnitWeapon& slot = u.Weapons[u.Weapon];
  const uint8_t weaponKind = slot.Kind;
  slot.Reload += g.frame.FrameFactor;
  if (slot.Reload >= ReloadPeriod(g, u)) {
    slot.Reload = 0;
    --slot.Ammo;
    const TPoint2f at{WrapX(u.X + setup.Muzzle.X), u.Y + setup.Muzzle.Y};
    CreateUnit(g, at, ShotVelocityOf(g, u, setup, weaponKind), setup.ShotAngle, weaponKind, u.Target);
  }
  if (IsShot(weaponKind)) FlashMuzzle(g, u, step.Slot, weaponKind, line, aim.Angle);
  if (slot.Ammo <= 0) {
    SwitchWeaponSlot(u);
    u.Attacking = 0;
  }
}

}  // namespace kelvarn
