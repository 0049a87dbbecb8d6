/*
 * Checks FirePlayerGuns and AimMount. Covered: turret arcs measured from the hull's tilt, burst
 * scatter and power per mount, flak in the air against bursts lifted to the sea surface, wrap
 * round the world, heavy shells and slow motion, a frozen frame, muzzle flashes, the pace of the
 * gun sound, and the gunboat's shells with their reload. PointFrom places the pointer in screen
 * terms. Fire clears the zones and blasts first, so each check sees one call's output only.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "player_test_support.h"
#include "sim/game_passes.h"
#include "sim/player/guns.h"
#include "sim/player/timed_effects.h"
#include "world/world_math.h"

using namespace kelvarn;

namespace {

class Guns : public kelvarn::testing::PlayerTest {
 protected:
  // Points the pointer `reach` away from mount `index` along heading `dir`.
  void PointFrom(int32_t index, float dir, float reach = 300) {
    const TGunMount& m = player().GunMounts[static_cast<size_t>(index)];
    const TPoint2f off = RotatePoint(m.OffsetX, m.OffsetY, craft().Angle);
    const TPoint2f to = PolarVector(reach, dir);
    // Only x is offset by the camera, and the pointer's y is used directly as a world y.
    g().frame.MouseX = static_cast<int32_t>(std::lround(craft().X + off.X + to.X - g().renderer.CameraLeft));
    g().frame.MouseY = static_cast<int32_t>(std::lround(craft().Y + off.Y + to.Y));
  }

  // One frame of the guns with this frame's strike zones and blasts only.
  void Fire() {
    player().StrikeZoneCount = 0;
    g().world.Blasts.Clear();
    FirePlayerGuns(g());
  }

  int32_t UnitsOfKind(uint8_t kind) const {
    int32_t n = 0;
    for (int32_t p = 1; p <= game_->world.Units.Count(); ++p) n += game_->world.Units.At(p).Kind == kind;
    return n;
  }
};

TEST_F(Guns, TurretsFireWithinTheirArcsRelativeToTheTilt) {
  struct Case {
    int32_t mode, mount;
    float tilt, dir;
    bool fires;
  };
  // Arc limits are relative to the hull. A tilt of 0.3 therefore moves the stern turret's forward
  // limit from 0.7156 to about 1.0, which puts 0.85 in reach.
  const Case cases[] = {
      {2, 0, 0, 3.0f, true},        // the cruiser's middle turret turns all round
      {2, 1, 0, 0.6f, true},        // the stern turret reaches 0.7156 forward ...
      {2, 1, 0, 0.85f, false},      // ... and no further
      {2, 1, 0.3f, 0.85f, true},    // unless the hull leans with the pointer
      {2, 1, 0, -1.5f, true},
      {2, 1, 0, -1.7f, false},
      {2, 2, 0, 1.25f, true},
      {2, 2, 0, 1.4f, false},
      {2, 2, -0.3f, -1.4f, true},
      {2, 2, 0.3f, -1.0f, false},
      {1, 3, 0, -1.7f, true},
      {1, 3, 0, -1.9f, false},
      {1, 6, 0, 1.7f, true},
      {1, 6, 0, -1.5f, false},
      {3, 11, 0.5f, -3.0f, true},  // the gunboat's gun too turns all round
  };
  for (const Case& c : cases) {
    Craft(c.mode);
    craft().Angle = c.tilt;
    PointFrom(c.mount, c.dir);
    AimMount(g(), c.mount);
    const TGunMount& m = player().GunMounts[static_cast<size_t>(c.mount)];
    EXPECT_EQ(m.CanFire != 0, c.fires) << "mount " << c.mount << " towards " << c.dir;
    if (c.fires) {
      EXPECT_NEAR(m.AimAngle, c.dir, 0.02) << c.mount;
    } else {
      // Parked at the end of the arc nearer the pointer.
      const float end = c.dir > m.MaxAngle + c.tilt ? m.MaxAngle + c.tilt : m.MinAngle + c.tilt;
      EXPECT_FLOAT_EQ(m.AimAngle, WrapAngle(end)) << c.mount;
    }
  }
}

TEST_F(Guns, ArcEndsBelongToTheArc) {
  Craft(2);
  PointFrom(2, 1.0f);
  AimMount(g(), 2);
  TGunMount& m = player().GunMounts[2];
  const float aim = m.AimAngle;
  // A pointer exactly on the limit counts as in the arc. One step of float precision short of it,
  // the mount cannot fire and parks exactly on the limit.
  m.MaxAngle = aim;  // the pointer exactly on the arc's end
  AimMount(g(), 2);
  EXPECT_EQ(m.CanFire, 1);
  EXPECT_EQ(m.AimAngle, aim);
  m.MaxAngle = std::nextafter(aim, -10.0f);  // and the least bit beyond it
  AimMount(g(), 2);
  EXPECT_EQ(m.CanFire, 0);
  EXPECT_EQ(m.AimAngle, m.MaxAngle);
  // Puts the limit back to the table's value.
  m.MaxAngle = kGunMountTable[2].MaxAngle;
}

TEST_F(Guns, BurstsScatterRoundThePointerWithTheGunGrade) {
  Craft(2, 25);
  // A gun factor of 2 doubles each mount's burst power.
  player().Equipment(kEquipGuns).Factor = 2;
  g().frame.LeftHeld = true;
  g().frame.MouseX = 400;
  g().frame.MouseY = 200;
  float widest[3] = {0, 0, 0};
  for (int i = 0; i < 200; ++i) {
    Fire();
    ASSERT_EQ(player().StrikeZoneCount, 3) << "each of the three turrets bears and fires once a time unit";
    for (int32_t z = 0; z < 3; ++z) {
      const TStrikeZone& zone = player().StrikeZones[static_cast<size_t>(z)];
      const TGunMount& m = kGunMountTable[static_cast<size_t>(z)];
      const float dx = std::fabs(zone.X - 400), dy = std::fabs(zone.Y - 200);
      // Each burst lands within a square of the mount's spread centred on the pointer.
      EXPECT_LE(dx, m.Spread / 2.0f);
      EXPECT_LE(dy, m.Spread / 2.0f);
      widest[z] = std::max({widest[z], dx, dy});
      EXPECT_FLOAT_EQ(zone.Power, m.Power * 2);
      EXPECT_EQ(zone.HalfSize, m.HalfSize);
    }
  }
  // Over 200 bursts the scatter must reach past 40 % of the spread, so the bursts are not all at
  // the centre.
  for (int32_t z = 0; z < 3; ++z) EXPECT_GT(widest[z], 0.4f * kGunMountTable[static_cast<size_t>(z)].Spread);
}

TEST_F(Guns, BurstsShowAsFlakInTheAirAndLightSeaBlastsUnderTheWater) {
  Craft(0);
  g().frame.LeftHeld = true;
  g().frame.MouseX = 300;
  g().frame.MouseY = 150;
  Fire();
  ASSERT_EQ(player().StrikeZoneCount, 4);  // the battery's four guns
  int32_t flak = 0;
  for (uint8_t k = kBlastSmallExplosion; k < kBlastSmallExplosion + kExplosionSizes; ++k) flak += BlastsOfKind(k);
  EXPECT_EQ(flak, 4);
  EXPECT_EQ(BlastsOfKind(kBlastMuzzleFlash), 0) << "the battery's guns have no place to flash at";

  // A pointer under the surface of a raised sea: the bursts are lifted to it.
  for (long j = 0; j < 800; ++j) g().sea.SurfaceLine[j].Y = 250;
  g().frame.MouseY = 400;
  Fire();
  for (int32_t z = 0; z < 4; ++z) {
    EXPECT_GE(player().StrikeZones[static_cast<size_t>(z)].Y, 245);
    EXPECT_LE(player().StrikeZones[static_cast<size_t>(z)].Y, 254);
  }
  flak = 0;
  for (uint8_t k = kBlastSmallExplosion; k < kBlastSmallExplosion + kExplosionSizes; ++k) flak += BlastsOfKind(k);
  EXPECT_EQ(flak, 0);
}

TEST_F(Guns, BurstsWrapRoundTheWorld) {
  Craft(0);
  // Camera 3190 plus pointer 300 is 3490, which wraps to 290. Every burst stays within 35 of that.
  g().renderer.CameraLeft = 3190;
  g().frame.LeftHeld = true;
  g().frame.MouseX = 300;
  g().frame.MouseY = 150;
  for (int i = 0; i < 20; ++i) {
    Fire();
    for (int32_t z = 0; z < player().StrikeZoneCount; ++z) {
      EXPECT_GE(player().StrikeZones[static_cast<size_t>(z)].X, 255);
      EXPECT_LE(player().StrikeZones[static_cast<size_t>(z)].X, 325);
    }
  }
}

TEST_F(Guns, HeavyShellsAndSlowMotionStrengthenTheBursts) {
  Craft(0);
  g().frame.LeftHeld = true;
  g().frame.MouseX = 400;
  g().frame.MouseY = 200;
  StartTimedEffect(g(), kEffectHeavyShells);
  float widest = 0;
  int32_t heavyFlak = 0;
  for (int i = 0; i < 100; ++i) {
    Fire();
    // With heavy shells, mount 3 has power 4 and half size 20, and its scatter doubles to as much
    // as 60. Medium explosions replace the small ones.
    const TStrikeZone& zone = player().StrikeZones[3];  // the widest-scattering gun, spread 60
    EXPECT_FLOAT_EQ(zone.Power, 4);
    EXPECT_EQ(zone.HalfSize, 20);
    widest = std::max({widest, std::fabs(zone.X - 400), std::fabs(zone.Y - 200)});
    for (uint8_t k = kBlastSmallExplosion; k < kBlastSmallExplosion + kExplosionSizes; ++k)
      EXPECT_EQ(BlastsOfKind(k), 0);
    for (uint8_t k = kBlastMediumExplosion; k < kBlastMediumExplosion + 3; ++k) heavyFlak += BlastsOfKind(k);
  }
  EXPECT_LE(widest, 60);
  EXPECT_GT(widest, 35) << "the scatter square doubles";
  // 400 bursts at three in five gives about 240 blasts, and the bounds of 150 and 330 allow for
  // chance.
  EXPECT_GT(heavyFlak, 150) << "three draws of five show a burst";
  EXPECT_LT(heavyFlak, 330);

  StartTimedEffect(g(), kEffectSlowMotion, false);
  Fire();
  // Slow motion on top of heavy shells gives mount 0 a power of 16.
  EXPECT_FLOAT_EQ(player().StrikeZones[0].Power, 2 * 2 * 4);
}

TEST_F(Guns, NothingAccumulatesWhileFrozen) {
  Craft(2);
  g().frame.LeftHeld = true;
  g().frame.MouseX = 400;
  g().frame.MouseY = 200;
  // A frame factor of 0 builds up no shots, yet Firing is still set while the button is held.
  g().frame.FrameFactor = 0;
  for (int i = 0; i < 10; ++i) Fire();
  EXPECT_EQ(player().StrikeZoneCount, 0);
  EXPECT_TRUE(player().Firing);
}

TEST_F(Guns, WarshipsFlashAtTheMuzzleOfEachFiringTurret) {
  Craft(1);
  g().frame.LeftHeld = true;
  g().frame.MouseX = 400;
  g().frame.MouseY = 100;
  Fire();
  // Four turrets each make 25 flashes.
  EXPECT_EQ(BlastsOfKind(kBlastMuzzleFlash), 4 * 25);
  g().frame.LeftHeld = false;
  Fire();
  EXPECT_EQ(BlastsOfKind(kBlastMuzzleFlash), 0);
  EXPECT_FALSE(player().Firing);
}

TEST_F(Guns, GunSoundKeepsItsOwnPace) {
  Craft(2);
  g().frame.LeftHeld = true;
  // Starting the timer at 0 makes the count exact: 10 calls give five Gun4 sounds.
  g().frame.GunSoundTimer = 0;
  g().frame.MouseX = 400;
  g().frame.MouseY = 200;
  const int64_t start = SoundCount();
  for (int i = 0; i < 10; ++i) Fire();
  // Three turrets, one sound every other time unit.
  EXPECT_EQ(SoundsNamed(start, "Gun4"), 5);
}

TEST_F(Guns, GunboatFiresShellsOfItsGunGrade) {
  Craft(3, 1);
  g().frame.LeftHeld = true;
  g().frame.MouseX = 400;
  g().frame.MouseY = 200;
  ASSERT_FLOAT_EQ(player().BoatAmmo, 100);
  for (int i = 0; i < 10; ++i) Fire();
  // 0.8 shells a time unit over 10 units is 8 shells, and each takes one from the 100 rounds.
  EXPECT_EQ(UnitsOfKind(kFirstFlakShell), 8);  // 0.8 a time unit
  EXPECT_FLOAT_EQ(player().BoatAmmo, 92);
  EXPECT_EQ(player().StrikeZoneCount, 0);
  const TUnit& shell = g().world.Units.At(1);
  EXPECT_EQ(shell.Friendly, 1);
  // Each shell leaves at speed 28.
  EXPECT_NEAR(std::hypot(shell.VX, shell.VY), 28, 1e-3);

  player().Equipment(kEquipGuns).Grade = 5;
  StartTimedEffect(g(), kEffectHeavyShells);
  for (int i = 0; i < 5; ++i) Fire();
  // At grade 5 with heavy shells, only the last flak shell kind is fired.
  EXPECT_EQ(UnitsOfKind(kLastFlakShell), 4);
}

TEST_F(Guns, GunboatOutOfAmmunitionReloadsBeforeItFiresAgain) {
  Craft(3, 1);
  g().frame.LeftHeld = true;
  g().frame.MouseX = 400;
  g().frame.MouseY = 200;
  player().BoatAmmo = 1;
  player().GunMounts[11].ShotAccum = 0.5f;
  // Half a shot already built up plus this call's 0.8 fires the one shell left. Reloading only
  // starts on a later call.
  Fire();  // the last shell
  EXPECT_EQ(UnitsOfKind(kFirstFlakShell), 1);
  EXPECT_FLOAT_EQ(player().BoatAmmo, 0);
  EXPECT_FALSE(player().Reloading);

  int frames = 0;
  do {
    Fire();
    ++frames;
    EXPECT_EQ(player().GunMounts[11].CanFire, 0) << "not even in the frame the gauge fills";
    EXPECT_EQ(UnitsOfKind(kFirstFlakShell), 1) << "no shell while reloading";
  } while (player().Reloading && frames < 100);
  // (0.4 x 1 + 0.6) x 2.8 a time unit up to 100.
  EXPECT_EQ(frames, 36);
  EXPECT_FLOAT_EQ(player().BoatAmmo, 100);
  Fire();
  Fire();
  EXPECT_EQ(UnitsOfKind(kFirstFlakShell), 2);
}

TEST_F(Guns, AnEmptyGunboatFiresNoShellEvenInALongFrame) {
  Craft(3, 1);
  g().frame.LeftHeld = true;
  g().frame.MouseX = 400;
  g().frame.MouseY = 200;
  // A factor of 2.5 is enough for two shots, but only one round remains, so only one shell leaves.
  g().frame.FrameFactor = 2.5f;  // two whole shots this frame
  player().BoatAmmo = 1;
  Fire();
  EXPECT_EQ(UnitsOfKind(kFirstFlakShell), 1);
  EXPECT_FLOAT_EQ(player().BoatAmmo, 0);
}

}  // namespace
