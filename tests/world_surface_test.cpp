/*
 * Checks the world's surface-effect lists: waves, rising waves, ice floes, fires, algae and foam.
 * Each test starts with every water column at 8 and prepared sprites. It then calls the Create and
 * Delete functions and reads back list counts, the free-slot cursor, list order and the stored
 * records. Across the lists, a create that gets too small a value or finds the list full does
 * nothing, a freed slot is taken first, and clearing all lists wipes records as well as counts.
 */
#include <gtest/gtest.h>

#include "sim/create_surface_effects.h"
#include "world/surface_effects.h"
#include "world_test_support.h"

using namespace kelvarn;
using kelvarn::testing::WorldTest;

namespace {

class WorldSurface : public WorldTest {
 protected:
  void SetUp() override {
    PrepareSprites(20);
    // Every column starts with 8 units of water, which plain waves take from.
    g().sea.WaterLevel.fill(8);
  }
  // The list position equal to Count holds the entry appended most recently, so this reads the
  // wave the last successful create added.
  const TWave& NewestWave() { return w().Waves.At(w().Waves.Count()); }
};

TEST_F(WorldSurface, APlainWaveTakesItsWaterOutOfTheColumn) {
  g().sea.WaterLevel[100] = 5;
  // 100.2 rounds to column 100, and a plain wave of height 3 takes 3 of its 5 units, leaving 2.
  CreateWawe(g(), 0, 0, 100.2f, 2, 3);
  EXPECT_EQ(w().Waves.Count(), 1);
  EXPECT_EQ(g().sea.WaterLevel[100], 2);
  EXPECT_EQ(NewestWave().Height, 3);
  // 99.6 also rounds to column 100.
  CreateWawe(g(), 0, 0, 99.6f, 2, 3);  // asks 3 where 2 are left
  // The ratio is the asked height over the speed, 3 / 2 = 1.5, while the stored height is only
  // what the column could give.
  const TWave& wave = NewestWave();
  EXPECT_EQ(wave.Height, 2);
  EXPECT_EQ(wave.Ratio, 1.5f);  // from the height asked for
  EXPECT_EQ(g().sea.WaterLevel[100], 0);
  CreateWawe(g(), 0, 1, 100, 2, 1);  // a dry column makes no plain wave
  EXPECT_EQ(w().Waves.Count(), 2);
  CreateWawe(g(), 1, 0, 100, 2, 9);  // a carried wave leaves the water alone
  EXPECT_EQ(w().Waves.Count(), 3);
  EXPECT_EQ(g().sea.WaterLevel[100], 0);
  // A carried wave keeps its full asked height even over a dry column.
  EXPECT_EQ(NewestWave().Height, 9);
}

TEST_F(WorldSurface, AWaveAtTheWorldsEndUsesColumnZero) {
  g().sea.WaterLevel[0] = 1;
  // 3199.6 rounds to 3200, which lands on column 0 rather than past column 3199; taking 0.5 leaves
  // 0.5 there, and column 3199 keeps its 8.
  CreateWawe(g(), 0, 0, 3199.6f, 1, 0.5f);
  EXPECT_EQ(g().sea.WaterLevel[0], 0.5f);
  EXPECT_EQ(g().sea.WaterLevel[3199], 8);
}

TEST_F(WorldSurface, WaveSpeedGivesDirectionAndSlowOrFlatWavesAreRefused) {
  // Speeds of magnitude 0.05 and a height of 0.09 all fall below the 0.1 limits, so none of these
  // three calls makes a wave.
  CreateWawe(g(), 1, 0, 10, 0.05f, 2);
  CreateWawe(g(), 1, 0, 10, -0.05f, 2);
  CreateWawe(g(), 1, 0, 10, 2, 0.09f);
  EXPECT_EQ(w().Waves.Count(), 0);
  CreateWawe(g(), 1, 1, 10, -2, 4);
  // Speed -2 is split into direction -1 and speed 2, the ratio is 4 / 2 = 2, and the two flag
  // arguments of 1 are stored as given.
  const TWave& wave = NewestWave();
  EXPECT_EQ(wave.Direction, -1);
  EXPECT_EQ(wave.Speed, 2);
  EXPECT_EQ(wave.Ratio, 2);
  EXPECT_EQ(wave.Kind, 1);
  EXPECT_EQ(wave.Damped, 1);
  EXPECT_EQ(wave.X, 10);
  CreateWawe(g(), 1, 0, 10, 0.1f, 0.1f);  // both limits themselves are allowed
  EXPECT_EQ(NewestWave().Direction, 1);
}

TEST_F(WorldSurface, AFreedWaveSlotIsTakenAgain) {
  for (int i = 0; i < 3; ++i) CreateWawe(g(), 1, 0, static_cast<float>(i), 1, 1);
  // Slots 1 to 3 hold the three waves; deleting at list position 1 clears slot 1 and points the
  // free-slot cursor at it.
  w().Waves.SetPos(1);
  DeleteWawe(w());
  EXPECT_EQ(w().Waves[1].Direction, 0);
  EXPECT_EQ(w().Waves.FreeSlot(), 1);
  CreateWawe(g(), 1, 0, 50, -1, 1);
  // The freed slot 1 is used first, and the next wave skips the occupied slots 2 and 3 to land in
  // slot 4.
  EXPECT_EQ(w().Waves.Order(w().Waves.Count()), 1);
  CreateWawe(g(), 1, 0, 60, -1, 1);
  EXPECT_EQ(w().Waves.Order(w().Waves.Count()), 4);
}

TEST_F(WorldSurface, TenIceFloesAtMostAndNoneTooLight) {
  // A mass of 0.4 is refused while 0.5 is accepted further down, so the limit lies between them.
  CreateIce(g(), 500, 0, 0.4f);
  EXPECT_EQ(w().IceFloes.Count(), 0);
  w().IceFloes[1].Profile[-128] = 7;  // left over from an older floe
  // Eleven floes are asked for at x 0, 100, ..., 1000; the list holds ten, so the last one is
  // refused and slot 10 has x 900.
  for (int i = 0; i < 11; ++i) CreateIce(g(), 100 * i, 0, 50);
  EXPECT_EQ(w().IceFloes.Count(), 10);
  const TIceFloe& f = w().IceFloes[1];
  EXPECT_EQ(f.Mass, 50);
  EXPECT_EQ(f.X, 0);
  EXPECT_EQ(f.Height, 0);
  // Creation clears the profile, so a value left in a reused slot does not carry into the new
  // floe.
  EXPECT_EQ(f.Profile[-128], 0);
  EXPECT_EQ(w().IceFloes[10].X, 900);
  w().IceFloes.SetPos(10);
  // Freeing the last position opens slot 10, which the next floe takes.
  DeleteIce(w());
  CreateIce(g(), 7, 2, 0.5f);
  EXPECT_EQ(w().IceFloes.Count(), 10);
  EXPECT_EQ(w().IceFloes[10].X, 7);
  EXPECT_EQ(w().IceFloes[10].HalfWidth, 2);
}

TEST_F(WorldSurface, FiresAlgaeAndRisingWavesHaveTheirThresholds) {
  // For fires the fourth argument is the one with a limit: 0.4 is refused and 0.5 accepted.
  CreateFire(g(), 1, 10, 0.5f, 0.4f, 5);
  EXPECT_EQ(w().Fires.Count(), 0);
  CreateFire(g(), 2, 10, 0.5f, 0.5f, 5);
  ASSERT_EQ(w().Fires.Count(), 1);
  const TFire& fire = w().Fires[1];
  EXPECT_EQ(fire.Colour, 2);
  EXPECT_EQ(fire.Drift, 0.5f);
  EXPECT_EQ(fire.Fuel, 5);
  // Algae likewise need at least 0.5 in the last argument, so 0.49 is refused.
  CreateAlgae(g(), 1, 0.2f, 30, 0.49f);
  EXPECT_EQ(w().AlgaePatches.Count(), 0);
  CreateAlgae(g(), 1, 0.2f, 30, 0.5f);
  ASSERT_EQ(w().AlgaePatches.Count(), 1);
  EXPECT_EQ(w().AlgaePatches[1].X, 30);
  EXPECT_EQ(w().AlgaePatches[1].Drift, 0.2f);
  // Rising waves need 0.1, so 0.09 is refused.
  CreateWaweUp(g(), 40, 1, 0.09f);
  EXPECT_EQ(w().RisingWaves.Count(), 0);
  // A stale VY is planted in slot 1 to show that creation resets it to 0.
  w().RisingWaves[1].VY = 3;
  CreateWaweUp(g(), 40, 1, 0.1f);
  ASSERT_EQ(w().RisingWaves.Count(), 1);
  EXPECT_EQ(w().RisingWaves[1].VY, 0);
  EXPECT_EQ(w().RisingWaves[1].VX, 1);
}

TEST_F(WorldSurface, ElectricFoamCracklesOtherFoamIsSilent) {
  int64_t start = SoundCount();
  // Blast sprite 21 makes foam with no sound; the point's second coordinate becomes Rise and the
  // frame count comes from that sprite.
  CreateFoam(g(), {12, 3}, 21, 4, {0.5f, 0.1f}, 0.3f);
  EXPECT_EQ(SoundCount(), start);
  const TFoam& foam = w().Foams[1];
  EXPECT_EQ(foam.Rise, 3);
  EXPECT_EQ(foam.Frame, 4);
  EXPECT_EQ(foam.FrameCount, g().assets.BlastSprites[21].FrameCount);
  // Sprite 28 is the only foam here that plays a sound: one call at the foam's x.
  CreateFoam(g(), {99, 3}, 28, 0, {0, 0}, 0.3f);
  const auto calls = SoundsSince(start);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_STREQ(calls[0].Name, "Electro2");
  EXPECT_EQ(calls[0].Volume, -1500);
  EXPECT_EQ(calls[0].X, 99);
}

TEST_F(WorldSurface, AFullListRefusesMore) {
  // Three creates past capacity change nothing, and the free-slot cursor stays on the last slot
  // instead of running past it.
  for (int i = 0; i < kFoamSlots + 3; ++i) CreateFoam(g(), {0, 0}, 21, 0, {0, 0}, 1);
  EXPECT_EQ(w().Foams.Count(), kFoamSlots);
  EXPECT_EQ(w().Foams.FreeSlot(), kFoamSlots);
  for (int i = 0; i < kFireSlots + 3; ++i) CreateFire(g(), 0, 0, 0, 1, 1);
  EXPECT_EQ(w().Fires.Count(), kFireSlots);
}

TEST_F(WorldSurface, DeletingTheLastRecordOnlyShortensTheList) {
  for (int i = 0; i < 3; ++i) CreateFire(g(), 0, static_cast<float>(i), 0, 1, 1);
  // Deleting at the last position has no entry to move in, so the list shrinks, the walk position
  // steps back to 2 and the order of 1 and 2 is kept.
  w().Fires.SetPos(3);
  DeleteFire(w());
  EXPECT_EQ(w().Fires.Count(), 2);
  EXPECT_EQ(w().Fires.Pos(), 2);
  EXPECT_EQ(w().Fires.Order(1), 1);
  EXPECT_EQ(w().Fires.Order(2), 2);
  EXPECT_EQ(w().Fires[3].InUse, 0);
}

TEST_F(WorldSurface, ANewGameEmptiesEveryList) {
  // Twenty of each are requested; ice stops at ten, which is why slot 10 is checked below.
  for (int i = 0; i < 20; ++i) {
    CreateFoam(g(), {0, 0}, 21, 0, {0, 0}, 1);
    CreateAlgae(g(), 1, 0, 0, 1);
    CreateIce(g(), 0, 0, 1);
    CreateWawe(g(), 1, 0, 0, 1, 1);
    CreateWaweUp(g(), 0, 0, 1);
    CreateFire(g(), 0, 0, 0, 1, 1);
  }
  DeleteAllSurfaceEffects(w());
  EXPECT_EQ(w().Foams.Count() + w().AlgaePatches.Count() + w().IceFloes.Count() + w().Waves.Count() +
                w().RisingWaves.Count() + w().Fires.Count(),
            0);
  // After clearing, each of the six free-slot cursors is back at 1, giving a sum of 6.
  EXPECT_EQ(w().Foams.FreeSlot() + w().AlgaePatches.FreeSlot() + w().IceFloes.FreeSlot() + w().Waves.FreeSlot() +
                w().RisingWaves.FreeSlot() + w().Fires.FreeSlot(),
            6);
  // The records themselves are wiped, not only the counts.
  EXPECT_EQ(w().Waves[20].Direction, 0);
  EXPECT_EQ(w().IceFloes[10].InUse, 0);
}

}  // namespace
